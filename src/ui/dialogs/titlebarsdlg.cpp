/*
 * Lets the user pick lines from the titles of the desktop's windows, or from the labels inside one
 * window, and write them into the values. A TitleListModel built on a WindowLister supplies the
 * caption, rows, button text and the rules for enabling buttons; the dialog mirrors what it
 * reports. load opens the model and fills the list. "ラベル検出" switches views for the selected row,
 * and "記入" stores the chosen rows' text. Both writing and cancelling clear the model.
 */
#include "titlebarsdlg.h"

#include "dialogcontrols.h"
#include "guidialoghost.h"
#include "ui/desktop/atspilabels.h"
#include "ui/desktop/x11windows.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlane {

namespace {
// The default lister reads X11 windows and gets each window's labels through accessibleLabels.
std::unique_ptr<WindowLister> desktopLister()
{
    auto x11 = std::make_unique<X11WindowLister>();
    x11->labelsOf = accessibleLabels;
    return x11;
}
} // namespace

// m_model is built from *m_lister in the initializer list. It relies on m_lister being declared
// before m_model, so the lister exists when the model takes it.
CTitlebarsDlg::CTitlebarsDlg(TitlebarsValues &values, const DialogContext &context,
                             std::unique_ptr<WindowLister> lister)
    : ToolDialog(values, context.parent, context.viewSelection),
      m_v(values),
      m_lister(lister ? std::move(lister) : desktopLister()),
      m_model(*m_lister)
{
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("1030"));
    // Extended selection lets several rows be written at once.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setMinimumSize(420, 260);
    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    m_note->hide();
    auto button = [this](int id, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::number(id));
        // No button is auto-default; keyPressEvent swallows Enter, so Enter never presses a
        // button.
        b->setAutoDefault(false);
        return b;
    };
    m_selectAll = button(1054, QStringLiteral("すべて選択"));
    m_write = button(1055, QStringLiteral("記入"));
    m_detect = button(1056, QStringLiteral("ラベル検出"));
    auto *cancel = cancelButton(this);
    cancel->setAutoDefault(false);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {m_selectAll, m_write, m_detect, cancel})
        buttons->addWidget(b);
    buttons->addStretch();
    auto *row = new QHBoxLayout;
    row->addWidget(m_list, 1);
    row->addLayout(buttons);
    auto *top = new QVBoxLayout(this);
    top->addLayout(row);
    top->addWidget(m_note);

    connect(m_list, &QListWidget::itemSelectionChanged, this, &CTitlebarsDlg::updateButtons);
    connect(m_selectAll, &QPushButton::clicked, this, [this] {
        m_list->selectAll();
        updateButtons();
    });
    connect(m_detect, &QPushButton::clicked, this, [this] {
        const auto selected = m_list->selectionModel()->selectedRows();
        // The model gets -1 unless exactly one row is selected. fill then selects whichever row
        // toggleLabels returns.
        const int row = selected.size() == 1 ? selected.first().row() : -1;
        fill(m_model.toggleLabels(row));
    });
    connect(m_write, &QPushButton::clicked, this, &CTitlebarsDlg::write);
}

CTitlebarsDlg::~CTitlebarsDlg() = default;

void CTitlebarsDlg::load()
{
    m_model.open();
    fill(-1);
}

void CTitlebarsDlg::fill(int select)
{
    setWindowTitle(m_model.caption());
    m_detect->setText(m_model.detectButtonText());
    m_list->clear();
    m_list->addItems(m_model.rows());
    // A negative or out-of-range row leaves nothing selected.
    if (select >= 0 && select < m_list->count())
        m_list->item(select)->setSelected(true);
    QString note = m_model.unavailableReason();
    // When labels can't be read, this fixed message replaces the model's own reason.
    if (m_model.labelsUnavailable())
        note = QStringLiteral("このウィンドウのラベルは取得できません（アクセシビリティ機能 "
                              "AT-SPI が使えないか、そのアプリケーションが対応していません）。");
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
    updateButtons();
}

void CTitlebarsDlg::updateButtons()
{
    const int selected = int(m_list->selectionModel()->selectedRows().size());
    m_selectAll->setEnabled(m_list->count() > 0);
    // Detection also needs an empty unavailableReason, so it stays disabled whenever a note
    // explains why listing failed.
    m_detect->setEnabled(m_model.canDetect(selected) && m_model.unavailableReason().isEmpty());
    m_write->setEnabled(m_model.canWrite(selected));
}

void CTitlebarsDlg::write()
{
    QList<int> rows;
    for (const QModelIndex &i : m_list->selectionModel()->selectedRows())
        rows << i.row();
    // With nothing selected the dialog stays open.
    if (rows.isEmpty())
        return;
    m_v.text = m_model.writeText(rows);
    m_model.clear();
    // ToolDialog::accept still runs store and the values' validate before closing.
    ToolDialog::accept();
}

void CTitlebarsDlg::keyPressEvent(QKeyEvent *event)
{
    // Enter does not close the dialog: only "記入" writes.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    ToolDialog::keyPressEvent(event);
}

void CTitlebarsDlg::reject()
{
    // The model is cleared on cancel too, matching write.
    m_model.clear();
    ToolDialog::reject();
}

void registerTitlebarsDialog(DialogRegistry &registry)
{
    // Pairs TitlebarsValues with this dialog in the registry.
    registry.add<TitlebarsValues, CTitlebarsDlg>();
}

} // namespace vorlane
