// Finding a tool by typing: folding, the menu's texts as listed, and the order of the results.
#include "core/commandids.h"
#include "core/commandtable.h"
#include "core/toolsearch.h"

#include <QtTest>

#include <algorithm>

using namespace vorlane;

// Checks folding, menu-text parsing, ranking of ToolSearch results, the recent list, and the
// uniqueness of keys across the command table.
class TestToolSearch : public QObject
{
    Q_OBJECT
private slots:
    void fold_data();
    void fold();
    void menuTexts_data();
    void menuTexts();
    void firstResult_data();
    void firstResult();
    void everyRowFindsItself();
    void orderOfTheGroups();
    void recentFirstAndKept();
    void theSearchKeyIsTheSearchsAlone();
};

void TestToolSearch::fold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    // Half-width katakana and hiragana fold to full-width katakana, full-width Latin to lower-case
    // ASCII, and the ideographic space to a plain space.
    QTest::newRow("half-width katakana") << "ｿｰﾄ"
                                         << "ソート";
    // A half-width voiced mark merges with the kana before it, so five input characters give
    // three.
    QTest::newRow("half-width voiced mark joins") << "ｶﾞｲﾄﾞ"
                                                  << "ガイド";
    QTest::newRow("hiragana to katakana") << "そーと"
                                          << "ソート";
    QTest::newRow("small kana and ゔ") << "ぁゖゔ"
                                       << "ァヶヴ";
    QTest::newRow("iteration marks") << "ゝゞ"
                                     << "ヽヾ";
    QTest::newRow("full-width Latin and case") << "ＣＴＲＬ＋Ｌ"
                                               << "ctrl+l";
    QTest::newRow("ideographic space") << "空行\u3000削除"
                                       << "空行 削除";
    // Kanji, the arrow and the marks the menus use stay as they are.
    QTest::newRow("kept") << "全角 → 半角・¥⧹ↂↈ"
                          << "全角 → 半角・¥⧹ↂↈ";
    // A surrogate pair must come through whole; kanji, arrows and the listed marks stay unchanged
    // as well.
    QTest::newRow("surrogate pair kept") << "𠮷野家"
                                         << "𠮷野家";
}

void TestToolSearch::fold()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(foldForSearch(text), folded);
}

void TestToolSearch::menuTexts_data()
{
    // menuLabel strips the key text after the tab and the mnemonic, and turns && into &.
    // menuKeyText returns what follows the tab, or empty when there is none.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("keys");
    QTest::newRow("mnemonic in brackets") << "名前を付けて保存(&A)..."
                                          << "名前を付けて保存..."
                                          << "";
    // The blank before "(&H)" goes with it, while "(削除)" holds no & and stays.
    QTest::newRow("blank before the mnemonic") << "文字指定一括変換 (削除) (&H)"
                                               << "文字指定一括変換 (削除)"
                                               << "";
    QTest::newRow("key text") << "空行削除\tCtrl+E"
                              << "空行削除"
                              << "Ctrl+E";
    QTest::newRow("doubled ampersand") << "文字 → &&#で始まるUNIコード変換\tCtrl+["
                                       << "文字 → &#で始まるUNIコード変換"
                                       << "Ctrl+[";
    // An inline & is dropped by itself, leaving the letter it marked.
    QTest::newRow("inline mnemonic") << "&Print"
                                     << "Print"
                                     << "";
    // Only the bracket group holding & is removed; "(昇順)" stays.
    QTest::newRow("brackets that are no mnemonic") << "行をソート(昇順)(&S)"
                                                   << "行をソート(昇順)"
                                                   << "";
}

void TestToolSearch::menuTexts()
{
    QFETCH(QString, item);
    QFETCH(QString, label);
    QFETCH(QString, keys);
    QCOMPARE(menuLabel(item), label);
    QCOMPARE(menuKeyText(item), keys);
}

void TestToolSearch::firstResult_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("first");
    QTest::newRow("katakana") << "ソート"
                              << "ID_SORT_ASCENDING";
    QTest::newRow("half-width katakana") << "ｿｰﾄ"
                                         << "ID_SORT_ASCENDING";
    QTest::newRow("hiragana") << "そーと"
                              << "ID_SORT_ASCENDING";
    // The query's reading begins one label and sits inside another, and the label where it begins
    // ranks first.
    QTest::newRow("hiragana, beginning wins over inside") << "すぺーす"
                                                          << "ID_SPACES_TO_TABS";
    QTest::newRow("kanji") << "空行"
                           << "ID_DELETE_EMPTY_LINES";
    // Space-separated words must all match. The full-width blank in the next row folds to the same
    // separator.
    QTest::newRow("two words") << "ソート 逆順"
                               << "ID_SORT_DESCENDING";
    QTest::newRow("full-width blank between words") << "ソート\u3000逆順"
                                                    << "ID_SORT_DESCENDING";
    QTest::newRow("identifier words") << "tabs spaces"
                                      << "ID_TABS_TO_SPACES";
    // Identifiers match with or without ID_, in any case, and as whole words or underscore-joined
    // runs.
    QTest::newRow("identifier with ID_") << "ID_TABS_TO_SPACES"
                                         << "ID_TABS_TO_SPACES";
    QTest::newRow("identifier without ID_") << "tabs_to_spaces"
                                            << "ID_TABS_TO_SPACES";
    QTest::newRow("identifier, other case") << "id_delete_empty"
                                            << "ID_DELETE_EMPTY_LINES";
    // An identifier's words may be typed in any order.
    QTest::newRow("identifier word order") << "ascending natural"
                                           << "ID_SORT_NATURAL_ASCENDING";
    QTest::newRow("key text") << "ctrl+l"
                              << "ID_DELETE_AFTER_GUIDE";
    QTest::newRow("key text, longer") << "Ctrl+Shift+L"
                                      << "ID_DELETE_BEFORE_GUIDE";
    QTest::newRow("key text, full width") << "ｃｔｒｌ＋ｌ"
                                          << "ID_DELETE_AFTER_GUIDE";
    // The key is found under the table's own key name, here "return".
    QTest::newRow("key as the table names it") << "ctrl+return"
                                               << "ID_BREAK_AT_GUIDE";
    // A command with several keys is found by its second key too.
    QTest::newRow("second key") << "alt+backspace"
                                << "ID_EDIT_UNDO";
    QTest::newRow("function key") << "f5"
                                  << "ID_LETTER_SHAPE";
    // The yen sign in the query matches the calculation key.
    QTest::newRow("yen in the calculation key") << "ctrl+¥"
                                                << "ID_CALCULATE_LINE";
    // Readings of the labels, English words, and the commands only keys reach.
    QTest::newRow("reading さくじょ") << "さくじょ"
                                      << "ID_BATCH_REPLACE";
    QTest::newRow("reading くうぎょう") << "くうぎょう"
                                        << "ID_DELETE_EMPTY_LINES";
    QTest::newRow("reading, two words") << "くうぎょう ついか"
                                        << "ID_ADD_EMPTY_LINES";
    QTest::newRow("reading in katakana") << "ギョウバンゴウ"
                                         << "ID_LINE_NUMBERS";
    QTest::newRow("trim") << "trim"
                          << "ID_DELETE_LEADING_SPACES";
    QTest::newRow("trim trailing") << "trim trailing"
                                   << "ID_DELETE_TRAILING_SPACES";
    QTest::newRow("uppercase") << "uppercase"
                               << "ID_TO_UPPER";
    QTest::newRow("unique") << "unique"
                            << "ID_DELETE_DUPLICATE_LINES";
    QTest::newRow("remove empty") << "remove empty"
                                  << "ID_DELETE_EMPTY_LINES";
    QTest::newRow("delete blank lines") << "delete blank lines"
                                        << "ID_DELETE_EMPTY_LINES";
    // ctrl+s must rank Save above commands whose keys only begin with Ctrl+S, such as Ctrl+Shift+
    // keys.
    QTest::newRow("ctrl+s is Save, not Ctrl+Shift+...") << "ctrl+s"
                                                        << "ID_FILE_SAVE";
    QTest::newRow("ctrl+o") << "ctrl+o"
                            << "ID_FILE_OPEN";
    QTest::newRow("ctrl+n") << "Ctrl+N"
                            << "ID_FILE_NEW";
    QTest::newRow("open") << "開く"
                          << "ID_FILE_OPEN";
    QTest::newRow("nothing") << "zzzz"
                             << "";
    // With an empty query the results follow menu order, so the first menu item leads.
    QTest::newRow("empty: the menu's order") << ""
                                             << "ID_FILE_SAVE_AS";
}

void TestToolSearch::firstResult()
{
    QFETCH(QString, query);
    QFETCH(QString, first);
    // The search is built over menuToolRows(). The check compares the name of the first hit, or an
    // empty string when nothing matches.
    const ToolSearch search(menuToolRows());
    const std::vector<int> found = search.find(query);
    QCOMPARE(found.empty() ? QString() : search.rows()[size_t(found.front())].name, first);
}

// Each row's own label, key text and identifier find it, whatever the folding makes of them.
void TestToolSearch::everyRowFindsItself()
{
    const ToolSearch search(menuToolRows());
    // Every command the menus or the keys reach, each with its reading and English words.
    const auto reached =
        std::count_if(commandTable().begin(), commandTable().end(), [](const CommandInfo &c) {
            // Counts the commands that either have a menu place or a key; menuToolRows must give
            // one row for each.
            return c.inMenu() || !QByteArray(c.keys).isEmpty();
        });
    QCOMPARE(qsizetype(search.rows().size()), qsizetype(reached));
    for (int row = 0; row < int(search.rows().size()); ++row) {
        const ToolRow &r = search.rows()[size_t(row)];
        // Labels arrive already free of key text and mnemonics.
        QVERIFY2(!r.label.contains(u'\t') && !r.label.contains(QLatin1String("(&")),
                 qPrintable(r.label));
        // A row's own label must rank that row first, and so must its name on the next line.
        QVERIFY2(!search.find(r.label).empty() && search.find(r.label).front() == row,
                 qPrintable(r.label));
        QVERIFY2(search.find(r.name).front() == row, qPrintable(r.name));
        QVERIFY2(!r.reading.isEmpty() && !r.english.isEmpty(), qPrintable(r.name));
        // Readings and English words must exist for every row, but a reading only has to find some
        // result.
        QVERIFY2(!search.find(r.reading).empty(), qPrintable(r.reading));
        // Key text need only include the row among its results, not rank it first.
        if (!r.keyText.isEmpty()) {
            const std::vector<int> byKey = search.find(r.keyText);
            QVERIFY2(std::find(byKey.begin(), byKey.end(), row) != byKey.end(),
                     qPrintable(r.keyText));
        }
    }
    // Passing a command id leaves that one row out; here it is the tool palette command itself.
    const ToolSearch without(menuToolRows(ID_TOOL_PALETTE));
    QCOMPARE(qsizetype(without.rows().size()), qsizetype(reached) - 1);
}

// Recently run, then the query at the beginning, then at a word's beginning, then anywhere; the
// given order within each.
void TestToolSearch::orderOfTheGroups()
{
    // Only the second and fourth fields are filled, so matches come from the texts "xsortx", "a
    // sort" and the rest.
    const ToolSearch search({{1, "xsortx", "", "ID_A", ""},
                             {2, "a sort", "", "ID_B", ""},
                             {3, "行をソート", "", "ID_C", ""},
                             {4, "sort b", "", "ID_D", ""},
                             {5, "other", "", "ID_E", ""},
                             {6, "zsort", "", "ID_F", ""},
                             {7, "unsorted", "", "ID_G", ""}});
    auto names = [&](QStringView q, const QStringList &recent = {}) {
        QStringList out;
        for (int row : search.find(q, recent))
            out << search.rows()[size_t(row)].name;
        return out;
    };
    // "sort b" begins with the query and "a sort" has it at a word start. "xsortx", "zsort" and
    // "unsorted" contain it, in given order. "other" and the kanji row do not match.
    QCOMPARE(names(u"sort"), QStringList({"ID_D", "ID_B", "ID_A", "ID_F", "ID_G"}));
    // "そーと" folds to "ソート", which matches only ID_C, where it sits inside the word.
    QCOMPARE(names(u"そーと"), QStringList({"ID_C"}));
    QCOMPARE(names(u"ーと"), QStringList({"ID_C"})); // inside a word
    // Matching recent names lead, in the recent list's order. ID_E does not match and is dropped.
    // ID_D, ID_B and ID_F keep their group order behind them.
    QCOMPARE(names(u"sort", {"ID_G", "ID_A", "ID_E"}),
             QStringList({"ID_G", "ID_A", "ID_D", "ID_B", "ID_F"}));
    // With an empty query a recent row still leads.
    QCOMPARE(names(u"", {"ID_F"}).first(), QStringLiteral("ID_F"));
}

void TestToolSearch::recentFirstAndKept()
{
    QStringList recent;
    // withRecent moves the name to the front, removes its earlier copy and keeps at most 3: A; B
    // A; C B A; B C A.
    for (const char *name : {"ID_A", "ID_B", "ID_C", "ID_B"})
        recent = withRecent(recent, QString::fromLatin1(name), 3);
    QCOMPARE(recent, QStringList({"ID_B", "ID_C", "ID_A"}));
    // A fourth distinct name pushes out the oldest, ID_A.
    recent = withRecent(recent, QStringLiteral("ID_D"), 3);
    QCOMPARE(recent, QStringList({"ID_D", "ID_B", "ID_C"}));
}

// Ctrl+Shift+P opens the tool search and belongs to no other command; no key has two commands.
void TestToolSearch::theSearchKeyIsTheSearchsAlone()
{
    QHash<QString, QStringList> owners;
    for (const CommandInfo &c : commandTable()) {
        // Keys are lower-cased, so spellings that differ only in case count as one key.
        for (const QString &k : c.keyList())
            owners[k.toLower()] << QString::fromLatin1(c.name);
    }
    QCOMPARE(owners.value(QStringLiteral("ctrl+shift+p")), QStringList{"ID_TOOL_PALETTE"});
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        QVERIFY2(it.value().size() == 1, qPrintable(it.key() + u' ' + it.value().join(u' ')));
    // The palette's menu text shows that same key after the tab.
    QCOMPARE(menuKeyText(findCommand(ID_TOOL_PALETTE)->itemText()), QStringLiteral("Ctrl+Shift+P"));
}

QTEST_GUILESS_MAIN(TestToolSearch)
#include "tst_toolsearch.moc"
