/*
 * Checks the command table that drives menus, keys and enabling. Each row's identifier and name
 * must be unique and reachable through both findCommand overloads, and each key may belong to one
 * row only. A view built by ViewFixture must enable, check and run commands according to the text,
 * selection and settings it holds. The fixture's settings are read when the view is rebuilt, so
 * setInt calls come before rebuild().
 */
#include "calc/calccommands.h"
#include "core/commandtable.h"
#include "support/viewfixture.h"

#include <QSet>
#include <QtTest>
#include <algorithm>

using namespace vorlane;

class TestCommandTable : public QObject
{
    Q_OBJECT
private slots:
    void identifiersAreCompleteAndUnique();
    void keysAreUnique();
    void enablingRules();
    void checkRulesFollowSettings();
    void disabledCommandDoesNotRun();
};

void TestCommandTable::identifiersAreCompleteAndUnique()
{
    QSet<int> ids;
    QSet<QString> names;
    for (const CommandInfo &c : commandTable()) {
        QVERIFY2(!ids.contains(c.id), c.name);
        ids.insert(c.id);
        names.insert(QString::fromLatin1(c.name));
        // findCommand must return the table's own row, so addresses are compared.
        QCOMPARE(findCommand(c.id), &c);
        QCOMPARE(findCommand(QString::fromLatin1(c.name)), &c);
        if (c.inMenu()) {
            QVERIFY2(!c.itemText().isEmpty(), c.name);
            QVERIFY2(!c.promptText().isEmpty(), c.name);
        }
    }
    // Names were collected alongside ids, so equal counts mean no two rows share a name.
    QCOMPARE(names.size(), ids.size());
    int own = 0;
    for (int id : ids)
        own += (id >= 32771 && id <= 32865) ? 1 : 0;
    QCOMPARE(own, 90);
    // Two more beyond those: the natural sort and removing repeated lines anywhere.
    QVERIFY(findCommand(QStringLiteral("ID_SORT_NATURAL_ASCENDING")));
    QVERIFY(findCommand(QStringLiteral("ID_DELETE_REPEATED_LINES")));
    // Unknown names and ids give null.
    QVERIFY(!findCommand(QStringLiteral("ID_NO_SUCH")));
    QVERIFY(!findCommand(1));
}

// A key as one string whatever the order its modifiers are written in ("Shift+Ctrl+P" is
// "Ctrl+Shift+P").
static QString keyWithOrderedModifiers(const QString &key)
{
    QStringList parts = key.split(u'+');
    // Splitting 'Ctrl++' gives Ctrl, '' and ''. The last empty part is dropped and the other is
    // set to '+', leaving Ctrl and +.
    if (key.endsWith(QLatin1String("++"))) { // the "+" key itself
        parts.removeLast();
        parts.last() = QStringLiteral("+");
    }
    const QString last = parts.takeLast();
    static const QStringList order = {"Ctrl", "Shift", "Alt", "Meta"};
    // Modifiers are ordered by their place in order; a part not listed there gets index -1 and
    // sorts first.
    std::sort(parts.begin(), parts.end(), [](const QString &a, const QString &b) {
        return order.indexOf(a) < order.indexOf(b);
    });
    parts << last;
    return parts.join(u'+');
}

// At most one row per key, however it is written: so each key the tool palette and the recipes
// take (Ctrl+Shift+P, F9, Shift+F9) belongs to their own row alone.
void TestCommandTable::keysAreUnique()
{
    QHash<QString, QString> owner;
    for (const CommandInfo &c : commandTable()) {
        for (const QString &written : c.keyList()) {
            const QString k = keyWithOrderedModifiers(written);
            // A clash reports the key and the row that took it first.
            QVERIFY2(!owner.contains(k), qPrintable(k + u' ' + owner.value(k)));
            owner.insert(k, QString::fromLatin1(c.name));
        }
    }
    QCOMPARE(keyWithOrderedModifiers(QStringLiteral("Shift+Ctrl+P")),
             QStringLiteral("Ctrl+Shift+P"));
    QCOMPARE(owner.value(QStringLiteral("Char+27")), QStringLiteral("ID_ENCODE_NCR"));
    QCOMPARE(owner.value(QStringLiteral("Char+28")), QStringLiteral("ID_CALCULATE_LINE"));
    QCOMPARE(owner.value(QStringLiteral("Alt+Backspace")), QStringLiteral("ID_EDIT_UNDO"));
    QCOMPARE(owner.value(QStringLiteral("Ctrl+E")), QStringLiteral("ID_DELETE_EMPTY_LINES"));
}

void TestCommandTable::enablingRules()
{
    ViewFixture f;
    CVorlaneView &v = *f.view;
    QVERIFY(!v.isEnabled(ID_DELETE_EMPTY_LINES));
    QVERIFY(!v.isEnabled(ID_EDIT_SELECT_ALL));
    QVERIFY(!v.isEnabled(ID_EDIT_UNDO));
    QVERIFY(v.isEnabled(ID_EDIT_PASTE));
    QVERIFY(v.isEnabled(ID_OPTIONS));

    // Selection 2..3 covers only the space of 'ab '. Moving it to 1..3 adds b and enables NCR
    // encoding.
    f.load(QStringLiteral("ab \r\ncd"), 2, 3);
    QVERIFY(v.isEnabled(ID_DELETE_EMPTY_LINES));
    QVERIFY(v.isEnabled(ID_EDIT_COPY));
    QVERIFY(!v.isEnabled(ID_ENCODE_NCR)); // only a space is selected
    f.surface.setSelection(1, 3);
    QVERIFY(v.isEnabled(ID_ENCODE_NCR));
    QVERIFY(!v.isEnabled(ID_SWAP_WITH_COPIED));
    QVERIFY(!v.isEnabled(ID_BREAK_AT_GUIDE)); // guide line hidden
    QVERIFY(!v.isEnabled(ID_PASTE_RIGHT_OF_GUIDE));
    // Guide commands follow the showLine setting at once, without a rebuild.
    v.settings().showLine = true;
    QVERIFY(v.isEnabled(ID_BREAK_AT_GUIDE));
    QVERIFY(v.isEnabled(ID_PASTE_RIGHT_OF_GUIDE));

    // doubleClickCopy records a range. Deleting spaces changes the text, which clears that range
    // and leaves something to undo.
    v.doubleClickCopy = {0, 2};
    QVERIFY(v.isEnabled(ID_SWAP_WITH_COPIED));
    QVERIFY(f.run(ID_DELETE_SPACES_TABS));
    QVERIFY(!v.isEnabled(ID_SWAP_WITH_COPIED)); // any change forgets the copied range
    QVERIFY(v.isEnabled(ID_EDIT_UNDO));
}

void TestCommandTable::checkRulesFollowSettings()
{
    ViewFixture f;
    // These are set before rebuild(), because the view reads settings when it is built.
    f.setInt(QStringLiteral("wordWrap"), 1);
    f.setInt(QStringLiteral("separate"), 1);
    f.rebuild();
    QVERIFY(f.view->isChecked(ID_WORD_WRAP));
    QVERIFY(f.view->isChecked(ID_FIND_SEPARATED));
    QVERIFY(!f.view->isChecked(ID_FIND_MATCH_CASE));
    QVERIFY(f.view->isChecked(ID_LINE_NUMBERS));
    QVERIFY(!f.view->isChecked(ID_ALL_HEX));
    // allHex is calc state held on the view, so the check follows it without a rebuild.
    calcState(*f.view).allHex = true;
    QVERIFY(f.view->isChecked(ID_ALL_HEX));
    QVERIFY(!f.view->isChecked(ID_DELETE_EMPTY_LINES));
}

void TestCommandTable::disabledCommandDoesNotRun()
{
    ViewFixture f;
    QVERIFY(!f.run(ID_DELETE_LEADING_SPACES)); // empty text
    QVERIFY(!f.run(ID_APP_ABOUT));             // no handler in the view
}

QTEST_GUILESS_MAIN(TestCommandTable)
#include "tst_commandtable.moc"
