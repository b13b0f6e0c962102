#pragma once

#include "core/dialoghost.h"

#include <QHash>
#include <functional>
#include <memory>
#include <type_traits>

class QWidget;

namespace vorlane {

class ToolDialog;

// Which Qt dialog shows which values. Each dialog family registers its dialogs in its own
// `registerXxxDialogs(DialogRegistry &)`, called from registerAllDialogs() (alldialogs.cpp), one
// templated call per dialog:
//
//     registry.add<ConvertValues, CConvertDlg>();
//
// The dialog's constructor takes (Values &, const DialogContext &) and builds a ToolDialog bound
// to the values. Values without a registered dialog get a plain form of their fields.
struct DialogContext
{
    QWidget *parent = nullptr;
    std::function<QString()> viewSelection; // for the Insert key of line edits
};

class DialogRegistry
{
public:
    using Factory =
        std::function<std::unique_ptr<ToolDialog>(DialogValues &, const DialogContext &)>;
    void add(const QString &dialogName, Factory factory)
    {
        m_factories.insert(dialogName, std::move(factory));
    }
    // The dialog is made with (Values &, const DialogContext &), or with (Values &, QWidget
    // *parent) when it needs nothing else of the context; `setUp` runs on every dialog made.
    template <class Values, class Dialog>
    void add(std::function<void(Dialog &)> setUp = {})
    {
        add(Values::dialogNameText(), [setUp](DialogValues &v, const DialogContext &c) {
            auto &values = static_cast<Values &>(v);
            std::unique_ptr<Dialog> dialog;
            if constexpr (std::is_constructible_v<Dialog, Values &, const DialogContext &>)
                dialog = std::make_unique<Dialog>(values, c);
            else
                dialog = std::make_unique<Dialog>(values, c.parent);
            if (setUp)
                setUp(*dialog);
            return dialog;
        });
    }
    const Factory *find(const QString &dialogName) const
    {
        const auto it = m_factories.constFind(dialogName);
        return it == m_factories.cend() ? nullptr : &it.value();
    }

private:
    QHash<QString, Factory> m_factories;
};

void registerAllDialogs(DialogRegistry &registry);

// The window's dialog host: modal Qt dialogs and message boxes over the main window.
class GuiDialogHost : public DialogHost
{
public:
    explicit GuiDialogHost(QWidget *parent);

    DialogRegistry &registry() { return m_registry; }
    void setViewSelection(std::function<QString()> selection)
    {
        m_context.viewSelection = std::move(selection);
    }

    bool run(DialogValues &values) override;
    void message(const QString &text) override;
    // A message box that reports a failure, with the warning icon.
    void warning(const QString &text);
    bool ask(const QString &text) override;
    Choice askYesNoCancel(const QString &text) override;

    // Answers message boxes and questions without showing them (tests, screenshots); records
    // every text in `shownTexts`.
    std::function<Choice(const QString &text)> autoAnswer;
    QStringList shownTexts;
    QStringList warningTexts; // those shown by warning(), with the warning icon
    // Runs each tool dialog instead of exec(): gets it filled from its values and says whether it
    // was accepted (tests and screenshots).
    std::function<bool(ToolDialog &)> autoRun;
    // Told of the values of every dialog accepted with OK (the recipe recorder).
    std::function<void(const DialogValues &)> accepted;

private:
    DialogRegistry m_registry;
    DialogContext m_context;
};

} // namespace vorlane
