/*
 * Builds the character-count dialog from counts of a mixed sample (spaces, CRLF breaks, a
 * full-width space, half-width kana, an emoji) flagged as a selection, then checks the title, each
 * value label against countRowTexts and that Return hides the dialog.
 */
#include "inspect/countdetail.h"
#include "ui/dialogs/countdlg.h"

#include <QLabel>
#include <QtTest>

using namespace vorlane;

class TestCountDlg : public QObject
{
    Q_OBJECT
private slots:
    void showsTheRowsAndClosesOnEnter();
};

void TestCountDlg::showsTheRowsAndClosesOnEnter()
{
    CountDlgValues v;
    v.counts = countCharacters(QStringLiteral("ab c\r\n\r\n　ｶﾞ😀"));
    v.counts.selection = true;
    CCountDlg dlg(v, nullptr);
    dlg.load();
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("文字数詳細カウント （選択範囲）"));
    const QStringList expected = countRowTexts(v.counts);
    QCOMPARE(expected[4], QStringLiteral("8"));
    QCOMPARE(expected[12], QStringLiteral("2 *"));
    // The fifteen value labels are named 1000 to 1014, one per row of the expected list, each
    // right-aligned.
    for (int row = 0; row < 15; ++row) {
        auto *value = dlg.findChild<QLabel *>(QString::number(1000 + row));
        QVERIFY(value);
        QCOMPARE(value->text(), expected[row]);
        QVERIFY(value->alignment() & Qt::AlignRight);
    }
    QTest::keyClick(&dlg, Qt::Key_Return);
    QVERIFY(!dlg.isVisible());
}

QTEST_MAIN(TestCountDlg)
#include "tst_countdlg.moc"
