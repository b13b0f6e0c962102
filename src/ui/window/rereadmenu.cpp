/*
 * Builds the File menu's submenu of re-read encodings and a flat status-bar button, and keeps both
 * in step with the latest load. The constructor makes one checkable, mutually exclusive action per
 * entry of rereadEncodings(), with the encoding stored as the action's int data. The actions and
 * the button all end in the one reread callback. After construction only noteLoad changes state:
 * it enables the submenu, checks the item for the reader, rewrites the prompt, and shows or hides
 * the offer.
 */
#include "rereadmenu.h"

#include "document/textfile.h"

#include <QActionGroup>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>

namespace vorlane {

namespace {

const QString kPrompt = QStringLiteral("ファイルを指定したエンコードで読み込み直す");

// Which item stands for a reader's label: a raw UTF-16 load is a UTF-16LE read.
std::optional<TextEncoding> itemOfReader(const QString &reader)
{
    for (const TextEncoding e : rereadEncodings()) {
        // A prefix match, so a reader label that starts with an item's label selects that item;
        // the first match in rereadEncodings() order wins.
        if (reader.startsWith(encodingLabel(e)))
            return e;
    }
    // No item matches, and noteLoad then leaves every item unchecked.
    return std::nullopt;
}

} // namespace

RereadMenu::RereadMenu(QMenu *fileMenu, QAction *after, QStatusBar *bar,
                       std::function<void(TextEncoding)> reread)
    : QObject(fileMenu), m_reread(std::move(reread))
{
    m_menu = new QMenu(title(), fileMenu);
    m_menu->setObjectName(QStringLiteral("rereadMenu"));
    m_menu->menuAction()->setStatusTip(kPrompt);
    auto *group = new QActionGroup(m_menu);
    for (const TextEncoding e : rereadEncodings()) {
        QAction *a = m_menu->addAction(encodingLabel(e));
        a->setObjectName(QStringLiteral("reread ") + encodingLabel(e));
        a->setStatusTip(QStringLiteral("%1 として読み込み直す").arg(encodingLabel(e)));
        a->setCheckable(true);
        a->setData(int(e));
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, e] { m_reread(e); });
    }
    // Insert after `after`: before the item that follows it.
    const QList<QAction *> items = fileMenu->actions();
    // indexOf gives -1 when `after` is not in the menu, so `at` becomes 0 and the submenu goes to
    // the top, as it does for a null `after`.
    const qsizetype at = after ? items.indexOf(after) + 1 : 0;
    // When `after` is the last item, `at` equals the size, and a null `before` makes insertMenu
    // append.
    QAction *before = at < items.size() ? items.at(at) : nullptr;
    fileMenu->insertMenu(before, m_menu);

    m_offer = new QPushButton(bar);
    m_offer->setObjectName(QStringLiteral("rereadOffer"));
    m_offer->setFlat(true);
    m_offer->setFocusPolicy(Qt::NoFocus);
    m_offer->hide();
    bar->addPermanentWidget(m_offer);
    // noteLoad clears m_offered whenever there is no offer, so a click then does nothing.
    connect(m_offer, &QPushButton::clicked, this, [this] {
        if (m_offered)
            m_reread(*m_offered);
    });
    // Starts in the no-file state: the submenu is disabled, nothing is checked and the button is
    // hidden.
    noteLoad(false, {}, std::nullopt);
}

QAction *RereadMenu::action(TextEncoding encoding) const
{
    for (QAction *a : m_menu->actions()) {
        if (a->data().toInt() == int(encoding))
            return a;
    }
    return nullptr;
}

void RereadMenu::noteLoad(bool hasFile, const QString &reader, std::optional<TextEncoding> offered)
{
    m_menu->setEnabled(hasFile);
    // With no file nothing is checked, whatever `reader` holds.
    const std::optional<TextEncoding> used = hasFile ? itemOfReader(reader) : std::nullopt;
    for (QAction *a : m_menu->actions())
        a->setChecked(used && a->data().toInt() == int(*used));
    m_menu->menuAction()->setStatusTip(
        hasFile && !reader.isEmpty()
            ? kPrompt + QStringLiteral("（前回の読み込み: %1）").arg(reader)
            : kPrompt);
    // An offer stands only while there is a file, and each load replaces the last one, so the
    // button names the latest offer.
    m_offered = hasFile ? offered : std::nullopt;
    if (m_offered) {
        // A button of its own rather than a passing message: it stays until it is used or the
        // next load, and takes nothing from the panes.
        m_offer->setText(
            QStringLiteral("文字化け? %1 で再読み込み").arg(encodingLabel(*m_offered)));
        m_offer->setToolTip(rereadHintText(*m_offered));
        m_offer->setStatusTip(rereadHintText(*m_offered));
        m_offer->show();
    } else {
        m_offer->hide();
    }
}

} // namespace vorlane
