/*
 * Finds a process's windows in the desktop's accessibility tree and gathers the names of the
 * controls under them. accessibleLabels gets the accessibility bus address from the session bus,
 * connects to it, and walks the registry root's applications until one's bus name belongs to the
 * process. It then picks that application's frames by title and hands each to collect, which
 * recurses depth first through children and name. AtspiRef carries each node as the (bus name,
 * object path) pair those replies hold, and both of its metatypes must be registered before any
 * reply is cast.
 */
#include "atspilabels.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {
// An accessible object: the bus name of its application and its object path.
struct AtspiRef
{
    QString service;
    QDBusObjectPath path;
};
} // namespace

// Declared at global scope, outside the unnamed namespace, because the macro specializes a Qt
// template there.
Q_DECLARE_METATYPE(AtspiRef)

namespace {
QDBusArgument &operator<<(QDBusArgument &a, const AtspiRef &r)
{
    // The order, name then path, must match the (string, object path) pairs that GetChildren
    // answers with.
    a.beginStructure();
    a << r.service << r.path;
    a.endStructure();
    return a;
}
const QDBusArgument &operator>>(const QDBusArgument &a, AtspiRef &r)
{
    a.beginStructure();
    a >> r.service >> r.path;
    a.endStructure();
    return a;
}
} // namespace

namespace vorlane {

namespace {
constexpr int kTimeoutMs = 1000;
constexpr int kMostNodes = 20000;
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

QList<AtspiRef> children(QDBusConnection &bus, const AtspiRef &of)
{
    QDBusMessage m = QDBusMessage::createMethodCall(of.service, of.path.path(), kAccessible,
                                                    QStringLiteral("GetChildren"));
    // Each call blocks for up to a second; a node that does not answer yields no children, so its
    // branch is skipped and the walk goes on.
    const QDBusMessage reply = bus.call(m, QDBus::Block, kTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return qdbus_cast<QList<AtspiRef>>(reply.arguments().first());
}

QString name(QDBusConnection &bus, const AtspiRef &of)
{
    QDBusMessage m = QDBusMessage::createMethodCall(
        of.service, of.path.path(), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    m << kAccessible << QStringLiteral("Name");
    const QDBusMessage reply = bus.call(m, QDBus::Block, kTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return qdbus_cast<QDBusVariant>(reply.arguments().first()).variant().toString();
}

void collect(QDBusConnection &bus, const AtspiRef &node, std::vector<WindowText> &out, int &budget)
{
    for (const AtspiRef &child : children(bus, node)) {
        // The budget is shared by the whole walk: with 2 left, two children are read and the third
        // drives it to -1, which ends this loop and, since it stays negative, every outer loop at
        // its next child.
        if (--budget < 0)
            return;
        const QString text = name(bus, child);
        // A node with no name adds nothing, but its children are still visited.
        if (!text.isEmpty())
            out.push_back({0, text});
        collect(bus, child, out, budget);
    }
}
} // namespace

std::optional<std::vector<WindowText>> accessibleLabels(quint32 pid, const QString &title)
{
    qDBusRegisterMetaType<AtspiRef>();
    qDBusRegisterMetaType<QList<AtspiRef>>();
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return std::nullopt;
    const QDBusMessage addressReply =
        session.call(QDBusMessage::createMethodCall(
                         QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                         QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
                     QDBus::Block, kTimeoutMs);
    if (addressReply.type() != QDBusMessage::ReplyMessage || addressReply.arguments().isEmpty())
        return std::nullopt;
    QDBusConnection bus = QDBusConnection::connectToBus(addressReply.arguments().first().toString(),
                                                        QStringLiteral("vorlane-accessibility"));
    if (!bus.isConnected())
        return std::nullopt;

    const AtspiRef root{QStringLiteral("org.a11y.atspi.Registry"),
                        QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    for (const AtspiRef &app : children(bus, root)) {
        // Applications are matched by the process behind their bus name; any other pid, or no bus
        // interface, skips the application.
        if (!bus.interface() || bus.interface()->servicePid(app.service).value() != pid)
            continue;
        // The application's top-level windows: the one with this title, or all of them.
        const QList<AtspiRef> frames = children(bus, app);
        QList<AtspiRef> chosen;
        for (const AtspiRef &f : frames) {
            // Several frames with the same title are all kept; when none has it, every frame is
            // read.
            if (name(bus, f) == title)
                chosen << f;
        }
        if (chosen.isEmpty())
            chosen = frames;
        std::vector<WindowText> out;
        int budget = kMostNodes;
        for (const AtspiRef &f : chosen)
            collect(bus, f, out, budget);
        // Only the first application of this process is read, even when its frames yield no
        // labels, so an empty list here differs from no answer.
        return out;
    }
    return std::nullopt;
}

} // namespace vorlane
