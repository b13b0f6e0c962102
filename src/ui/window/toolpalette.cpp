/*
 * The tool palette: a search field feeding a ToolSearch, a list of reused items, and a no-match
 * label, shown over the note. open builds the rows and their items once, then on each opening
 * refreshes labels and enabled flags, reloads the recent names and filters with an empty query.
 * filter takes every item out of the list and puts back the ones found, so the items outlive each
 * filtering. The event filter on the field turns keys into moveCurrent, runCurrent and dismiss,
 * and the one on the note re-places the panel on resize.
 */
#include "toolpalette.h"

#include "core/commandtable.h"
#include "core/settingsstore.h"

#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vorlane {

namespace {

constexpr int kVisibleRows = 14;

enum Column { LabelColumn, KeyColumn, NameColumn };

// The search field: what the input method is still composing counts as typed, so kana being
// entered already narrows the list (そーと finds ソート before it is converted).
class SearchField : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
    std::function<void(const QString &)> queryChanged;

protected:
    // The preedit is read before the base handler takes the event, then inserted at the cursor, so
    // the query reads as the text would once converted. queryChanged must be set before any input
    // comes, since calling an empty std::function throws.
    void inputMethodEvent(QInputMethodEvent *e) override
    {
        const QString preedit = e->preeditString();
        QLineEdit::inputMethodEvent(e);
        QString query = text();
        query.insert(cursorPosition(), preedit);
        queryChanged(query);
    }
};

} // namespace

ToolPalette::ToolPalette(QWidget *note, SettingsStore &store, Commands commands, int self)
    : QFrame(note->parentWidget()),
      m_note(note),
      m_store(store),
      m_commands(std::move(commands)),
      m_self(self)
{
    setObjectName(QStringLiteral("ToolPalette"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    auto *field = new SearchField(this);
    field->queryChanged = [this](const QString &q) { filter(q); };
    m_field = field;
    m_field->setObjectName(QStringLiteral("search"));
    m_field->setPlaceholderText(QStringLiteral("ツール名・読み・キー・ID で検索"));
    m_field->installEventFilter(this);
    // textEdited covers typing and pasting, and the input-method path covers composing; both end
    // in filter.
    connect(m_field, &QLineEdit::textEdited, this, &ToolPalette::filter);
    m_note->installEventFilter(this);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("tools"));
    m_list->setColumnCount(3);
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    // The list never takes the focus, so keys stay in the field, whose event filter drives the
    // list.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_list, &QTreeWidget::itemActivated, this, [this] { runCurrent(); });

    m_noMatch = new QLabel(QStringLiteral("一致するツールはありません"), this);
    m_noMatch->setObjectName(QStringLiteral("noMatch"));
    m_noMatch->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_noMatch->setForegroundRole(QPalette::PlaceholderText);
    m_noMatch->setMargin(6);
    m_noMatch->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(m_field);
    layout->addWidget(m_list);
    layout->addWidget(m_noMatch);
    hide();
}

// The items are taken out of the list first so that the tree does not delete them; m_items then
// deletes each one once.
ToolPalette::~ToolPalette()
{
    while (m_list->topLevelItemCount() > 0)
        m_list->takeTopLevelItem(m_list->topLevelItemCount() - 1);
    qDeleteAll(m_items);
}

QString ToolPalette::recentKey()
{
    return QStringLiteral("paletteRecent");
}

void ToolPalette::open()
{
    // The rows are folded and their items made once; each opening only asks which may run now.
    if (!m_search) {
        // Built lazily on the first open: m_search stays null until then, and filter and
        // runCurrent need it.
        m_search = std::make_unique<ToolSearch>(menuToolRows(m_self));
        const QBrush grey = palette().brush(QPalette::Disabled, QPalette::Text);
        // Room below the baseline, so that the identifiers' underscores show in every face.
        const QSize rowSize(0, m_list->fontMetrics().lineSpacing() + 4);
        // m_items[i] stands for m_search->rows()[i]; filter and runCurrent rely on the two indices
        // matching.
        m_items.reserve(m_search->rows().size());
        for (const ToolRow &r : m_search->rows()) {
            auto *item = new QTreeWidgetItem({r.label, r.keyText, r.name});
            item->setForeground(NameColumn, grey);
            item->setSizeHint(LabelColumn, rowSize);
            m_items.push_back(item);
        }
        m_list->addTopLevelItems({m_items.begin(), m_items.end()});
        for (int c : {KeyColumn, NameColumn})
            m_list->resizeColumnToContents(c);
        m_list->header()->setStretchLastSection(false);
        // The label column gets the width left after the key and name columns fit their contents.
        m_list->header()->setSectionResizeMode(LabelColumn, QHeaderView::Stretch);
    }
    for (size_t i = 0; i < m_items.size(); ++i) {
        const int id = m_search->rows()[i].id;
        // Only a menu item's text changes; a command only keys reach keeps the label it has.
        if (m_commands.itemText && findCommand(id) && findCommand(id)->inMenu()) {
            const QString text = m_commands.itemText(id);
            if (const QString label = menuLabel(text);
                !text.isEmpty() && label != m_search->rows()[i].label) {
                m_search->setLabel(int(i), label);
                m_items[i]->setText(LabelColumn, label);
            }
        }
        const bool enabled = m_commands.canRun(id);
        // A row that cannot run gets no flags: it is still listed, but it can be neither selected
        // nor run.
        m_items[i]->setFlags(enabled ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
    }
    // Stored as one comma-joined string; empty pieces are dropped, so an unset key gives an empty
    // list.
    m_recent = m_store.readString(kOptions, recentKey(), {}).split(u',', Qt::SkipEmptyParts);
    m_field->clear();
    // clear() does not emit textEdited, so the list is filtered here explicitly.
    filter({});
    place();
    show();
    raise();
    m_field->setFocus(Qt::ShortcutFocusReason);
}

void ToolPalette::place()
{
    const QRect area(m_note->mapTo(parentWidget(), QPoint(0, 0)), m_note->size());
    // Two thirds of the note's width, at least 640, but capped 16 below the full width. A
    // 1200-wide note gives min(1184, max(640, 800)) = 800; a 600-wide note gives min(584, 640) =
    // 584.
    const int width = std::min(area.width() - 16, std::max(640, area.width() * 2 / 3));
    // With no rows shown the hint is not positive, so 20 stands in for a row.
    const int rowHeight = m_list->sizeHintForRow(0) > 0 ? m_list->sizeHintForRow(0) : 20;
    // The field plus kVisibleRows rows and 16 of margins, never taller than the note less 16.
    const int height = m_field->sizeHint().height() + rowHeight * kVisibleRows + 16;
    setGeometry(area.left() + (area.width() - width) / 2, area.top() + 8, width,
                std::min(height, area.height() - 16));
}

void ToolPalette::dismiss()
{
    // Already hidden: it returns without moving the focus, so a queued dismiss that comes after
    // Escape does nothing.
    if (!isVisible())
        return;
    hide();
    m_note->setFocus(Qt::OtherFocusReason);
}

void ToolPalette::filter(const QString &query)
{
    const std::vector<int> found = m_search->find(query, m_recent);
    // Updates are paused while the items go out and come back, so the list repaints once.
    m_list->setUpdatesEnabled(false);
    // takeTopLevelItem removes an item without deleting it; the items stay with m_items.
    while (m_list->topLevelItemCount() > 0)
        m_list->takeTopLevelItem(m_list->topLevelItemCount() - 1);
    QList<QTreeWidgetItem *> shown;
    shown.reserve(qsizetype(found.size()));
    for (int row : found)
        shown << m_items[size_t(row)];
    m_list->addTopLevelItems(shown);
    // Cleared first, so a row is current only when an enabled one is found below.
    m_list->setCurrentItem(nullptr);
    // A line that says nothing matched, rather than an empty list that looks like a fault.
    m_list->setVisible(!shown.isEmpty());
    m_noMatch->setVisible(shown.isEmpty());
    // The first row that may run is the one Enter runs.
    for (QTreeWidgetItem *item : std::as_const(shown)) {
        if (item->flags() & Qt::ItemIsEnabled) {
            m_list->setCurrentItem(item);
            break;
        }
    }
    m_list->setUpdatesEnabled(true);
    if (m_list->currentItem())
        m_list->scrollToItem(m_list->currentItem());
    else
        m_list->scrollToTop();
}

void ToolPalette::moveCurrent(int steps)
{
    const int count = m_list->topLevelItemCount();
    // -1 when no row is current: a step down lands on the first enabled row, and a step up finds
    // nothing and changes nothing.
    int at = m_list->currentItem() ? m_list->indexOfTopLevelItem(m_list->currentItem()) : -1;
    const int step = steps < 0 ? -1 : 1;
    // Disabled rows are passed over: they are listed to be seen, not run.
    for (int left = std::abs(steps); left > 0;) {
        int next = at + step;
        while (next >= 0 && next < count
               && !(m_list->topLevelItem(next)->flags() & Qt::ItemIsEnabled))
            next += step;
        // Running off either end stops the move at the last enabled row reached, so PageDown near
        // the bottom stops on the final enabled row.
        if (next < 0 || next >= count)
            break;
        at = next;
        --left;
    }
    if (at >= 0) {
        m_list->setCurrentItem(m_list->topLevelItem(at));
        m_list->scrollToItem(m_list->currentItem());
    }
}

void ToolPalette::runCurrent()
{
    QTreeWidgetItem *item = m_list->currentItem();
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return;
    // Found by pointer because the shown order is filtered; the index into m_items is the row's
    // index in m_search.
    const int row = int(std::find(m_items.begin(), m_items.end(), item) - m_items.begin());
    const ToolRow &tool = m_search->rows()[size_t(row)];
    // Dismissed first, so the focus is back on the note before the command runs.
    dismiss();
    m_recent = withRecent(m_recent, tool.name);
    // Written back at once, as the comma-joined string that open reads.
    m_store.writeString(kOptions, recentKey(), m_recent.join(u','));
    // After the key that chose it is done, as a menu item runs after its menu closed.
    QMetaObject::invokeMethod(
        this, [run = m_commands.run, id = tool.id] { run(id); }, Qt::QueuedConnection);
}

QStringList ToolPalette::shownNames() const
{
    QStringList names;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        names << m_list->topLevelItem(i)->text(NameColumn);
    return names;
}

QString ToolPalette::currentName() const
{
    return m_list->currentItem() ? m_list->currentItem()->text(NameColumn) : QString();
}

bool ToolPalette::eventFilter(QObject *watched, QEvent *event)
{
    // The note is watched only to re-place the panel while it is visible.
    if (watched == m_note && event->type() == QEvent::Resize && isVisible())
        place();
    if (watched != m_field)
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // No key of the window fires while the search field has the focus.
        event->accept();
        return true;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is dropped, so only Ctrl and Shift decide the Ctrl+Shift+P check.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        switch (key->key()) {
        case Qt::Key_Escape:
            dismiss();
            return true;
        case Qt::Key_P:
            // Ctrl+Shift+P closes the panel; any other P falls through to the field as text.
            if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
                dismiss();
                return true;
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            runCurrent();
            return true;
        case Qt::Key_Up:
            moveCurrent(-1);
            return true;
        case Qt::Key_Down:
            moveCurrent(1);
            return true;
        case Qt::Key_PageUp:
            // A page is one row fewer than the visible rows: with 14 rows a page moves 13 enabled
            // rows.
            moveCurrent(-(kVisibleRows - 1));
            return true;
        case Qt::Key_PageDown:
            moveCurrent(kVisibleRows - 1);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Tab and Backtab are swallowed, so the focus cannot leave the field by keys.
            return true;
        default:
            break;
        }
        break;
    }
    case QEvent::FocusOut: {
        // A click elsewhere in the window closes it; the window losing the focus does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QMetaObject::invokeMethod(this, &ToolPalette::dismiss, Qt::QueuedConnection);
        break;
    }
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace vorlane
