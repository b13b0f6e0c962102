// The menus, keys and mouse rules built from the command table.
#include "core/commandids.h"
#include "core/linebreaks.h"
#include "core/menutree.h"
#include "core/wordrange.h"

#include <QtTest>

using namespace vorlane;

class TestMenuTree : public QObject
{
    Q_OBJECT
private slots:
    void popupsInOrder();
    void editPopupLayout();
    void typedCharacterKeys();
    void calculateLineText();
    void keysAfterChange();
    void wordRange_data();
    void wordRange();
    void normalizeLineBreaks_data();
    void normalizeLineBreaks();
};

static QStringList layout(const MenuNode &popup)
{
    QStringList out;
    for (const MenuNode &n : popup.children) {
        switch (n.kind) {
        case MenuNode::Separator:
            out << QStringLiteral("|");
            break;
        case MenuNode::Submenu:
            out << n.title + u'[' + layout(n).join(u' ') + u']';
            break;
        default:
            out << QString::fromLatin1(n.command->name);
        }
    }
    return out;
}

void TestMenuTree::popupsInOrder()
{
    const auto menu = buildMainMenu();
    QStringList titles;
    for (const MenuNode &p : menu)
        titles << p.title;
    QCOMPARE(titles, QStringList({"ファイル(&F)", "編集(&E)", "記入(&I)", "表示(&V)"}));
    QCOMPARE(layout(menu[0]).join(u' '),
             QStringLiteral("ID_FILE_SAVE_AS | ID_FILE_PRINT ID_FILE_PRINT_PREVIEW "
                            "ID_FILE_PRINT_SETUP | ID_OPTIONS | ID_APP_EXIT ID_EXIT_NOW"));
    QCOMPARE(layout(menu[2]).join(u' '),
             QStringLiteral("ID_QUOTE_LINES ID_UNDERSCORE_CAMEL ID_NUMBER_LINES ID_ADD_TO_LINES | "
                            "ID_ADD_EMPTY_LINES ID_DUPLICATE_LINES ID_BREAK_AT_GUIDE "
                            "ID_PAD_TO_GUIDE ID_PAD_MATCHING_LINES | "
                            "◆数値演算結果記入(&M)[ID_CALCULATE ID_CALCULATE_LINE "
                            "ID_CALCULATE_LINES_SUM ID_SUM_TABLE_COLUMNS | ID_ALL_HEX] | "
                            "ID_INSERT_WINDOW_TITLES ID_INSERT_ELAPSED ID_INSERT_DATE_TIME "
                            "ID_INSERT_CALENDAR"));
}

void TestMenuTree::editPopupLayout()
{
    const auto menu = buildMainMenu();
    const MenuNode *edit = editPopup(menu);
    QVERIFY(edit);
    const QStringList items = layout(*edit);
    QCOMPARE(items.mid(0, 4),
             QStringList({"ID_EDIT_UNDO", "ID_EDIT_SELECT_ALL", "|", "ID_EDIT_CUT"}));
    QCOMPARE(items.at(15), QStringLiteral("|"));
    QVERIFY(items.at(16).startsWith(QStringLiteral("◆各種変換操作(&X)[ID_TO_HALF_WIDTH")));
    QVERIFY(items.at(16).contains(QStringLiteral("ID_CAPITALIZE_WORDS | ID_UNICODE_INPUT")));
    QCOMPARE(items.at(17), QStringLiteral("ID_BATCH_REPLACE"));
    QCOMPARE(items.at(18), QStringLiteral("|"));
    QVERIFY(items.at(19).startsWith(QStringLiteral("◆各種削除操作(&D)[")));
    QCOMPARE(items.at(20), QStringLiteral("ID_BATCH_DELETE_LINES"));
    QCOMPARE(items.at(21), QStringLiteral("|"));
    QVERIFY(items.at(22).startsWith(QStringLiteral("◆並べ替え(&O)[ID_SORT_ASCENDING")));
    // The natural sort after the other sorts, the wider de-duplication right after the adjacent
    // one.
    QVERIFY(items.at(22).contains(
        QStringLiteral("ID_SORT_NUMBER_DESCENDING ID_SORT_NATURAL_ASCENDING "
                       "ID_DELETE_DUPLICATE_LINES ID_DELETE_REPEATED_LINES ID_REVERSE_LINES]")));
    // The recipe commands after a separator.
    QCOMPARE(items.mid(23),
             QStringList({"|", "ID_RECIPE_RECORD", "ID_RECIPE_REPLAY", "ID_RECIPE_SAVE",
                          "ID_RECIPE_OPEN", "ID_RECIPE_COPY_COMMAND_LINE"}));
}

void TestMenuTree::typedCharacterKeys()
{
    QCOMPARE(commandForTypedChar(QChar(27)), int(ID_ENCODE_NCR));
    QCOMPARE(commandForTypedChar(QChar(28)), int(ID_CALCULATE_LINE));
    QCOMPARE(commandForTypedChar(QChar(29)), int(ID_DECODE_NCR));
    QCOMPARE(commandForTypedChar(QChar(u'a')), 0);
}

void TestMenuTree::calculateLineText()
{
    const CommandInfo *c = findCommand(ID_CALCULATE_LINE);
    QCOMPARE(fixedCalculateLineText(c->itemText()),
             QString::fromUtf8("現在行のみで数値演算\tCtrl+Shift+M, Ctrl+\u00A5, Ctrl+\u29F9"));
}

void TestMenuTree::keysAfterChange()
{
    int plain = 0;
    int guide = 0;
    for (const CommandInfo &c : commandTable()) {
        plain += enabledAfterChange(c, false);
        guide += enabledAfterChange(c, true);
    }
    QCOMPARE(plain, 28);
    QCOMPARE(guide, 30);
    QVERIFY(!enabledAfterChange(*findCommand(ID_UNICODE_INPUT_TO_CHAR), true));
}

void TestMenuTree::wordRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("inside an ASCII word") << "foo bar" << 5 << 4 << 7;
    QTest::newRow("run of spaces") << "a   b" << 2 << 1 << 4;
    QTest::newRow("ASCII before kanji takes the ASCII run") << "x abc漢字" << 5 << 2 << 5;
    QTest::newRow("kanji run") << "abc漢字かな def" << 4 << 3 << 7;
    QTest::newRow("stops at the line break") << "ab\r\ncd" << 1 << 0 << 2;
    QTest::newRow("starts after a lone LF") << "ab\ncd" << 4 << 3 << 5;
    QTest::newRow("line start selects nothing") << "ab\r\ncd" << 4 << 4 << 4;
    QTest::newRow("stops at NUL") << QString::fromUtf16(u"ab\0cd", 5) << 1 << 0 << 2;
}

void TestMenuTree::wordRange()
{
    QFETCH(QString, text);
    QFETCH(int, p);
    QFETCH(int, start);
    QFETCH(int, end);
    const TextRange r = doubleClickWordRange(text, p);
    QCOMPARE(r.start, start);
    QCOMPARE(r.end, end);
}

// clang-format off
void TestMenuTree::normalizeLineBreaks_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("CR LF only stays") << "a\r\nb\r\n" << "a\r\nb\r\n";
    QTest::newRow("LF") << "a\nb" << "a\r\nb";
    QTest::newRow("lone CR at the end") << "a\r\nb\r" << "a\r\nb\r\n";
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << "a\r\n\r\nb";
}
// clang-format on

void TestMenuTree::normalizeLineBreaks()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(vorlane::normalizeLineBreaks(in), out);
}

QTEST_GUILESS_MAIN(TestMenuTree)
#include "tst_menutree.moc"
