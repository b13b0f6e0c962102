/*
 * Runs the view's commands from the command table and keeps its observers up to date. execute
 * checks a command's rules and handler, and holds screen refreshes while the handler runs, so any
 * number of row moves end in a single refresh. Text changes arrive from the edit surface through
 * the handler set in the constructor and fan out to the observers. Timers come back through
 * onTimer, which handles the status and selection timers itself and passes any other id to a
 * registered handler.
 */
#include "vorlaneview.h"

#include "clock.h"
#include "commandtable.h"
#include "dialoghost.h"
#include "frameport.h"
#include "textmeasurer.h"
#include "timerhost.h"
#include "viewtimers.h"

namespace vorlane {

namespace {
constexpr int kStatusMillis = 3000;
constexpr int kSelectionMillis = 2;

// Returns true when any unit of the selection is above 0x20. An empty selection gives false.
bool selectionHasUnitAbove20(const QString &text, const Selection &sel)
{
    for (int i = sel.start; i < sel.end; ++i) {
        if (text.at(i).unicode() > 0x20)
            return true;
    }
    return false;
}

} // namespace

CVorlaneView::CVorlaneView(const Ports &ports, const LetterShapeDefaults &letterShapeDefaults)
    : m_ports(ports),
      m_settings(loadViewSettings(ports.settings, letterShapeDefaults)),
      m_window(ports.window ? ports.window : &m_headless)
{
    m_ports.surface.setChangeHandler([this] { onTextChanged(); });
}

CVorlaneView::~CVorlaneView()
{
    // The handler is cleared so the surface cannot call back into a destroyed view.
    m_ports.surface.setChangeHandler({});
}

bool CVorlaneView::isEnabled(int id) const
{
    const CommandInfo *info = findCommand(id);
    if (!info)
        return false;
    const EditSurface &s = surface();
    switch (info->enable) {
    case EnableRule::Always:
        return true;
    case EnableRule::TextNotEmpty:
        return s.length() > 0;
    case EnableRule::GuideAndText:
        return m_settings.showLine && s.length() > 0;
    case EnableRule::Guide:
        return m_settings.showLine;
    case EnableRule::SelectionNotEmpty:
        return !s.selection().isEmpty();
    case EnableRule::SwapRange:
        // doubleClickCopy must hold a non-empty range, and onTextChanged empties it.
        return s.length() > 0 && doubleClickCopy.start < doubleClickCopy.end;
    case EnableRule::EncodeNcr:
        return selectionHasUnitAbove20(s.text(), s.selection());
    case EnableRule::LetterShape: {
        // This rule is answered by a registered predicate. If none is registered, the command is
        // disabled.
        const EnablePredicate *given = m_handlers.enablePredicate(info->enable);
        return given && (*given)(*this);
    }
    case EnableRule::CanUndo:
        return s.canUndo();
    }
    return false;
}

bool CVorlaneView::isChecked(int id) const
{
    const CommandInfo *info = findCommand(id);
    if (!info)
        return false;
    switch (info->check) {
    case CheckRule::None:
        return false;
    case CheckRule::Distinguish:
        return m_settings.distinguish;
    case CheckRule::Separate:
        return m_settings.separate;
    case CheckRule::ShowLine:
        return m_settings.showLine;
    case CheckRule::ShowLineNumber:
        return m_settings.showLineNumber;
    case CheckRule::WordWrap:
        return m_settings.wordWrap;
    case CheckRule::AlarmArmed:
    case CheckRule::AlwaysOnTop:
    case CheckRule::AllHex:
    case CheckRule::StatusBar: {
        const CheckPredicate *given = m_handlers.checkPredicate(info->check);
        return given && (*given)(*this);
    }
    }
    return false;
}

bool CVorlaneView::hasHandler(int id) const
{
    const CommandInfo *info = findCommand(id);
    if (!info)
        return false;
    if (info->owner == Owner::View)
        return m_handlers.find(id) != nullptr;
    // A frame command needs both a frame port and a frame handler.
    return m_ports.frame && m_handlers.findFrame(id);
}

bool CVorlaneView::execute(int id)
{
    if (!canRun(id))
        return false;
    struct HoldRefresh
    {
        CVorlaneView &view;
        // This is a counter, so a command run from inside another command refreshes only when the
        // outermost one ends.
        explicit HoldRefresh(CVorlaneView &v) : view(v) { ++view.m_refreshHeld; }
        ~HoldRefresh()
        {
            // Refreshes once, and only if rowsMoved asked for a refresh while the command ran.
            if (--view.m_refreshHeld == 0 && view.m_refreshWanted)
                view.RefreshVisible();
        }
    } hold(*this);
    if (findCommand(id)->owner == Owner::View)
        (*m_handlers.find(id))(*this);
    else
        (*m_handlers.findFrame(id))(*m_ports.frame);
    return true;
}

void CVorlaneView::RefreshVisible()
{
    m_refreshWanted = false;
    for (ViewObserver *o : m_observers)
        o->refreshVisible();
}

void CVorlaneView::rowsMoved()
{
    if (m_refreshHeld > 0)
        m_refreshWanted = true;
    else
        RefreshVisible();
}

void CVorlaneView::RecheckWholeText()
{
    for (ViewObserver *o : m_observers)
        o->recheckWholeText();
    RefreshVisible();
}

void CVorlaneView::showStatusMessage(int code)
{
    m_statusCode = code;
    // Restarting the timer lets a new message stay for the full 3000 ms.
    timers().start(kStatusTimer, kStatusMillis);
}

void CVorlaneView::onTimer(int id)
{
    if (id == kStatusTimer) {
        // The timer is stopped at its first tick, so each start fires once.
        timers().stop(kStatusTimer);
        m_statusCode = 0;
    } else if (id == kSelectionTimer) {
        timers().stop(kSelectionTimer);
        const Selection sel = surface().selection();
        // Only the length is compared: a selection that moves from 3..5 to 7..9 keeps length 2 and
        // causes no refresh.
        if (sel.end - sel.start != m_rememberedSelLength) {
            m_rememberedSelLength = sel.end - sel.start;
            selectionChanged = true;
            RefreshVisible();
        }
    } else if (const CommandHandler *handler = m_handlers.timerHandler(id)) {
        (*handler)(*this);
    }
}

Clock &CVorlaneView::clock() const
{
    // This clock is shared by every view that has no injected clock.
    static SystemClock system;
    return m_clock ? *m_clock : system;
}

void CVorlaneView::startSelectionCheck()
{
    timers().start(kSelectionTimer, kSelectionMillis);
}

void CVorlaneView::onTextChanged()
{
    // The range is emptied first, so the swap range no longer points into text that has changed.
    doubleClickCopy = {};
    for (ViewObserver *o : m_observers)
        o->textChanged();
    for (ViewObserver *o : m_observers)
        o->recheckWholeText();
    // Inside execute, this only marks a refresh as wanted.
    rowsMoved();
}

void CVorlaneView::reportFailure(const QString &message)
{
    // Each failure is counted as well as shown.
    ++m_failures;
    dialogs().message(message);
}

void CVorlaneView::reportCapacityExceeded()
{
    ++m_capacityRefusals;
    dialogs().message(QStringLiteral("結果が大きすぎるため、書き込めませんでした。"));
}

} // namespace vorlane
