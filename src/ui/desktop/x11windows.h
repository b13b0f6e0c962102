#pragma once

#include "desk/windowtitles.h"

#include <functional>

struct xcb_connection_t;
struct _XDisplay;

namespace vorlane {

// The desktop's windows on X11: the window manager's client list (_NET_CLIENT_LIST), or the
// root window's mapped children where no window manager keeps one; titles from _NET_WM_NAME,
// else WM_NAME, each decoded by its type (UTF8_STRING, STRING as decodeTitleBytes reads it,
// COMPOUND_TEXT through Xlib), without control characters. Under Wayland, or without an X display,
// it says that it cannot list windows.
class X11WindowLister : public WindowLister
{
public:
    X11WindowLister();
    ~X11WindowLister() override;
    X11WindowLister(const X11WindowLister &) = delete;
    X11WindowLister &operator=(const X11WindowLister &) = delete;

    QString unavailableReason() const override { return m_reason; }
    std::vector<WindowText> topLevelWindows() override;
    std::optional<std::vector<WindowText>> controlLabels(quint64 window) override;

    // The process that owns a window (_NET_WM_PID), 0 when it does not say.
    quint32 windowPid(quint64 window);
    QString windowTitle(quint64 window);

    // The labels of a process's window with this title; set by the accessibility side.
    std::function<std::optional<std::vector<WindowText>>(quint32 pid, const QString &title)>
        labelsOf;

private:
    quint32 atom(const char *name);
    QString decodeCompoundText(const QByteArray &bytes);

    xcb_connection_t *m_conn = nullptr;
    _XDisplay *m_xlib = nullptr; // for Xlib's text conversion, opened when first needed
    quint32 m_root = 0;
    QString m_reason;
};

} // namespace vorlane
