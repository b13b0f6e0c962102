#pragma once

#include "core/toolsearch.h"

#include <QFrame>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace vorlane {

class SettingsStore;

// The tool search: a small panel over the note with a search field and the commands of the
// menus, each with its key text and (greyed) its identifier. Typing narrows the list; Enter runs
// the chosen command as its menu item would, Esc closes; either way the focus goes back to the
// note. While it is open the window's keys stay with it, so nothing reaches the note.
class ToolPalette : public QFrame
{
    Q_OBJECT
public:
    struct Commands
    {
        std::function<bool(int)> canRun; // whether the menu item would be enabled now
        std::function<bool(int)> run;    // runs the command as its menu item does
        // The menu item's text now, for items whose text changes (記録開始 / 記録終了); empty
        // keeps the table's.
        std::function<QString(int)> itemText;
    };

    // `note` is the widget it shows over and gives the focus back to; the commands it lists are
    // those of the menus but `self` (the command that opens it).
    ToolPalette(QWidget *note, SettingsStore &store, Commands commands, int self);
    ~ToolPalette() override;

    // Shows it with an empty query: every command, the recently run ones first.
    void open();
    // Hides it and gives the focus back to the note.
    void dismiss();

    QLineEdit *searchField() const { return m_field; }
    // The line shown instead of the list when nothing matches.
    QLabel *noMatch() const { return m_noMatch; }
    QTreeWidget *list() const { return m_list; }
    // The identifiers of the rows shown, top first.
    QStringList shownNames() const;
    // The identifier of the row Enter would run, or empty.
    QString currentName() const;

    // Where the commands run from it are remembered, newest first ("Options", this key).
    static QString recentKey();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void filter(const QString &query);
    void moveCurrent(int steps);
    void runCurrent();
    void place();

    QWidget *m_note;
    SettingsStore &m_store;
    Commands m_commands;
    int m_self;
    QLineEdit *m_field;
    QTreeWidget *m_list;
    QLabel *m_noMatch;
    std::unique_ptr<ToolSearch> m_search;
    std::vector<QTreeWidgetItem *> m_items; // one per row of m_search, owned here or by m_list
    QStringList m_recent;
};

} // namespace vorlane
