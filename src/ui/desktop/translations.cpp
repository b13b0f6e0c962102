/*
 * Installs Qt's Japanese catalogue, together with a small translator in code that supplies five
 * file-dialog texts the catalogue leaves in English, and makes Japan's locale the default.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vorlane {

namespace {

// Texts of Qt's file dialogs that its Japanese catalogue leaves in English (it still files them
// under an older context name).
class MissingQtTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;

    // A translator that has loaded no file reports itself empty; this one keeps its texts in code,
    // so it says it is not.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        struct Text
        {
            const char *context;
            const char *source;
            const char16_t *japanese;
        };
        static constexpr Text texts[] = {
            {"QAbstractFileIconProvider", "Folder", u"フォルダー"},
            {"QAbstractFileIconProvider", "File Folder", u"フォルダー"},
            {"QAbstractFileIconProvider", "Drive", u"ドライブ"},
            {"QAbstractFileIconProvider", "Shortcut", u"ショートカット"},
            {"QAbstractFileIconProvider", "Unknown", u"不明"},
        };
        for (const Text &t : texts) {
            if (qstrcmp(context, t.context) == 0 && qstrcmp(source, t.source) == 0)
                return QString::fromUtf16(t.japanese);
        }
        // An empty string means no translation here, so Qt goes on to the next translator or to
        // the source text.
        return {};
    }
};

} // namespace

bool installQtTranslations(QCoreApplication &app)
{
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    // Installed first because Qt asks the most recently installed translator first, so the
    // catalogue added below answers before this one.
    app.installTranslator(new MissingQtTexts(&app));
    auto *translator = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator->load(QStringLiteral("qtbase_ja"), folder) && app.installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace vorlane
