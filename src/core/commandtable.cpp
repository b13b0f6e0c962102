#include "commandtable.h"

#include <QHash>

namespace vorlane {

namespace {

// One row per entry of the command list (commandlist.h).
// clang-format off
constexpr CommandInfo kCommands[] = {
#define VORLANE_COMMAND_ROW(id, number, menu, submenu, text, prompt, keys, enable, check, owner, \
                            flags) \
    {id, #id, menu, submenu, text, prompt, keys, EnableRule::enable, CheckRule::check, \
     Owner::owner, flags},
    VORLANE_COMMANDS(VORLANE_COMMAND_ROW)
#undef VORLANE_COMMAND_ROW
};
// clang-format on

} // namespace

QStringList CommandInfo::keyList() const
{
    const QString all = QString::fromLatin1(keys);
    return all.isEmpty() ? QStringList() : all.split(u'|');
}

std::span<const CommandInfo> commandTable()
{
    return kCommands;
}

const CommandInfo *findCommand(int id)
{
    static const QHash<int, const CommandInfo *> byId = [] {
        QHash<int, const CommandInfo *> h;
        for (const CommandInfo &c : kCommands)
            h.insert(c.id, &c);
        return h;
    }();
    return byId.value(id, nullptr);
}

const CommandInfo *findCommand(QStringView name)
{
    static const QHash<QString, const CommandInfo *> byName = [] {
        QHash<QString, const CommandInfo *> h;
        for (const CommandInfo &c : kCommands)
            h.insert(QString::fromLatin1(c.name), &c);
        return h;
    }();
    return byName.value(name.toString(), nullptr);
}

} // namespace vorlane
