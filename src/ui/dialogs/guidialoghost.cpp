/*
 * Implements the window's dialog host. run() makes the registered dialog for a values object, or a
 * generic form of its fields, fills it, and runs it modally. The message and question methods show
 * message boxes over the main window. Every text shown goes into shownTexts, and when autoAnswer
 * or autoRun is set it takes the place of the box or of exec(), so the host can run without user
 * input.
 */
#include "guidialoghost.h"

#include "core/dialogfields.h"
#include "tooldialog.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace vorlane {

GuiDialogHost::GuiDialogHost(QWidget *parent)
{
    m_context.parent = parent;
    registerAllDialogs(m_registry);
}

bool GuiDialogHost::run(DialogValues &values)
{
    // Before the main window first shows (start-up filling), a dialog is a window of its own,
    // in the task bar with the program's icon.
    DialogContext context = m_context;
    // Only the copy loses its parent, so later calls still use the stored parent once the window
    // is visible.
    if (context.parent && !context.parent->isVisible())
        context.parent = nullptr;
    std::unique_ptr<ToolDialog> dialog;
    if (const DialogRegistry::Factory *factory = m_registry.find(values.dialogName()))
        dialog = (*factory)(values, context);
    else
        dialog = std::make_unique<GenericToolDialog>(values, context.parent, context.viewSelection);
    dialog->load();
    // accepted hears only of dialogs that succeeded, and run() returns the same result.
    const bool ok = autoRun ? autoRun(*dialog) : dialog->exec() == QDialog::Accepted;
    if (ok && accepted)
        accepted(values);
    return ok;
}

namespace {

DialogHost::Choice askBox(QWidget *parent, const QString &text, bool withCancel)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("vorlane"), text,
                    QMessageBox::Yes | QMessageBox::No
                        | (withCancel ? QMessageBox::Cancel : QMessageBox::NoButton),
                    parent);
    // The standard buttons get Japanese texts, with Y and N as their mnemonic keys.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("いいえ(&N)"));
    if (withCancel)
        box.button(QMessageBox::Cancel)->setText(cancelButtonText());
    switch (box.exec()) {
    case QMessageBox::Yes:
        return DialogHost::Choice::Yes;
    case QMessageBox::No:
        return DialogHost::Choice::No;
    // Any other result, Cancel included, is reported as Cancel.
    default:
        return DialogHost::Choice::Cancel;
    }
}

} // namespace

void GuiDialogHost::message(const QString &text)
{
    shownTexts << text;
    if (autoAnswer) {
        autoAnswer(text);
        return;
    }
    QMessageBox::information(m_context.parent, QStringLiteral("vorlane"), text);
}

void GuiDialogHost::warning(const QString &text)
{
    shownTexts << text;
    warningTexts << text;
    if (autoAnswer) {
        autoAnswer(text);
        return;
    }
    QMessageBox::warning(m_context.parent, QStringLiteral("vorlane"), text);
}

bool GuiDialogHost::ask(const QString &text)
{
    shownTexts << text;
    if (autoAnswer)
        return autoAnswer(text) == Choice::Yes;
    return askBox(m_context.parent, text, false) == Choice::Yes;
}

DialogHost::Choice GuiDialogHost::askYesNoCancel(const QString &text)
{
    shownTexts << text;
    if (autoAnswer)
        return autoAnswer(text);
    return askBox(m_context.parent, text, true);
}

} // namespace vorlane
