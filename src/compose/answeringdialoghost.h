#pragma once

#include "core/dialoghost.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <optional>

namespace vorlane {

// Answers dialogs without showing them, from answers given by name (the runner's --answer values,
// a recipe's FIELD=VALUE lines): the answers set for a step go to the first dialog that step
// shows; a dialog with no answers is cancelled, and answers no dialog asked for are left unused.
// Messages are collected, for standard error or a message box after the run.
class AnsweringDialogHost : public DialogHost
{
public:
    using Answers = QList<QPair<QString, QString>>;

    // The answers for the step about to run; those of the previous step, if unused, are dropped.
    void setAnswers(Answers answers) { m_answers = std::move(answers); }

    bool run(DialogValues &values) override;
    void message(const QString &text) override { m_messages.append(text); }
    bool ask(const QString &text) override
    {
        m_messages.append(text);
        return false;
    }

    // Why the last answers were refused (an unknown field, a bad value, a refusal on OK).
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
    Answers m_answers;
    QStringList m_messages;
    QString m_error;
    std::optional<Shown> m_shown;
};

} // namespace vorlane
