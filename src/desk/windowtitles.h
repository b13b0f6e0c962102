#pragma once

#include "core/dialoghost.h"

#include <QList>
#include <optional>
#include <vector>

namespace vorlane {

class CommandHandlers;
class CVorlaneView;

// One window: its handle and its text.
struct WindowText
{
    quint64 handle = 0;
    QString text;
};

// Stands for an empty title while the list is sorted; shown and written as "-".
inline const QString kNoTitle = QStringLiteral("\u00EC\u00FC");

// The windows of the desktop. Implemented by the window system's side (X11); tests give their own.
class WindowLister
{
public:
    virtual ~WindowLister() = default;
    // Empty when windows can be listed; otherwise the reason, for the user.
    virtual QString unavailableReason() const = 0;
    // The visible top-level windows, in the window system's order; an empty title as kNoTitle.
    virtual std::vector<WindowText> topLevelWindows() = 0;
    // The texts of the controls inside a window (labels, buttons), in tree order, empty texts
    // left out; nothing when the desktop does not tell them.
    virtual std::optional<std::vector<WindowText>> controlLabels(quint64 window) = 0;
};

// Sorts by UTF-16 code units, no locale.
void sortByCodeUnits(std::vector<WindowText> &list);
QString shownText(const WindowText &entry);
// A window's text without control characters (C0 but tab and line breaks, DEL, C1): what a
// program left in its title, such as an escape sequence, never reaches the note.
QString withoutControls(const QString &text);
// The X11 type a title property was written with.
enum class TitleType { Utf8String, String, Other };
// A title property's bytes as text. STRING is Latin-1 by definition, yet programs write UTF-8 into
// it (xdotool set_window --name): bytes that are valid UTF-8 with a non-ASCII character are taken
// as UTF-8, since Latin-1 text almost never forms valid UTF-8. An unnamed type is taken as UTF-8
// where it is, else Latin-1. Control characters stay (see withoutControls).
QString decodeTitleBytes(const QByteArray &bytes, TitleType type);

// The texts in order, each ended by CR LF; line breaks inside them become CR LF too, and control
// characters are left out.
QString titlesText(const QStringList &texts);

// What the window-title dialog shows and does, without widgets: the title list, the label mode
// of one window, the button states and the text written.
class TitleListModel
{
public:
    explicit TitleListModel(WindowLister &lister) : m_lister(lister) {}

    void open();
    QString unavailableReason() const { return m_lister.unavailableReason(); }
    QStringList rows() const;
    bool labelMode() const { return m_labelMode; }
    // In label mode without labels known (the desktop does not tell them).
    bool labelsUnavailable() const { return m_labelMode && !m_labelsKnown; }
    QString caption() const;
    QString detectButtonText() const;

    bool canSelectAll() const { return !rows().isEmpty(); }
    bool canDetect(int selectedCount) const { return m_labelMode || selectedCount == 1; }
    bool canWrite(int selectedCount) const { return selectedCount > 0; }

    // "ラベル検出" / "前へ戻る": enters label mode on the selected title row, or goes back. Returns
    // the row to select afterwards (-1: none).
    int toggleLabels(int selectedRow);
    // The text of the chosen rows of the list being shown.
    QString writeText(const QList<int> &selectedRows) const;
    void clear();

private:
    WindowLister &m_lister;
    std::vector<WindowText> m_titles;
    std::vector<WindowText> m_labels;
    bool m_labelMode = false;
    bool m_labelsKnown = false;
    int m_rememberedRow = -1;
};

// The dialog's result: the text to insert.
class TitlebarsValues : public DescribedValues<TitlebarsValues>
{
public:
    static constexpr const char *kDialogName = "CTitlebarsDlg";
    static const FieldTable<TitlebarsValues> &fields();

    QString text;
};

// ID_INSERT_WINDOW_TITLES: the dialog, then its text replaces the selection.
void insertWindowTitles(CVorlaneView &view);
void registerWindowTitlesCommand(CommandHandlers &handlers);

} // namespace vorlane
