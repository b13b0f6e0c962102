/*
 * Tests the detailed character count. rows_data pairs a text with the fifteen expected row
 * strings, and rows checks countRowTexts(countCharacters(text)) against them, so the counting and
 * its formatting are tested together without a window. selectionOrWholeText goes through
 * runCountDetail on a view whose dialog host records the last information dialog, so the caption
 * and the shown fields can be checked once with a selection and once after the selection is
 * emptied.
 */
#include "inspect/countdetail.h"
#include "support/viewfixture.h"

#include <QtTest>

using namespace vorlane;

class TestCharCount : public QObject
{
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void selectionOrWholeText();
};

namespace {

// Rows 1 to 15 as the dialog shows them, from a compact "a b c ..." list.
QStringList rowsOf(const char *spaced)
{
    // Split on '|' only, so a row such as "2 *" keeps its space and stays one entry.
    return QString::fromLatin1(spaced).split(u'|');
}

// Keeps the values of the last information dialog shown.
class CapturingHost : public ScriptedDialogHost
{
public:
    bool run(DialogValues &values) override
    {
        // Only information dialogs are recorded; every dialog still goes on to the base run, which
        // answers it.
        if (auto *info = dynamic_cast<InformationValues *>(&values)) {
            caption = info->caption();
            fields = info->shownFields();
        }
        return ScriptedDialogHost::run(values);
    }
    QString caption;
    InformationValues::Fields fields;
};

} // namespace

void TestCharCount::rows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // rows:                   1  2  3  4  5  6  7  8  9  10 11 12 13   14 15
    QTest::newRow("empty") << "" << rowsOf("0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
    // In these rows, row 13 carries " *" exactly when the text is non-empty and does not end in a
    // line break: "a\r\n" gives 1 with no mark, while "\xD800\nx" gives "1 *".
    QTest::newRow("last line open") << "a\r\n\r\nb" << rowsOf("2|0|0|0|2|0|0|0|0|0|0|0|2 *|3|1");
    QTest::newRow("ends with a line break") << "a\r\n" << rowsOf("1|0|0|0|1|0|0|0|0|0|0|0|1|1|0");
    QTest::newRow("only line breaks") << "\r\n\r\n" << rowsOf("0|0|0|0|0|0|0|0|0|0|0|0|2|2|2");
    QTest::newRow("space, ideographic space, tab")
        << QStringLiteral(" \u3000\t") << rowsOf("1|0|0|1|2|0|0|0|0|1|1|1|0 *|1|0");
    QTest::newRow("pairs, selector, high surrogate at the end")
        << QStringLiteral("😀葛\U000E0100\xD800") << rowsOf("0|0|2|1|3|0|0|1|0|0|0|0|0 *|1|0");
    QTest::newRow("half-width katakana with its voiced mark")
        << QStringLiteral("ｶﾞ") << rowsOf("0|2|0|0|2|0|0|0|0|0|0|0|0 *|1|0");
    QTest::newRow("marks, selectors and format characters")
        << QStringLiteral("e\u0301\uFE0F\u180B\u200B\u200D\u202A\u001F\u0001\u007F")
        << rowsOf("2|0|0|1|3|1|2|0|3|0|0|1|0 *|1|0");
    QTest::newRow("lone low surrogate counts as other")
        << QStringLiteral("\xDC00") << rowsOf("0|0|0|1|1|0|0|0|0|0|0|0|0 *|1|0");
    // A broken pair does not swallow the line break after it.
    QTest::newRow("high surrogate before a line break")
        << QStringLiteral("\xD800\nx") << rowsOf("1|0|1|0|2|0|0|0|0|0|0|0|1 *|2|0");
    // Large counts come back grouped with commas, as 1,234 for the 1234 letters.
    QTest::newRow("thousands") << QString(1234, u'a') + QString(1000, u'\n')
                               << rowsOf("1,234|0|0|0|1,234|0|0|0|0|0|0|0|1,000|1,000|999");
}

void TestCharCount::rows()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(countRowTexts(countCharacters(text)), expected);
}

void TestCharCount::selectionOrWholeText()
{
    ViewFixture f;
    CapturingHost host;
    CVorlaneView view({f.surface, f.store, f.measurer, f.clipboard, host, f.timers});
    f.load(QStringLiteral("abc\r\nde"), 1, 3);
    runCountDetail(view);
    QCOMPARE(host.shown, QStringList{CountDlgValues::dialogNameText()});
    QCOMPARE(host.caption, QStringLiteral("文字数詳細カウント （選択範囲）"));
    QCOMPARE(host.fields.size(), 15);
    QCOMPARE(host.fields[0], std::pair(QStringLiteral("row1"), QStringLiteral("2")));
    QCOMPARE(host.fields[12], std::pair(QStringLiteral("row13"), QStringLiteral("0 *")));

    // An empty selection makes the count cover all of "abc\r\nde": the caption loses its selection
    // suffix, row 5 gives 5 and row 14 gives 2.
    f.surface.setSelection(2, 2);
    runCountDetail(view);
    QCOMPARE(host.caption, QStringLiteral("文字数詳細カウント"));
    QCOMPARE(host.fields[4].second, QStringLiteral("5"));
    QCOMPARE(host.fields[13].second, QStringLiteral("2"));
    QVERIFY(!f.surface.canUndo()); // it only looks
}

QTEST_GUILESS_MAIN(TestCharCount)
#include "tst_charcount.moc"
