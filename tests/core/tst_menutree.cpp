// The menus, keys and mouse rules built from the command table.
#include "core/commandids.h"
#include "core/linebreaks.h"
#include "core/menutree.h"
#include "core/wordrange.h"

#include <QtTest>
#include <functional>
#include <vector>

using namespace vorlane;

// Checks the tree built by buildMainMenu against the command table, along with the typed-key,
// word-range and line-break helpers.
class TestMenuTree : public QObject
{
    Q_OBJECT
private slots:
    void popupsInOrder();
    void editPopupLayout();
    void everyMenuRowHasItsPlace();
    void typedCharacterKeys();
    void calculateLineText();
    void keysAfterChange();
    void wordRange_data();
    void wordRange();
    void normalizeLineBreaks_data();
    void normalizeLineBreaks();
};

// Flattens a popup into tokens for string comparison. A separator becomes "|", and a submenu
// becomes its title followed by its own flattened children, space-joined inside brackets. Every
// other node becomes its command's name, so those nodes must carry a command. Example: submenu "X"
// holding A, a separator and B gives "X[A | B]".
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
    // The four popup titles in menu order, each with its (&letter) mnemonic.
    QCOMPARE(titles, QStringList({"ファイル(&F)", "編集(&E)", "記入(&I)", "表示(&V)"}));
    // Runs of the popups as they stand; a command added elsewhere in a popup leaves them alone.
    const QString file = layout(menu[0]).join(u' ');
    // The expected prefix ends with a separator token, so it also pins that the print group is
    // closed by a separator.
    QVERIFY2(file.startsWith(QStringLiteral("ID_FILE_SAVE_AS | ID_FILE_PRINT ID_FILE_PRINT_PREVIEW "
                                            "ID_FILE_PRINT_SETUP |")),
             qPrintable(file));
    QVERIFY2(file.endsWith(QStringLiteral("ID_APP_EXIT ID_EXIT_NOW")), qPrintable(file));
    const QString insert = layout(menu[2]).join(u' ');
    QVERIFY2(insert.startsWith(QStringLiteral(
                 "ID_QUOTE_LINES ID_UNDERSCORE_CAMEL ID_NUMBER_LINES ID_ADD_TO_LINES | "
                 "ID_ADD_EMPTY_LINES ID_DUPLICATE_LINES ID_BREAK_AT_GUIDE "
                 "ID_PAD_TO_GUIDE ID_PAD_MATCHING_LINES | ")),
             qPrintable(insert));
    // The token includes the submenu title, so this also fixes the submenu's name and the
    // separator before ID_ALL_HEX inside it.
    QVERIFY2(insert.contains(QStringLiteral("◆数値演算結果記入(&M)[ID_CALCULATE ID_CALCULATE_LINE "
                                            "ID_CALCULATE_LINES_SUM ID_SUM_TABLE_COLUMNS | "
                                            "ID_ALL_HEX]")),
             qPrintable(insert));
    QVERIFY2(insert.contains(QStringLiteral("ID_INSERT_WINDOW_TITLES ID_INSERT_ELAPSED "
                                            "ID_INSERT_DATE_TIME ID_INSERT_CALENDAR")),
             qPrintable(insert));
}

// Every row with a menu place stands once in the menus, under its popup and submenu, in the
// table's order; separators only between items.
void TestMenuTree::everyMenuRowHasItsPlace()
{
    const auto menu = buildMainMenu();
    std::vector<const CommandInfo *> placed;
    // walk is a std::function so that the lambda can call itself for submenus. It visits depth
    // first, checks each separator's neighbours and records items in visit order.
    std::function<void(const MenuNode &, const QString &, const QString &)> walk =
        [&](const MenuNode &node, const QString &popup, const QString &submenu) {
            const auto &kids = node.children;
            for (size_t i = 0; i < kids.size(); ++i) {
                const MenuNode &n = kids[i];
                if (n.kind == MenuNode::Separator) {
                    // A separator may not come first (i > 0), come last (i + 1 < size), or follow
                    // another separator directly.
                    QVERIFY2(i > 0 && i + 1 < kids.size()
                                 && kids[i - 1].kind != MenuNode::Separator,
                             qPrintable(popup + u' ' + submenu));
                } else if (n.kind == MenuNode::Submenu) {
                    // Items inside a submenu are checked against the submenu's title, while the
                    // popup title passes through unchanged.
                    walk(n, popup, n.title);
                } else if (n.kind == MenuNode::Item) {
                    // The command's own menu and submenu strings must match where it was found. A
                    // null submenu pointer means the item sits directly under the popup.
                    QCOMPARE(QString::fromUtf8(n.command->menu), popup);
                    QCOMPARE(n.command->submenu ? QString::fromUtf8(n.command->submenu) : QString(),
                             submenu);
                    placed.push_back(n.command);
                }
            }
        };
    for (const MenuNode &p : menu)
        walk(p, p.title, QString());
    std::vector<const CommandInfo *> rows;
    for (const CommandInfo &c : commandTable()) {
        if (c.inMenu())
            rows.push_back(&c);
    }
    // Comparing pointer vectors in order proves that each inMenu row appears exactly once and in
    // table order. The size check before it gives a clearer message on failure.
    QCOMPARE(placed.size(), rows.size());
    QVERIFY(placed == rows);
}

void TestMenuTree::editPopupLayout()
{
    const auto menu = buildMainMenu();
    // The test stops here if the edit popup cannot be found in the built menu.
    const MenuNode *edit = editPopup(menu);
    QVERIFY(edit);
    const QStringList items = layout(*edit);
    QCOMPARE(items.mid(0, 4),
             QStringList({"ID_EDIT_UNDO", "ID_EDIT_SELECT_ALL", "|", "ID_EDIT_CUT"}));
    // The three submenus, each after a separator and followed by its one dialog command.
    auto at = [&items](const QString &prefix) {
        // Returns the index of the first token starting with the prefix, or -1. Two prefixes
        // include the submenu's first item, so a different first item also fails the lookup.
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (items.at(i).startsWith(prefix))
                return i;
        }
        return qsizetype(-1);
    };
    const qsizetype convert = at(QStringLiteral("◆各種変換操作(&X)[ID_TO_HALF_WIDTH"));
    const qsizetype remove = at(QStringLiteral("◆各種削除操作(&D)["));
    const qsizetype sort = at(QStringLiteral("◆並べ替え(&O)[ID_SORT_ASCENDING"));
    // convert > 0 also guarantees that convert - 1 below is a valid index.
    QVERIFY(convert > 0 && convert < remove && remove < sort);
    QCOMPARE(items.at(convert - 1), QStringLiteral("|"));
    // The convert submenu must end with a separator followed by ID_UNICODE_INPUT.
    QVERIFY(items.at(convert).contains(QStringLiteral("ID_CAPITALIZE_WORDS | ID_UNICODE_INPUT")));
    QCOMPARE(items.at(convert + 1), QStringLiteral("ID_BATCH_REPLACE"));
    QCOMPARE(items.at(remove - 1), QStringLiteral("|"));
    QCOMPARE(items.at(remove + 1), QStringLiteral("ID_BATCH_DELETE_LINES"));
    QCOMPARE(items.at(sort - 1), QStringLiteral("|"));
    // The natural sort after the other sorts, the wider de-duplication right after the adjacent
    // one.
    QVERIFY(items.at(sort).contains(
        QStringLiteral("ID_SORT_NUMBER_DESCENDING ID_SORT_NATURAL_ASCENDING "
                       "ID_DELETE_DUPLICATE_LINES ID_DELETE_REPEATED_LINES ID_REVERSE_LINES]")));
    // The tool search after the sorts, behind a separator.
    const qsizetype palette = items.indexOf(QStringLiteral("ID_TOOL_PALETTE"));
    // indexOf gives -1 when the command is absent, which fails this comparison.
    QVERIFY(palette > sort);
    QCOMPARE(items.at(palette - 1), QStringLiteral("|"));
    // The recipe commands together, behind a separator.
    const qsizetype record = items.indexOf(QStringLiteral("ID_RECIPE_RECORD"));
    QVERIFY(record > sort);
    QCOMPARE(items.at(record - 1), QStringLiteral("|"));
    // The five recipe commands must stand back to back, straight after that separator.
    QCOMPARE(items.mid(record, 5),
             QStringList({"ID_RECIPE_RECORD", "ID_RECIPE_REPLAY", "ID_RECIPE_SAVE",
                          "ID_RECIPE_OPEN", "ID_RECIPE_COPY_COMMAND_LINE"}));
}

void TestMenuTree::typedCharacterKeys()
{
    // The control characters 27, 28 and 29 each map to a command. An ordinary letter maps to 0,
    // meaning no command.
    QCOMPARE(commandForTypedChar(QChar(27)), int(ID_ENCODE_NCR));
    QCOMPARE(commandForTypedChar(QChar(28)), int(ID_CALCULATE_LINE));
    QCOMPARE(commandForTypedChar(QChar(29)), int(ID_DECODE_NCR));
    QCOMPARE(commandForTypedChar(QChar(u'a')), 0);
}

void TestMenuTree::calculateLineText()
{
    const CommandInfo *c = findCommand(ID_CALCULATE_LINE);
    // The rewritten item text keeps the label and lists three shortcuts after the tab, two of them
    // written with U+00A5 and U+29F9.
    QCOMPARE(fixedCalculateLineText(c->itemText()),
             QString::fromUtf8("現在行のみで数値演算\tCtrl+Shift+M, Ctrl+\u00A5, Ctrl+\u29F9"));
}

void TestMenuTree::keysAfterChange()
{
    int plain = 0;
    int guide = 0;
    for (const CommandInfo &c : commandTable()) {
        // A bool adds as 0 or 1, so the sums count the commands that stay enabled after a change,
        // once without and once with the guide flag.
        plain += enabledAfterChange(c, false);
        guide += enabledAfterChange(c, true);
    }
    QCOMPARE(plain, 28);
    QCOMPARE(guide, 30);
    // The count grows from 28 to 30 with the flag, yet this command stays disabled even then.
    QVERIFY(!enabledAfterChange(*findCommand(ID_UNICODE_INPUT_TO_CHAR), true));
}

void TestMenuTree::wordRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // Each row gives the text, the clicked offset p, and the expected half-open range [start,
    // end).
    QTest::newRow("inside an ASCII word") << "foo bar" << 5 << 4 << 7;
    // Clicking inside "a   b" at offset 2 selects the whole run of three spaces, 1 to 4.
    QTest::newRow("run of spaces") << "a   b" << 2 << 1 << 4;
    // Offset 5 is the first kanji in "x abc漢字". The range there is the ASCII run "abc" before it,
    // 2 to 5.
    QTest::newRow("ASCII before kanji takes the ASCII run") << "x abc漢字" << 5 << 2 << 5;
    QTest::newRow("kanji run") << "abc漢字かな def" << 4 << 3 << 7;
    QTest::newRow("stops at the line break") << "ab\r\ncd" << 1 << 0 << 2;
    QTest::newRow("starts after a lone LF") << "ab\ncd" << 4 << 3 << 5;
    // At offset 4, the first position of the second line, the range is empty.
    QTest::newRow("line start selects nothing") << "ab\r\ncd" << 4 << 4 << 4;
    // fromUtf16 with an explicit length of 5 keeps the embedded NUL, which a plain literal would
    // end at.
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
    // Every lone LF and every lone CR becomes CR LF. "\n\r" is not a pair, so it turns into two
    // breaks.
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
    // The namespace qualifier is needed because this slot has the same name as the function it
    // tests.
    QCOMPARE(vorlane::normalizeLineBreaks(in), out);
}

QTEST_GUILESS_MAIN(TestMenuTree)
#include "tst_menutree.moc"
