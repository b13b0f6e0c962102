/*
 * Checks the font chooser and the face-name helpers behind it: isFaceInstalled, drawingFamily,
 * installedFamily and faceFont map a face name, whether English, Japanese or a substituted Windows
 * name, to the family the font database lists. CFontDlg is filled from a FontDlgValues by load()
 * and selects that family in its list, showing it in an edit field, a pitch label and a drawn
 * sample. It writes the chosen face back into the values only when it closes accepted. Controls
 * are found by object name, and the sample's ink is counted by darkPixels on a grab of the widget
 * after the dialog is exposed.
 */
#include "ui/desktop/fonts.h"
#include "ui/desktop/installedfonts.h"
#include "ui/dialogs/fontdlg.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace vorlane;

class TestFontDlg : public QObject
{
    Q_OBJECT
private slots:
    // The rows that pass Windows face names rely on these substitutions being registered before
    // any test runs.
    void initTestCase() { registerFontSubstitutions(); }
    void facesAreFoundByAnyOfTheirNames_data();
    void facesAreFoundByAnyOfTheirNames();
    void opensOnInstalledFaceWithPitchLabel_data();
    void opensOnInstalledFaceWithPitchLabel();
    void boldSampleIsHeavierAndFaceIsReturned();
    void okNeedsASelection();
    void upDownOnButtonsGoToTheList();
};

namespace {

// Pixels of the sample area darker than mid grey.
int darkPixels(QWidget *area)
{
    // grab() renders the widget into a pixmap, so the count reflects what the widget paints,
    // whatever is on top of it on screen.
    const QImage img = area->grab().toImage();
    int n = 0;
    // Six pixels are skipped on each side; for example, a 100x50 grab counts x from 6 to 93 and y
    // from 6 to 43, and a grab 12 pixels or less in either direction counts nothing.
    for (int y = 6; y < img.height() - 6; ++y) {
        for (int x = 6; x < img.width() - 6; ++x)
            n += qGray(img.pixel(x, y)) < 128;
    }
    return n;
}

} // namespace

// Each row gives a face, the names its drawing family may have (empty when nothing draws it) and
// whether that exact name counts as installed.
void TestFontDlg::facesAreFoundByAnyOfTheirNames_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QStringList>("names"); // the family's English and Japanese names
    QTest::addColumn<bool>("installed");
    const QStringList mincho{"IPAMincho", "IPA明朝"};
    QTest::newRow("English name") << "IPAMincho" << mincho << true;
    QTest::newRow("Japanese name") << "IPA明朝" << mincho << true;
    QTest::newRow("either case") << "ipamincho" << mincho << true;
    // The name is not installed as given, yet a mincho family draws it.
    QTest::newRow("Windows name: drawn by its stand-in") << "ＭＳ 明朝" << mincho << false;
    QTest::newRow("generic alias") << "Monospace" << QStringList() << false;
    QTest::newRow("not installed") << "No Such Face" << QStringList() << false;
}

void TestFontDlg::facesAreFoundByAnyOfTheirNames()
{
    QFETCH(QString, face);
    QFETCH(QStringList, names);
    QFETCH(bool, installed);
    QCOMPARE(isFaceInstalled(face), installed);
    const QString family = drawingFamily(face);
    // drawingFamily is empty exactly when the row expects no names, as for the generic alias and
    // the missing face.
    QCOMPARE(family.isEmpty(), names.isEmpty());
    if (names.isEmpty())
        return;
    // The family as the database lists it in this locale, whichever name was given.
    QVERIFY2(names.contains(family), qPrintable(family));
    QVERIFY(QFontDatabase::families().contains(family));
    // installedFamily gives the family only for an installed name and is empty otherwise.
    QCOMPARE(installedFamily(face), installed ? family : QString());
    // faceFont resolves to the same family that drawingFamily reported.
    QCOMPARE(QFontInfo(faceFont(face)).family(), family);
}

void TestFontDlg::opensOnInstalledFaceWithPitchLabel_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("pitch");
    const QStringList gothic{"IPAGothic", "IPAゴシック"};
    QTest::newRow("fixed pitch") << "IPAGothic" << gothic << "固定幅フォント";
    QTest::newRow("by its Japanese name") << "IPAゴシック" << gothic << "固定幅フォント";
    QTest::newRow("Windows name: its stand-in") << "ＭＳ ゴシック" << gothic << "固定幅フォント";
    QTest::newRow("proportional") << "IPAPGothic" << QStringList{"IPAPGothic", "IPA Pゴシック"}
                                  << "可変幅フォント";
}

void TestFontDlg::opensOnInstalledFaceWithPitchLabel()
{
    QFETCH(QString, face);
    QFETCH(QStringList, names);
    QFETCH(QString, pitch);
    FontDlgValues v;
    v.caption = QStringLiteral("文字形状確認用第１フォントの選択");
    v.face = face;
    CFontDlg dlg(v, nullptr);
    dlg.load();
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.windowTitle(), v.caption);
    auto *list = dlg.findChild<QListWidget *>(QStringLiteral("1136list"));
    // The dialog must open with an entry for the given face already current.
    QVERIFY(list->currentItem());
    const QString shown = list->currentItem()->text();
    QVERIFY2(names.contains(shown), qPrintable(shown));
    // The edit field mirrors the current entry's text.
    QCOMPARE(dlg.findChild<QLineEdit *>(QStringLiteral("1136edit"))->text(), shown);
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("1142"))->text(), pitch);
    QVERIFY(!dlg.findChild<QCheckBox *>(QStringLiteral("1137"))->isChecked());
    // Every listed face is offered for Japanese; no vertical face is listed.
    for (int i = 0; i < list->count(); ++i)
        QVERIFY(!list->item(i)->text().startsWith(u'@'));
    // More than 200 dark pixels show that the sample draws the face.
    QVERIFY(darkPixels(dlg.findChild<QWidget *>(QStringLiteral("1080"))) > 200);
    // Each family is listed once, without foundry tags or generic aliases.
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    // removeDuplicates returns how many entries it dropped, so 0 means each family is listed once.
    QCOMPARE(entries.removeDuplicates(), 0);
    QVERIFY(!entries.contains(QStringLiteral("Monospace")));
    QVERIFY(!entries.join(u'\n').contains(QStringLiteral(" [")));
}

void TestFontDlg::boldSampleIsHeavierAndFaceIsReturned()
{
    FontDlgValues v;
    v.face = QStringLiteral("IPAGothic");
    CFontDlg dlg(v, nullptr);
    dlg.load();
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QWidget *area = dlg.findChild<QWidget *>(QStringLiteral("1080"));
    // The ink is counted before the click so it can be compared after the weight changes.
    const int normal = darkPixels(area);
    dlg.findChild<QCheckBox *>(QStringLiteral("1138"))->click();
    // The sample's font is set to QFont::Black.
    QCOMPARE(static_cast<FontSampleArea *>(area)->sampleFont().weight(), QFont::Black);
    const int heavy = darkPixels(area);
    QVERIFY2(heavy > normal, qPrintable(QStringLiteral("%1 vs %2").arg(heavy).arg(normal)));
    // Picking another entry makes it the face handed back.
    auto *list = dlg.findChild<QListWidget *>(QStringLiteral("1136list"));
    // The name the list shows is the one handed back (the Japanese one in a Japanese session).
    const QString mincho = installedFamily(QStringLiteral("IPAMincho"));
    const auto found = list->findItems(mincho, Qt::MatchExactly);
    // Exactly one entry must match, so the face handed back is unambiguous.
    QCOMPARE(found.size(), 1);
    list->setCurrentItem(found.first());
    dlg.findChild<QPushButton *>(QStringLiteral("1"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // v.face takes the selected entry's text only after the dialog is accepted.
    QCOMPARE(v.face, mincho);
}

void TestFontDlg::okNeedsASelection()
{
    FontDlgValues v;
    v.face = QStringLiteral("IPAGothic");
    CFontDlg dlg(v, nullptr);
    dlg.load();
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Toggling the other faces empties the selection, the edit field, the sample and the label.
    dlg.findChild<QCheckBox *>(QStringLiteral("1137"))->click();
    // After the click the edit field and the pitch label are empty, and the sample draws no dark
    // pixels.
    QCOMPARE(dlg.findChild<QLineEdit *>(QStringLiteral("1136edit"))->text(), QString());
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("1142"))->text(), QString());
    QCOMPARE(darkPixels(dlg.findChild<QWidget *>(QStringLiteral("1080"))), 0);
    dlg.findChild<QPushButton *>(QStringLiteral("1"))->click();
    // With nothing selected the click leaves the dialog open and v.face as it was.
    QVERIFY(dlg.isVisible());
    QCOMPARE(v.face, QStringLiteral("IPAGothic"));

    // A face that is not installed opens with nothing selected; OK does nothing either.
    FontDlgValues missing;
    missing.face = QStringLiteral("No Such Face");
    CFontDlg other(missing, nullptr);
    other.load();
    // The edit field keeps the missing name although no list entry is selected.
    QCOMPARE(other.findChild<QLineEdit *>(QStringLiteral("1136edit"))->text(), missing.face);
    other.accept();
    // Calling accept() directly still does not give an Accepted result.
    QVERIFY(other.result() != QDialog::Accepted);
}

void TestFontDlg::upDownOnButtonsGoToTheList()
{
    FontDlgValues v;
    v.face = QStringLiteral("IPAGothic");
    CFontDlg dlg(v, nullptr);
    dlg.load();
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto *list = dlg.findChild<QListWidget *>(QStringLiteral("1136list"));
    const int row = list->currentRow();
    auto *cancel = dlg.findChild<QPushButton *>(QStringLiteral("2"));
    cancel->setFocus();
    // A Down key on the button moves the focus to the list without moving the list's current row.
    QTest::keyClick(cancel, Qt::Key_Down);
    QVERIFY(list->hasFocus());
    QCOMPARE(list->currentRow(), row); // the key itself was swallowed
}

QTEST_MAIN(TestFontDlg)
#include "tst_fontdlg.moc"
