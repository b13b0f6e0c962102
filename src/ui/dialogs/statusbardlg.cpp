/*
 * Edits the status-bar settings: the two whole-text counts, decimal code display, the column unit
 * and whether column numbers start at 0. The constructor builds the widgets and wires two reset
 * buttons to the actual counts held in StatusBarValues. load copies the values into the widgets
 * and store copies them back. eventFilter, installed on every child by ToolDialog::showEvent, lets
 * arrow and page keys move focus between fields.
 */
#include "statusbardlg.h"

#include "dialogcontrols.h"
#include "display/statusbarsettings.h"
#include "guidialoghost.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace vorlane {

CStatusBarDlg::CStatusBarDlg(StatusBarValues &values, const DialogContext &context)
    : ToolDialog(values, context.parent, context.viewSelection), m_v(values)
{
    setWindowTitle(QStringLiteral("ステータスバー設定"));
    auto *grid = new QGridLayout;
    m_total = new QLineEdit(this);
    m_total->setObjectName(QStringLiteral("1127"));
    m_total->setAlignment(Qt::AlignRight);
    // The total field takes only digits, including none at all. The half field gets no validator
    // because its text may end in ".5".
    m_total->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), m_total));
    m_half = new QLineEdit(this);
    m_half->setObjectName(QStringLiteral("1128"));
    m_half->setAlignment(Qt::AlignRight);
    auto *resetTotal = new QPushButton(QStringLiteral(" ﾘｾｯﾄ"), this);
    resetTotal->setObjectName(QStringLiteral("1149"));
    auto *resetHalf = new QPushButton(QStringLiteral(" ﾘｾｯﾄ"), this);
    resetHalf->setObjectName(QStringLiteral("1150"));
    grid->addWidget(new QLabel(QStringLiteral("現時点の全体文字数の表示"), this), 0, 0);
    grid->addWidget(m_total, 0, 1);
    grid->addWidget(resetTotal, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("現時点の全体文字数（括弧内）の表示"), this), 1, 0);
    grid->addWidget(m_half, 1, 1);
    grid->addWidget(resetHalf, 1, 2);

    m_decimal = new QCheckBox(QStringLiteral("10進数で文字コードを表示する"), this);
    m_decimal->setObjectName(QStringLiteral("1129"));

    auto *columns = new QGroupBox(QStringLiteral("列の表示"), this);
    auto *colLayout = new QVBoxLayout(columns);
    m_unit = new QButtonGroup(this);
    // Each radio's object name is its id string, and its button-group id (0, 1, 2) follows array
    // order; columnUnit stores that group id.
    const struct
    {
        const char *id;
        const char *text;
    } radios[] = {{"1057", "半角文字の横幅で表現する"},
                  {"1021", "文字の個数で表現する"},
                  {"1022", "内部データの16bitを単位として表現する（メモ帳と同様）"}};
    int n = 0;
    for (const auto &r : radios) {
        auto *b = new QRadioButton(QString::fromUtf8(r.text), columns);
        b->setObjectName(QString::fromLatin1(r.id));
        m_unit->addButton(b, n++);
        colLayout->addWidget(b);
    }
    m_baseZero = new QCheckBox(QStringLiteral("列番号の開始を0にする"), columns);
    m_baseZero->setObjectName(QStringLiteral("1058"));
    colLayout->addWidget(m_baseZero);

    QHBoxLayout *buttons = buttonRow(this, ClosingButtons::OkCancel).layout;

    auto *top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addWidget(m_decimal);
    top->addWidget(columns);
    top->addLayout(buttons);

    // Resetting the total also writes the actual count into m_v.total at once. Resetting the half
    // count only changes the field; store writes both fields later.
    connect(resetTotal, &QPushButton::clicked, this, [this] {
        m_v.total = m_v.actualTotal;
        m_total->setText(QString::number(m_v.total));
    });
    connect(resetHalf, &QPushButton::clicked, this, [this] {
        // For example, actualHalfTotal 12 with actualHalfFlag set shows "12.5".
        m_half->setText(QString::number(m_v.actualHalfTotal)
                        + (m_v.actualHalfFlag ? QStringLiteral(".5") : QString()));
    });
}

void CStatusBarDlg::load()
{
    m_total->setText(m_v.field(QStringLiteral("total")));
    m_half->setText(m_v.halfText());
    m_decimal->setChecked(m_v.decimal);
    // A columnUnit with no matching button leaves every radio unchecked.
    if (QAbstractButton *b = m_unit->button(m_v.columnUnit))
        b->setChecked(true);
    m_baseZero->setChecked(m_v.baseZero);
    // Focus is deferred to the event loop so that it lands after the dialog is shown; secondFocus
    // chooses the half field over the total.
    QTimer::singleShot(0, this, [this] { (m_v.secondFocus ? m_half : m_total)->setFocus(); });
}

bool CStatusBarDlg::store()
{
    m_v.setField(QStringLiteral("total"), m_total->text());
    m_v.setField(QStringLiteral("halfTotal"), m_half->text());
    m_v.decimal = m_decimal->isChecked();
    // checkedId() is -1 when no radio is checked, so std::max stores unit 0 then.
    m_v.columnUnit = std::max(0, m_unit->checkedId());
    m_v.baseZero = m_baseZero->isChecked();
    return true;
}

// PageUp and PageDown always move focus back or forward. Up and Down do the same everywhere except
// on radio buttons, where they keep their usual movement between radios. Every other event goes on
// to ToolDialog's filter for its right-click and line-edit handling.
bool CStatusBarDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool inRadios = qobject_cast<QRadioButton *>(watched) != nullptr;
        if (key == Qt::Key_PageUp || (key == Qt::Key_Up && !inRadios)) {
            focusNextPrevChild(false);
            return true;
        }
        if (key == Qt::Key_PageDown || (key == Qt::Key_Down && !inRadios)) {
            focusNextPrevChild(true);
            return true;
        }
    }
    return ToolDialog::eventFilter(watched, event);
}

void registerStatusBarDialog(DialogRegistry &registry)
{
    // Ties StatusBarValues to this dialog in the registry.
    registry.add<StatusBarValues, CStatusBarDlg>();
}

} // namespace vorlane
