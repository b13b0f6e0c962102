/*
 * Builds the text and choices around saving a document: the window caption, the folder file
 * dialogs start in, the name proposed for save-as, and the prompts asked before saving or
 * overwriting. The save-as filter list has a fixed order that bomAfterFilter and encodingOfFilter
 * read by index, so the three must change together. applySaveAsFilter combines bomAfterFilter with
 * the stored `bom` setting and writes the setting only when the choice changes.
 */
#include "documentsave.h"

#include "core/settingsstore.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace vorlane {

QString windowCaption(const QString &documentTitle)
{
    return documentTitle + QStringLiteral(" - ") + DocumentStrings::windowTitle();
}

QString fileDialogFolder(const QString &notePath, const QString &lastFolder, const QString &home)
{
    // The note's own folder is tried first, then lastFolder; an empty or non-directory candidate
    // is skipped. For example, with note "/a/b.txt" whose folder is gone and lastFolder "/c"
    // existing, the result is "/c".
    for (const QString &folder :
         {notePath.isEmpty() ? QString() : QFileInfo(notePath).absolutePath(), lastFolder}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return home;
}

QString proposedSaveName(const QString &documentTitle)
{
    QString name = documentTitle;
    // The cut is at the earliest of ':', '/' or '\', so "a:b/c" becomes "a".
    const qsizetype cut = name.indexOf(QRegularExpression(QStringLiteral("[:/\\\\]")));
    if (cut >= 0)
        name.truncate(cut);
    name.truncate(256);
    // The save dialog adds the default extension to a bare name only, so "memo.txt" stays as it is.
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot in the last place is no extension: "memo." becomes "memo..txt", while "memo.txt" is
    // returned unchanged.
    if (dot >= 0 && dot < name.size() - 1)
        return name;
    return name + DocumentStrings::defaultExtension();
}

QList<SaveFilter> saveAsFilters(bool withBom)
{
    const QString text = QStringLiteral("テキスト文書 (*.txt)");
    const QString all = QStringLiteral("すべてのファイル (*.*)");
    const QString with = QStringLiteral("        BOM付きで保存");
    const QString without = QStringLiteral("        BOMなしで保存");
    // Each pair puts the current choice first, so indices 1 and 3 always hold the opposite choice;
    // indices 4 and 5 are the legacy encodings.
    const QString &first = withBom ? with : without;
    const QString &second = withBom ? without : with;
    return {{text + first, QStringLiteral("*.txt")},
            {text + second, QStringLiteral("*.txt")},
            {all + first, QStringLiteral("*.*")},
            {all + second, QStringLiteral("*.*")},
            {all + QStringLiteral("        Shift_JIS (CP932)で保存"), QStringLiteral("*.*")},
            {all + QStringLiteral("        EUC-JPで保存"), QStringLiteral("*.*")}};
}

bool bomAfterFilter(bool withBom, int index)
{
    // For example, withBom true gives false at index 1 and true at indices 0, 2, 4 and 5.
    return index == 1 || index == 3 ? !withBom : withBom;
}

TextEncoding encodingOfFilter(int index)
{
    switch (index) {
    case 4:
        return TextEncoding::ShiftJis;
    case 5:
        return TextEncoding::EucJp;
    default:
        return TextEncoding::Utf8;
    }
}

bool bomSetting(const SettingsStore &store)
{
    // An unset value reads as 1, and any nonzero value counts as on.
    return store.readInt(kOptions, QStringLiteral("bom"), 1) != 0;
}

bool applySaveAsFilter(SettingsStore &store, bool withBom, int index)
{
    const bool after = bomAfterFilter(withBom, index);
    if (after != withBom)
        store.writeInt(kOptions, QStringLiteral("bom"), after ? 1 : 0);
    return after;
}

bool applySaveAsFilter(SettingsStore &store, int index)
{
    return applySaveAsFilter(store, bomSetting(store), index);
}

SaveQuestion saveModifiedQuestion(bool modified, bool noConfirm)
{
    // noConfirm drops the question even for a modified document.
    return modified && !noConfirm ? SaveQuestion::Ask : SaveQuestion::GoOn;
}

QString saveQuestionText(const QString &documentTitle)
{
    return QStringLiteral("%1 への変更を保存しますか?").arg(documentTitle);
}

QString overwriteLegacyQuestion(TextEncoding read)
{
    // Every encoding other than EucJp is named Shift_JIS.
    const QString name =
        read == TextEncoding::EucJp ? QStringLiteral("EUC-JP") : QStringLiteral("Shift_JIS");
    return QStringLiteral("%1で読み込んだファイルです。UTF-8で上書きしますか?").arg(name);
}

QString changedOnDiskNotice()
{
    return QStringLiteral("ファイルが他のプログラムで変更されました。");
}

QString overwriteReadOnlyQuestion(const QString &path)
{
    return QStringLiteral("%1 は読み取り専用です。上書きしますか?").arg(path);
}

QString overwriteChangedQuestion()
{
    return QStringLiteral("ファイルが他のプログラムで変更されています。上書きしますか?");
}

} // namespace vorlane
