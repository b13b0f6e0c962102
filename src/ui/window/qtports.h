#pragma once

#include "core/clipboard.h"
#include "core/timerhost.h"

#include <QHash>
#include <QObject>
#include <functional>

class QTimer;

namespace vorlane {

// The system clipboard: Unicode text (LF line breaks for other programs, the exact text for the
// notepad, see clipboardtext.h), and local files copied in a file manager.
class QtClipboard : public Clipboard
{
public:
    bool hasText() const override;
    QString text() const override;
    void setText(const QString &text) override;
    QStringList fileList() const override;
    void clear() override;
};

// One QTimer per view timer id; `fired` gets the id each time one fires.
class QtTimerHost : public QObject, public TimerHost
{
    Q_OBJECT
public:
    explicit QtTimerHost(std::function<void(int)> fired, QObject *parent = nullptr);
    void start(int id, int milliseconds) override;
    void stop(int id) override;
    bool isRunning(int id) const;

private:
    std::function<void(int)> m_fired;
    QHash<int, QTimer *> m_timers;
};

} // namespace vorlane
