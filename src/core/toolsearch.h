#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace vorlane {

// Text as the tool search compares it: compatibility forms unified (half-width katakana and
// full-width Latin become their ordinary forms, ｿｰﾄ = ソート), hiragana shifted to katakana
// (そーと = ソート) and the case folded.
QString foldForSearch(QStringView text);

// A menu item text as a list shows it: without its '&' mnemonics ("(&A)" included, "&&" kept as
// one '&') and without the key text after the tab.
QString menuLabel(QStringView itemText);
// The key text after the tab of a menu item text, or empty.
QString menuKeyText(QStringView itemText);

// One command as the tool search lists it.
struct ToolRow
{
    int id = 0;
    QString label;   // menu text without mnemonics, e.g. "空行削除"
    QString keyText; // the key text the menu shows, e.g. "Ctrl+E"
    QString name;    // identifier, e.g. "ID_DELETE_EMPTY_LINES"
    QString keys;    // every key of the command, '|'-separated, also matched
    QString reading; // the label's reading in kana, e.g. "くうぎょう さくじょ"
    QString english; // English words for it, e.g. "delete remove empty blank lines"
};

// Every command of the table with a menu text, in menu order, then those only keys reach (Ctrl+S),
// but `except`; each with the reading and English words of commandwords.
std::vector<ToolRow> menuToolRows(int except = 0);

// Finds tools by a typed query. The rows are folded once; each search folds only the query.
// A row matches when every word of the query occurs in its label, its reading, its English
// words, its key text or its identifier (with or without "ID_", '_' taken as a space). The order:
// commands named in `recent` (newest first), then rows one of whose keys, or whose identifier, is
// the whole query ("ctrl+s", "ID_FILE_SAVE"), then rows where a field begins with the query's first
// word, then rows whose every word begins a word, then the others; the table's order within each
// group.
class ToolSearch
{
public:
    explicit ToolSearch(std::vector<ToolRow> rows);
    ~ToolSearch();
    ToolSearch(ToolSearch &&) noexcept;
    ToolSearch &operator=(ToolSearch &&) noexcept;

    const std::vector<ToolRow> &rows() const { return m_rows; }
    // Gives a row another label (a menu text that changes, such as 記録開始 / 記録終了).
    void setLabel(int row, const QString &label);
    // Indexes into rows() of the matching rows, best first.
    std::vector<int> find(QStringView query, const QStringList &recent = {}) const;

private:
    struct Folded;
    std::vector<ToolRow> m_rows;
    std::vector<Folded> m_folded;
};

// The recent list after `name` ran: it first, without repeats, at most `keep` names.
QStringList withRecent(QStringList recent, const QString &name, int keep = 8);

} // namespace vorlane
