/*
 * Lists the X11 desktop's top-level windows with their titles, and finds the process behind a
 * window so that its control labels can be fetched. The constructor opens one xcb connection and
 * finds the root window of the chosen screen; every later query goes through that connection and
 * returns empty or 0 when it failed. Titles are read as raw properties and decoded by their type,
 * with compound text going through a second, Xlib connection opened on first use; the destructor
 * closes both connections. controlLabels only joins windowPid and windowTitle to the labelsOf
 * callback, which must be set from outside.
 */
#include "x11windows.h"

#include <QGuiApplication>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace vorlane {

namespace {
struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter>;
} // namespace

X11WindowLister::X11WindowLister()
{
    const QString platform = QGuiApplication::platformName();
    // Under Wayland only the reason is set and m_conn stays null, so every query returns nothing.
    if (platform.startsWith(QLatin1String("wayland"))) {
        m_reason = QStringLiteral(
            "Wayland のデスクトップでは、ほかのアプリケーションのウィンドウを一覧できません。");
        return;
    }
    int screen = 0;
    m_conn = xcb_connect(nullptr, &screen);
    // A failed connect is checked both ways, as a null pointer and as a connection in an error
    // state, and the latter must still be disconnected.
    if (!m_conn || xcb_connection_has_error(m_conn)) {
        if (m_conn)
            xcb_disconnect(m_conn);
        m_conn = nullptr;
        m_reason = QStringLiteral(
            "ウィンドウシステム (X11) に接続できないため、ウィンドウを一覧できません。");
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_conn));
    // xcb_connect reports which screen the display names; stepping that many times reaches its
    // entry, and a missing screen leaves a root of 0.
    for (int i = 0; i < screen && it.rem; ++i)
        xcb_screen_next(&it);
    m_root = it.data ? it.data->root : 0;
}

X11WindowLister::~X11WindowLister()
{
    if (m_xlib)
        XCloseDisplay(m_xlib);
    if (m_conn)
        xcb_disconnect(m_conn);
}

QString X11WindowLister::decodeCompoundText(const QByteArray &bytes)
{
    // Xlib's own conversion of ISO 2022 compound text, through a connection of its own opened the
    // first time a title needs it.
    if (!m_xlib)
        m_xlib = XOpenDisplay(nullptr);
    if (!m_xlib)
        return {};
    XTextProperty property;
    property.value = reinterpret_cast<unsigned char *>(const_cast<char *>(bytes.constData()));
    property.encoding = XInternAtom(m_xlib, "COMPOUND_TEXT", False);
    property.format = 8;
    property.nitems = static_cast<unsigned long>(bytes.size());
    char **list = nullptr;
    int count = 0;
    const int status = Xutf8TextPropertyToTextList(m_xlib, &property, &list, &count);
    QString text;
    // A positive status counts characters that had no conversion; the rest is still good.
    if (status >= Success && list) {
        for (int i = 0; i < count; ++i)
            text += QString::fromUtf8(list[i]);
    }
    if (list)
        XFreeStringList(list);
    return text;
}

quint32 X11WindowLister::atom(const char *name)
{
    Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(
        m_conn, xcb_intern_atom(m_conn, 1, uint16_t(strlen(name)), name), nullptr));
    return r ? r->atom : quint32(XCB_ATOM_NONE);
}

QString X11WindowLister::windowTitle(quint64 window)
{
    if (!m_conn)
        return {};
    const xcb_atom_t netName = atom("_NET_WM_NAME");
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    struct Property
    {
        xcb_atom_t type;
        QByteArray bytes;
    };
    auto read = [this, window](xcb_atom_t property, xcb_atom_t type) -> std::optional<Property> {
        if (property == XCB_ATOM_NONE)
            return std::nullopt;
        // The length is counted in 32-bit units, so up to 128000 bytes of title are read; a
        // property that is absent or not 8-bit counts as none.
        Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(
            m_conn, xcb_get_property(m_conn, 0, xcb_window_t(window), property, type, 0, 32000),
            nullptr));
        if (!r || r->type == XCB_ATOM_NONE || r->format != 8)
            return std::nullopt;
        return Property{r->type,
                        QByteArray(static_cast<const char *>(xcb_get_property_value(r.get())),
                                   xcb_get_property_value_length(r.get()))};
    };
    // The window manager's title first, then the legacy WM_NAME, each decoded by the type it was
    // written with: a request for one type answers a property of another with no bytes, which
    // would read as an empty title.
    const auto decode = [this, utf8](const Property &p) {
        if (p.type == utf8)
            return decodeTitleBytes(p.bytes, TitleType::Utf8String);
        if (p.type == XCB_ATOM_STRING)
            return decodeTitleBytes(p.bytes, TitleType::String);
        if (p.type == atom("COMPOUND_TEXT"))
            return decodeCompoundText(p.bytes);
        return decodeTitleBytes(p.bytes, TitleType::Other);
    };
    // An empty _NET_WM_NAME falls through to WM_NAME, while an empty WM_NAME is returned as it is.
    if (const auto name = read(netName, XCB_GET_PROPERTY_TYPE_ANY); name && !name->bytes.isEmpty())
        return withoutControls(decode(*name));
    if (const auto name = read(XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY))
        return withoutControls(decode(*name));
    return {};
}

quint32 X11WindowLister::windowPid(quint64 window)
{
    if (!m_conn)
        return 0;
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(m_conn,
                               xcb_get_property(m_conn, 0, xcb_window_t(window),
                                                atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1),
                               nullptr));
    // The pid is a single 32-bit CARDINAL; fewer than 4 bytes of value means the window gave none.
    if (!r || xcb_get_property_value_length(r.get()) < 4)
        return 0;
    return *static_cast<const quint32 *>(xcb_get_property_value(r.get()));
}

std::vector<WindowText> X11WindowLister::topLevelWindows()
{
    std::vector<WindowText> out;
    if (!m_conn)
        return out;
    std::vector<xcb_window_t> windows;
    Reply<xcb_get_property_reply_t> list(xcb_get_property_reply(
        m_conn,
        xcb_get_property(m_conn, 0, m_root, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 65536),
        nullptr));
    if (list && list->type == XCB_ATOM_WINDOW) {
        const auto *w = static_cast<const xcb_window_t *>(xcb_get_property_value(list.get()));
        // The value length is in bytes, four per window id: 12 bytes give 3 windows.
        windows.assign(w, w + xcb_get_property_value_length(list.get()) / 4);
    } else {
        // No window manager: the root's children that are mapped and are not pop-ups.
        Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_conn, xcb_query_tree(m_conn, m_root), nullptr));
        if (!tree)
            return out;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            Reply<xcb_get_window_attributes_reply_t> a(xcb_get_window_attributes_reply(
                m_conn, xcb_get_window_attributes(m_conn, children[i]), nullptr));
            // Override-redirect windows are the menus and tooltips that bypass the window manager.
            if (a && a->map_state == XCB_MAP_STATE_VIEWABLE && !a->override_redirect)
                windows.push_back(children[i]);
        }
    }
    for (xcb_window_t w : windows) {
        const QString title = windowTitle(w);
        // Untitled windows are still listed, under kNoTitle.
        out.push_back({w, title.isEmpty() ? kNoTitle : title});
    }
    return out;
}

std::optional<std::vector<WindowText>> X11WindowLister::controlLabels(quint64 window)
{
    // No callback or no pid gives nothing rather than an empty list.
    if (!labelsOf)
        return std::nullopt;
    const quint32 pid = windowPid(window);
    if (pid == 0)
        return std::nullopt;
    return labelsOf(pid, windowTitle(window));
}

} // namespace vorlane
