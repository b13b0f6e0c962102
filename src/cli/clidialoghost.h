#pragma once

#include "core/dialoghost.h"
#include "core/timerhost.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <optional>

namespace vorlane {

// Answers dialogs from --answer values: the first dialog shown takes them all; a dialog with no
// answers left is cancelled, and answers no dialog asked for are left unused. Messages are
// collected for standard error.
class CliDialogHost : public DialogHost
{
public:
    explicit CliDialogHost(QList<QPair<QString, QString>> answers) : m_answers(std::move(answers))
    {}

    bool run(DialogValues &values) override;
    void message(const QString &text) override { m_messages.append(text); }
    bool ask(const QString &text) override
    {
        m_messages.append(text);
        return false;
    }

    QString error() const { return m_error; }

    // The last information dialog shown (count detail, letter shape): its name, caption and
    // fields as displayed.
    struct Shown
    {
        QString name;
        QString caption;
        QList<std::pair<QString, QString>> fields;
    };
    const std::optional<Shown> &lastShown() const { return m_shown; }
    QStringList takeMessages()
    {
        QStringList m = m_messages;
        m_messages.clear();
        return m;
    }

private:
    QList<QPair<QString, QString>> m_answers;
    QStringList m_messages;
    QString m_error;
    std::optional<Shown> m_shown;
};

// The headless runner does not wait: timers never fire.
class NullTimerHost : public TimerHost
{
public:
    void start(int, int) override {}
    void stop(int) override {}
};

} // namespace vorlane
