/*
 * Stores command, frame, predicate and timer handlers in hashes keyed by id or rule. Each bind
 * first goes through rowToBind, which stops the program on an unknown id, on an owner that does
 * not match the kind of handler, or on a second binding. Predicates and timers are stored without
 * checks, and a later insert replaces an earlier one.
 */
#include "commandhandlers.h"

#include "commandtable.h"

namespace vorlane {

namespace {

// A binding that cannot be right is a programming error, found by the first run of any test.
const CommandInfo &rowToBind(int id, bool frame, bool bound)
{
    const CommandInfo *info = findCommand(id);
    if (!info)
        qFatal("command %d is not in the command table", id);
    // bind() (frame false) accepts only view-owned rows, and bindFrame() accepts only rows of any
    // other owner.
    if ((info->owner == Owner::View) == frame)
        qFatal("%s is owned by %s: bind it with %s", info->name, frame ? "the view" : "the window",
               frame ? "bind()" : "bindFrame()");
    if (bound)
        qFatal("%s is bound twice", info->name);
    return *info;
}

} // namespace

void CommandHandlers::bind(int id, CommandHandler handler)
{
    rowToBind(id, false, contains(id));
    m_view.insert(id, std::move(handler));
}

void CommandHandlers::bindFrame(int id, FrameHandler handler)
{
    rowToBind(id, true, contains(id));
    m_frame.insert(id, std::move(handler));
}

void CommandHandlers::describeDialog(const QString &name, const QStringList &fields,
                                     const QList<int> &commands,
                                     std::function<std::unique_ptr<DialogValues>()> make)
{
    // Matched by name: a repeated dialog only adds its commands and keeps the first fields and
    // factory.
    for (DialogDescription &d : m_dialogs) {
        if (d.name == name) {
            d.commands += commands;
            return;
        }
    }
    m_dialogs.push_back({name, fields, commands, std::move(make)});
}

QStringList CommandHandlers::dialogFieldsOf(int id) const
{
    QStringList fields;
    for (const DialogDescription &d : m_dialogs) {
        if (d.commands.contains(id))
            fields += d.fields;
    }
    return fields;
}

void CommandHandlers::setEnablePredicate(EnableRule rule, EnablePredicate predicate)
{
    m_enable.insert(static_cast<int>(rule), std::move(predicate));
}

void CommandHandlers::setCheckPredicate(CheckRule rule, CheckPredicate predicate)
{
    m_check.insert(static_cast<int>(rule), std::move(predicate));
}

void CommandHandlers::bindTimer(int timer, CommandHandler handler)
{
    m_timers.insert(timer, std::move(handler));
}

void CommandHandlers::rebind(int id, CommandHandler handler)
{
    // Passes bound as false so the existing handler is replaced, while the id and owner checks
    // still run.
    rowToBind(id, false, false);
    m_view.insert(id, std::move(handler));
}

} // namespace vorlane
