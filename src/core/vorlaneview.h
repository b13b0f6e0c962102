#pragma once

#include "commandhandlers.h"
#include "editsurface.h"
#include "viewobserver.h"
#include "viewsettings.h"
#include "windowport.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace vorlane {

class Clipboard;
class Clock;
class DialogHost;
class FramePort;
class SettingsStore;
class TextMeasurer;
class TimerHost;

// The target of a rewriting command: its text and where it stands in the note (start == end:
// the whole text).
struct LineTarget
{
    QString text;
    int start = 0;
    int end = 0;
    bool whole() const { return start >= end; }
    int length() const { return int(text.size()); }
};

// The view: owns the settings read at start, the run-time state of the tools and the command
// handlers, and reaches the world only through its ports, so it runs the same in the window, in
// the headless runner and in tests.
class CVorlaneView
{
public:
    // Everything the view and its tools reach, given when the view is made. Without a window
    // (`window` null) the view keeps a HeadlessWindow; without a frame (`frame` null: the headless
    // runner, tests of the core) the frame's commands have no handler.
    struct Ports
    {
        EditSurface &surface;
        SettingsStore &settings;
        TextMeasurer &measurer;
        Clipboard &clipboard;
        DialogHost &dialogs;
        TimerHost &timers;
        WindowPort *window = nullptr;
        FramePort *frame = nullptr;
    };

    explicit CVorlaneView(const Ports &ports, const LetterShapeDefaults &letterShapeDefaults = {});
    ~CVorlaneView();
    CVorlaneView(const CVorlaneView &) = delete;
    CVorlaneView &operator=(const CVorlaneView &) = delete;

    EditSurface &surface() const { return m_ports.surface; }
    SettingsStore &store() const { return m_ports.settings; }
    TextMeasurer &measurer() const { return m_ports.measurer; }
    Clipboard &clipboard() const { return m_ports.clipboard; }
    DialogHost &dialogs() const { return m_ports.dialogs; }
    TimerHost &timers() const { return m_ports.timers; }
    WindowPort &window() const { return *m_window; }
    FramePort *frame() const { return m_ports.frame; }
    // The clock of the time tools and the alarm: the system's unless one is set.
    Clock &clock() const;
    void setClock(Clock &clock) { m_clock = &clock; }
    ViewSettings &settings() { return m_settings; }
    const ViewSettings &settings() const { return m_settings; }
    // The composition root binds the command families here (setUpView(), and in the
    // window registerFrameCommands()).
    CommandHandlers &handlers() { return m_handlers; }
    const CommandHandlers &handlers() const { return m_handlers; }

    // Command dispatch: the enabling and check rules, and running a command that is enabled and
    // has a handler, routed by its owner: the view's own handler, or the frame's through the
    // frame port. Returns whether the command ran.
    bool isEnabled(int id) const;
    bool isChecked(int id) const;
    bool hasHandler(int id) const;
    // Enabled by its rule and bound to a handler: what the menus, keys and the runner use.
    bool canRun(int id) const { return hasHandler(id) && isEnabled(id); }
    bool execute(int id);

    // Target range and write-back.
    // Reads the text and selection; widens a selection to whole lines and selects them. The
    // target is the whole text when nothing is selected (an empty one for an empty text).
    LineTarget ExpandToLines(bool wordMeansAll);
    // Writes a rewriting command's result: the whole text (caret then at the top) or the current
    // selection (caret after it). False when the result does not fit the capacity.
    bool WriteBack(bool wholeText, const QString &newText);
    // Tab / Shift+Tab over a selection that spans a line break. False: the key goes on.
    bool BlockIndent(bool outdent);
    // Works out the rows on screen again, now.
    void RefreshVisible();
    // The text changed or the note scrolled: the rows on screen are worked out again now, or,
    // while a command runs, once when it is done (not at all when it refreshes them itself), so
    // that a rewrite or an undo does it once however many of its steps move the rows.
    void rowsMoved();
    void RecheckWholeText();

    // Status message (0: the status pane shows the selection); the status timer ends it after 3
    // seconds.
    int statusMessageCode() const { return m_statusCode; }
    void showStatusMessage(int code);
    // A timer of the view fired: its own two, or one a family bound (CommandHandlers::bindTimer).
    void onTimer(int id);
    // Starts the selection check after caret keys and mouse actions.
    void startSelectionCheck();

    // Change notification of the edit surface.
    void onTextChanged();

    // The view's own run-time state, read by its rules.
    struct Range
    {
        int start = 0;
        int end = 0;
    };
    Range doubleClickCopy;         // what the last double-click copied; emptied by any change
    bool selectionChanged = false; // set by the selection check when the selection's length moved

    // What a family of tools keeps while the program runs (the choices its dialogs remember, the
    // display's rows and search state, the alarm, the stopwatch, the hex mode of the
    // calculations): made with its defaults on first use, owned by the view, one object per type.
    // The family reads it in its check predicates too, hence the const form.
    template <class T>
    T &familyState() const
    {
        std::shared_ptr<void> &slot = m_familyStates[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T *>(slot.get());
    }

    // Tells the user that a result was not written because it would not fit the capacity.
    void reportCapacityExceeded();
    // How many results were refused that way so far (the headless runner's exit status).
    int capacityRefusals() const { return m_capacityRefusals; }
    // Tells the user why a command stopped without doing its work (a stored value it cannot
    // use); the headless runner fails on it.
    void reportFailure(const QString &message);
    int failures() const { return m_failures; }

    // Those told of changes, rechecks and refreshes, in the order they were added. The view does
    // not own them; each must outlast the view's calls (in the program the display's observer is
    // family state and the window owns the view).
    void addObserver(ViewObserver *observer) { m_observers.push_back(observer); }

private:
    Ports m_ports;
    ViewSettings m_settings;
    CommandHandlers m_handlers;
    HeadlessWindow m_headless;
    WindowPort *m_window;
    int m_statusCode = 0;
    int m_rememberedSelLength = 0;
    int m_capacityRefusals = 0;
    int m_failures = 0;
    Clock *m_clock = nullptr;
    mutable std::unordered_map<std::type_index, std::shared_ptr<void>> m_familyStates;
    std::vector<ViewObserver *> m_observers;
    int m_refreshHeld = 0; // commands running
    bool m_refreshWanted = false;
};

} // namespace vorlane
