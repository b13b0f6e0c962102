// The view's own edit menu, shown on a right click when the settings ask for it instead of the
// notepad's: the usual edit commands and the Unicode control characters, in the toolkit's own
// words (its translations name them in the desktop's language).
#include "gridedit.h"

#include "core/commandids.h"
#include "core/vorlaneview.h"
#include "ui/window/keyrouter.h"

#include <QCoreApplication>
#include <QMenu>

namespace vorlane {

namespace {

// Pairs a control character's menu label, in the toolkit's own wording, with the UTF-16 unit it
// inserts.
struct ControlCharacter
{
    const char *name;
    char16_t unit;
};

// The toolkit's list, in its order and words.
constexpr ControlCharacter kControlCharacters[] = {
    {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "LRM Left-to-right mark"), 0x200E},
    {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "RLM Right-to-left mark"), 0x200F},
    {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "ZWJ Zero width joiner"), 0x200D},
    {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "ZWNJ Zero width non-joiner"), 0x200C},
    {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "ZWSP Zero width space"), 0x200B},
    {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "LRE Start of left-to-right embedding"),
     0x202A},
    {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "RLE Start of right-to-left embedding"),
     0x202B},
    {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "LRO Start of left-to-right override"),
     0x202D},
    {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "RLO Start of right-to-left override"),
     0x202E},
    {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "PDF Pop directional formatting"), 0x202C},
    {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "LRI Left-to-right isolate"), 0x2066},
    {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "RLI Right-to-left isolate"), 0x2067},
    {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "FSI First strong isolate"), 0x2068},
    {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "PDI Pop directional isolate"), 0x2069},
};

// Looks `text` up in the translations loaded under the toolkit's own `context`, so the labels
// marked with QT_TRANSLATE_NOOP appear in the desktop's language; untranslated, the English text
// comes back.
QString toolkitText(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

// The menu is parented to the widget but returned for the caller to own; enabled states are fixed
// when it is built, from the selection and the view at that moment.
QMenu *GridEdit::createEditMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("editMenu"));
    // Each entry is a label and a command id; a null label stands for a separator, and id 0 marks
    // Delete, which the widget handles itself.
    const struct
    {
        const char *text;
        int id;
    } commands[] = {
        {QT_TRANSLATE_NOOP("QWidgetTextControl", "&Undo"), ID_EDIT_UNDO},
        {nullptr, 0},
        {QT_TRANSLATE_NOOP("QWidgetTextControl", "Cu&t"), ID_EDIT_CUT},
        {QT_TRANSLATE_NOOP("QWidgetTextControl", "&Copy"), ID_EDIT_COPY},
        {QT_TRANSLATE_NOOP("QWidgetTextControl", "&Paste"), ID_EDIT_PASTE},
        {QT_TRANSLATE_NOOP("QWidgetTextControl", "Delete"), 0},
        {nullptr, 0},
        {QT_TRANSLATE_NOOP("QWidgetTextControl", "Select All"), ID_EDIT_SELECT_ALL},
    };
    const Selection sel = m_model.selection();
    for (const auto &c : commands) {
        if (!c.text) {
            menu->addSeparator();
            continue;
        }
        QAction *a = menu->addAction(toolkitText("QWidgetTextControl", c.text));
        // Delete empties the selection through replace as its own undo step (not typing), without
        // touching the clipboard.
        if (c.id == 0) {
            // Delete: the selection goes, nothing is copied.
            a->setEnabled(!sel.isEmpty());
            connect(a, &QAction::triggered, this, [this] {
                // The selection is read again when the action fires, not taken from `sel`, in case
                // it moved while the menu was open.
                const Selection now = m_model.selection();
                replace(now.start, now.end, QString(), false);
            });
            continue;
        }
        // Disabled until attach has supplied the key router and the view, and otherwise whenever
        // the view says the command cannot run now.
        a->setEnabled(m_keys && m_view && m_view->canRun(c.id));
        connect(a, &QAction::triggered, this, [this, id = c.id] { m_keys->dispatch(id); });
    }
    menu->addSeparator();
    QMenu *controls = menu->addMenu(
        toolkitText("QUnicodeControlCharacterMenu", "Insert Unicode control character"));
    for (const ControlCharacter &c : kControlCharacters) {
        QAction *a = controls->addAction(toolkitText("QUnicodeControlCharacterMenu", c.name));
        // A control character replaces the selection like typed text, so it joins the undo step of
        // the typing before it.
        connect(a, &QAction::triggered, this, [this, unit = c.unit] {
            const QString typed{QChar(unit)};
            const Selection now = m_model.selection();
            // Checked first so a unit that would pass the capacity is dropped and the text stays
            // as it was.
            if (!wouldPassCapacity(typed))
                replace(now.start, now.end, typed, true);
        });
    }
    return menu;
}

} // namespace vorlane
