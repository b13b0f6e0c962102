/*
 * Builds the constant command table from the command list and finds a row by number or by
 * identifier name. Each lookup fills its hash once, on first call, with pointers into the static
 * array, so returned pointers stay valid; an unknown number or name gives nullptr.
 */
#include "commandtable.h"

#include <QHash>

namespace vorlane {

namespace {

// One row per entry of the command list (commandlist.h).
constexpr CommandInfo kCommands[] = {
#define VORLANE_COMMAND_ROW(ident, number, ...)                                                    \
    CommandInfo{.id = number, .name = #ident, __VA_ARGS__},
    VORLANE_COMMANDS(VORLANE_COMMAND_ROW)
#undef VORLANE_COMMAND_ROW
};

} // namespace

QStringList CommandInfo::keyList() const
{
    // An empty key string returns an empty list, because split would give one empty entry;
    // "Ctrl+Z|Alt+Backspace" gives two.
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
