/*
 * Test doubles for a CVorlaneView: a dialog host answering from a queue or from standing answers,
 * and a fixture that builds the view over in-memory ports and writes settings by key.
 */
#include "viewfixture.h"

#include "compose/allcommands.h"
#include "core/infodialog.h"
#include "core/settingkeys.h"

namespace vorlane {

bool ScriptedDialogHost::run(DialogValues &values)
{
    // Each dialog is recorded before the answer is chosen, cancelled ones too.
    shown.append(values.dialogName());
    std::optional<QHash<QString, QString>> next;
    // A queued entry wins even over an information dialog; a queued nullopt cancels.
    if (!m_queue.isEmpty())
        next = m_queue.takeFirst();
    else if (dynamic_cast<const InformationValues *>(&values))
        return false;
    else if (auto it = standing.constFind(values.dialogName()); it != standing.cend())
        next = *it;
    else if (auto any = standing.constFind(QStringLiteral("*")); any != standing.cend())
        next = *any;
    if (!next)
        return false;
    // One field the dialog refuses cancels it; otherwise it is accepted only when validate returns
    // no message.
    for (auto it = next->cbegin(); it != next->cend(); ++it) {
        if (!values.setField(it.key(), it.value()))
            return false;
    }
    return values.validate().isEmpty();
}

ViewFixture::ViewFixture(const QString &text) : surface(text)
{
    rebuild();
}

void ViewFixture::rebuild()
{
    // The old view goes before the new one is made, so no two views share the ports at once.
    view.reset();
    view = std::make_unique<CVorlaneView>(
        CVorlaneView::Ports{surface, store, measurer, clipboard, dialogs, timers, &window, frame});
    setUpView(*view);
}

void ViewFixture::setInt(const QString &key, int value)
{
    // An unknown key stops the program, because the section name comes from the setting's entry.
    const SettingKey *k = findSettingKey(key);
    if (!k)
        qFatal("no setting named %s", qPrintable(key));
    store.writeInt(k->sectionName(), key, value);
}

void ViewFixture::setString(const QString &key, const QString &value)
{
    const SettingKey *k = findSettingKey(key);
    if (!k)
        qFatal("no setting named %s", qPrintable(key));
    store.writeString(k->sectionName(), key, value);
}

void ViewFixture::load(const QString &text, int anchor, int caret)
{
    surface.load(text);
    surface.setSelection(anchor, caret);
}

} // namespace vorlane
