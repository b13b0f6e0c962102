#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace vorlane {

class CVorlaneView;
class DialogValues;
class FramePort;
enum class EnableRule : unsigned char;
enum class CheckRule : unsigned char;

// A command of the view runs on the view; one of the frame, the document or the application
// runs on the window through the frame port.
using CommandHandler = std::function<void(CVorlaneView &)>;
using FrameHandler = std::function<void(FramePort &)>;
// An enabling or check rule that needs a family's own knowledge (what the letter-shape viewer
// can show, whether the alarm is armed) is given by that family, so the view asks it without
// depending on the family.
using EnablePredicate = std::function<bool(const CVorlaneView &)>;
using CheckPredicate = std::function<bool(const CVorlaneView &)>;

// The handlers bound to the rows of the command table. Each family binds its own commands in
// its register function, one statement per command:
//
//     handlers.bind(ID_CALCULATE, calculate);
//
// The composition roots (the window, the headless runner, the test fixture, the benchmarks)
// call the register functions; a row left without a handler is disabled everywhere. Binding a
// command twice, or to the wrong kind of handler for its owner, stops the program at once.
class CommandHandlers
{
public:
    void bind(int id, CommandHandler handler);
    void bindFrame(int id, FrameHandler handler);
    // Replaces the handler of a command bound already (tests that watch a key arrive).
    void rebind(int id, CommandHandler handler);

    const CommandHandler *find(int id) const
    {
        const auto it = m_view.constFind(id);
        return it == m_view.cend() ? nullptr : &it.value();
    }
    const FrameHandler *findFrame(int id) const
    {
        const auto it = m_frame.constFind(id);
        return it == m_frame.cend() ? nullptr : &it.value();
    }
    // The family that owns an enabling rule gives its predicate; a rule without one disables.
    void setEnablePredicate(EnableRule rule, EnablePredicate predicate);
    const EnablePredicate *enablePredicate(EnableRule rule) const
    {
        const auto it = m_enable.constFind(static_cast<int>(rule));
        return it == m_enable.cend() ? nullptr : &it.value();
    }

    // The family that keeps the state behind a check mark gives its predicate; none: unchecked.
    void setCheckPredicate(CheckRule rule, CheckPredicate predicate);
    const CheckPredicate *checkPredicate(CheckRule rule) const
    {
        const auto it = m_check.constFind(static_cast<int>(rule));
        return it == m_check.cend() ? nullptr : &it.value();
    }
    // A family that starts one of the view's timers handles it when it fires.
    void bindTimer(int timer, CommandHandler handler);
    const CommandHandler *timerHandler(int timer) const
    {
        const auto it = m_timers.constFind(timer);
        return it == m_timers.cend() ? nullptr : &it.value();
    }

    // Whether the command has a handler (of either kind).
    bool contains(int id) const { return m_view.contains(id) || m_frame.contains(id); }

    // The dialogs the commands may show, with their field names and the commands that show them
    // (for help texts, and for telling a mistyped answer from one a disabled command left).
    struct DialogDescription
    {
        QString name;
        QStringList fields;
        QList<int> commands;
        // Makes the dialog's values with their defaults (to check answers before a run).
        std::function<std::unique_ptr<DialogValues>()> make;
    };
    // A dialog described again (shown by commands of another family) adds its commands.
    void describeDialog(const QString &name, const QStringList &fields, const QList<int> &commands,
                        std::function<std::unique_ptr<DialogValues>()> make = {});
    // One call per dialog: describeDialog<ConvertValues>({ID_BATCH_REPLACE}).
    template <class Values>
    void describeDialog(const QList<int> &commands)
    {
        describeDialog(Values::dialogNameText(), Values::fieldNameList(), commands,
                       [] { return std::unique_ptr<DialogValues>(std::make_unique<Values>()); });
    }
    const std::vector<DialogDescription> &dialogs() const { return m_dialogs; }
    // The field names of every dialog that the command `id` may show.
    QStringList dialogFieldsOf(int id) const;

private:
    QHash<int, CommandHandler> m_view;
    QHash<int, FrameHandler> m_frame;
    QHash<int, EnablePredicate> m_enable;
    QHash<int, CheckPredicate> m_check;
    QHash<int, CommandHandler> m_timers;
    std::vector<DialogDescription> m_dialogs;
};

} // namespace vorlane
