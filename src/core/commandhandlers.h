#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>
#include <functional>

namespace vorlane {

class CVorlaneView;

using CommandHandler = std::function<void(CVorlaneView &)>;

// The handlers the view knows, by command number. Each command family registers its own.
class CommandHandlers
{
public:
    void add(int id, CommandHandler handler) { m_handlers.insert(id, std::move(handler)); }
    const CommandHandler *find(int id) const
    {
        const auto it = m_handlers.constFind(id);
        return it == m_handlers.cend() ? nullptr : &it.value();
    }
    bool contains(int id) const { return m_handlers.contains(id); }

    // The dialogs the commands may show, with their field names (for help texts).
    struct DialogDescription
    {
        QString name;
        QStringList fields;
    };
    void describeDialog(const QString &name, const QStringList &fields)
    {
        m_dialogs.push_back({name, fields});
    }
    const std::vector<DialogDescription> &dialogs() const { return m_dialogs; }

private:
    QHash<int, CommandHandler> m_handlers;
    std::vector<DialogDescription> m_dialogs;
};

// Registers every command family's handlers (the rewriting tools, calculation, ...).
void registerAllCommands(CommandHandlers &handlers);

} // namespace vorlane
