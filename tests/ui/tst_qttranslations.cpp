// Qt's own dialogs and buttons speak Japanese once the translations are installed, whatever the
// locale the tests run in.
#include "ui/desktop/translations.h"
#include "ui/dialogs/filepickers.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileSystemModel>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace vorlane;

namespace {

// A Latin word with a small letter in it: "Cancel", "Look in". Capitals alone ("OK", "PDF", "A4")
// are used in Japanese too, and a mnemonic such as "(&S)" is one letter.
const QRegularExpression &englishWord()
{
    static const QRegularExpression word(
        QStringLiteral("(?<![A-Za-z])(?=[A-Za-z]*[a-z])[A-Za-z]{2,}"));
    return word;
}

// Texts a user reads in `dialog` that contain an English word.
QStringList englishTexts(QWidget *dialog, int *checked)
{
    QStringList found;
    auto check = [&](const QString &what, const QString &text) {
        *checked += text.isEmpty() ? 0 : 1;
        if (text.contains(englishWord()))
            found << what + QStringLiteral(": ") + text;
    };
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
        if (b->isVisibleTo(dialog)) {
            check(QStringLiteral("button"), b->text());
            check(QStringLiteral("tip"), b->toolTip());
        }
    }
    for (QLabel *l : dialog->findChildren<QLabel *>()) {
        if (l->isVisibleTo(dialog))
            check(QStringLiteral("label"), l->text());
    }
    for (QAction *a : dialog->findChildren<QAction *>()) {
        if (a->isVisible() && !a->isSeparator())
            check(QStringLiteral("action"), a->text());
    }
    return found;
}

} // namespace

class TestQtTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Whatever the locale the tests run in, the catalogue is Japanese.
        QVERIFY(installQtTranslations(*qApp));
    }
    void dialogsHaveNoEnglishText_data();
    void dialogsHaveNoEnglishText();
    void fileListIsJapanese();
};

void TestQtTranslations::dialogsHaveNoEnglishText_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("save as") << 0;
    QTest::newRow("message box") << 1;
    QTest::newRow("print preview") << 2;
    QTest::newRow("print") << 3;
    QTest::newRow("page set-up") << 4;
}

void TestQtTranslations::dialogsHaveNoEnglishText()
{
    QFETCH(int, which);
    QPrinter printer;
    std::unique_ptr<QDialog> dialog;
    switch (which) {
    case 0: {
        auto *d = new SaveAsDialog(nullptr, QStringLiteral("無題.txt"), false);
        d->setDirectory(QDir::tempPath());
        dialog.reset(d);
        break;
    }
    case 1:
        dialog = std::make_unique<QMessageBox>(
            QMessageBox::Question, QStringLiteral("vorlane"),
            QStringLiteral("変更を保存しますか？"),
            QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No
                | QMessageBox::Save | QMessageBox::Discard | QMessageBox::Close);
        break;
    case 2:
        dialog = std::make_unique<QPrintPreviewDialog>(&printer);
        break;
    case 3:
        dialog = std::make_unique<QPrintDialog>(&printer);
        break;
    default:
        dialog = std::make_unique<QPageSetupDialog>(&printer);
        break;
    }
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    int checked = 0;
    const QStringList english = englishTexts(dialog.get(), &checked);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
    QVERIFY(checked >= 5); // the dialog's texts were there to be read
}

void TestQtTranslations::fileListIsJapanese()
{
    // The column titles and the type of a folder and of a text file in the save-as dialog's list.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QFile file(dir.filePath(QStringLiteral("memo.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    SaveAsDialog dialog(nullptr, QStringLiteral("無題.txt"), false);
    dialog.setDirectory(dir.path());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *model = dialog.findChild<QFileSystemModel *>();
    QVERIFY(model);
    const QModelIndex root = model->index(dir.path());
    QTRY_COMPARE(model->rowCount(root), 2);

    QStringList english;
    for (int column = 0; column < model->columnCount(root); ++column) {
        const QString title = model->headerData(column, Qt::Horizontal).toString();
        if (title.contains(englishWord()))
            english << title;
    }
    for (int row = 0; row < 2; ++row) {
        const QString type = model->index(row, 2, root).data().toString();
        QVERIFY(!type.isEmpty());
        if (type.contains(englishWord()))
            english << type;
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u", ")));
}

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
