// The headless runner on the looking tools: what the count detail and the letter shape viewer
// showed, reported in the "dialog" member.
#include "support/clirun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace vorlane;

// Runs each row with --json and checks that the note comes back unchanged and that the dialog
// member names the dialog shown, its caption and the fields the row lists. A row with an empty
// name expects no dialog member at all. Fields are compared as strings, and only the listed ones
// are compared. The count dialog must also report exactly 15 fields.
class TestCliInspection : public QObject
{
    Q_OBJECT
private slots:
    void dialogMember_data();
    void dialogMember();
};

void TestCliInspection::dialogMember_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("name"); // empty: no dialog shown
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QVariantMap>("fields"); // a part of the fields

    QTest::newRow("count of the whole text")
        << QStringList{"ID_COUNT_DETAIL"} << "a\r\n\r\nb"
        << "CCountDlg"
        << "文字数詳細カウント"
        << QVariantMap{
               {"row1", "2"}, {"row5", "2"}, {"row13", "2 *"}, {"row14", "3"}, {"row15", "1"}};
    QTest::newRow("count of a selection")
        << QStringList{"--select", "0:3", "ID_COUNT_DETAIL"} << "a\r\n\r\nb"
        << "CCountDlg"
        << "文字数詳細カウント （選択範囲）"
        << QVariantMap{{"row1", "1"}, {"row13", "1"}, {"row14", "1"}, {"row15", "0"}};
    QTest::newRow("letter") << QStringList{"--select", "0:1", "ID_LETTER_SHAPE"} << "あい"
                            << "CLetterShapeDlg"
                            << "文字形状確認      UTF-8  E3 81 82"
                            << QVariantMap{{"text", "あ"}, {"codeLine", "Shift JIS  82 A0"}};
    // Selection 0:4 is 𠮷 as two UTF-16 units plus CR LF; only the letter is shown, and it has no
    // Shift JIS code.
    QTest::newRow("letter with CR LF")
        << QStringList{"--select", "0:4", "ID_LETTER_SHAPE"} << QStringLiteral("𠮷\r\n")
        << "CLetterShapeDlg"
        << "文字形状確認      UTF-8  F0 A0 AE B7"
        << QVariantMap{{"text", QStringLiteral("𠮷")}, {"codeLine", "シフトJISコード対象外"}};
    // Selecting #0080ff opens the HTML colour view: 00, 80 and ff give 0, 128 and 255.
    QTest::newRow("HTML colour") << QStringList{"--select", "1:8", "ID_LETTER_SHAPE"} << " #0080ff"
                                 << "CLetterShapeDlg"
                                 << "HTML色確認      Red : 0,  Green : 128,  Blue : 255"
                                 << QVariantMap{{"red", "0"},
                                                {"green", "128"},
                                                {"blue", "255"},
                                                {"whiteLabel", "#ffffff"}};
    // ID_LETTER_SHAPE with two letters selected writes no dialog member.
    QTest::newRow("two letters: disabled")
        << QStringList{"--select", "0:2", "ID_LETTER_SHAPE"} << "ab"
        << ""
        << "" << QVariantMap{};
    // The space in a b is left out, so the view shows ab and the two codes 61 62.
    QTest::newRow("several letters")
        << QStringList{"--select", "0:3", "ID_LETTER_SHAPE_MULTI"} << "a b"
        << "CLetterShapeDlg"
        << "文字形状確認" << QVariantMap{{"text", "ab"}, {"codeLine", "61 62"}};
    // With seven letters selected, the multi-letter command shows no dialog.
    QTest::newRow("seven letters: nothing shown")
        << QStringList{"--select", "0:7", "ID_LETTER_SHAPE_MULTI"} << "abcdefg"
        << ""
        << "" << QVariantMap{};
}

void TestCliInspection::dialogMember()
{
    QFETCH(QStringList, args);
    QFETCH(QString, input);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QVariantMap, fields);
    const CliRun r = runCli(QStringList{"--json"} + args, input.toUtf8());
    QCOMPARE(r.exitCode, 0);
    const QJsonObject out = QJsonDocument::fromJson(r.out).object();
    QCOMPARE(out.value("text").toString(), input); // only looks
    // An empty name means no dialog was shown, so the member must be absent.
    if (name.isEmpty()) {
        QVERIFY(!out.contains("dialog"));
        return;
    }
    const QJsonObject dialog = out.value("dialog").toObject();
    QCOMPARE(dialog.value("name").toString(), name);
    QCOMPARE(dialog.value("caption").toString(), caption);
    const QJsonObject shown = dialog.value("fields").toObject();
    // Only the fields the row lists are compared; others may be present.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        QCOMPARE(shown.value(it.key()).toString(), it.value().toString());
    // For the count dialog the full set is checked by size.
    if (name == u"CCountDlg")
        QCOMPARE(shown.size(), 15);
}

QTEST_GUILESS_MAIN(TestCliInspection)
#include "tst_cli_inspection.moc"
