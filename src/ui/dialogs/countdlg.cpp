/*
 * Shows fifteen read-only counts from CountDlgValues in three boxes, closed by a single back
 * button. The constructor builds one label pair per row from countRowLabels, and load sets the
 * caption and fills the value labels from countRowTexts in the same row order.
 */
#include "countdlg.h"

#include "dialogcontrols.h"
#include "guidialoghost.h"
#include "inspect/countdetail.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace vorlane {

CCountDlg::CCountDlg(CountDlgValues &values, QWidget *parent)
    : ToolDialog(values, parent, {}), m_v(values)
{
    setWindowTitle(countCaption(false));
    const QStringList labels = countRowLabels();
    auto *top = new QVBoxLayout(this);
    // Rows 1 to 5 count characters, 6 to 13 the units that are not counted, 14 and 15 lines.
    const int groups[][2] = {{0, 5}, {5, 13}, {13, 15}};
    for (const auto &g : groups) {
        auto *box = new QGroupBox(this);
        auto *grid = new QGridLayout(box);
        for (int row = g[0]; row < g[1]; ++row) {
            auto *value = new QLabel(box);
            value->setObjectName(QString::number(1000 + row));
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Sized for "99,999 *".
            value->setMinimumWidth(
                value->fontMetrics().horizontalAdvance(QStringLiteral("99,999 *")) + 8);
            grid->addWidget(new QLabel(labels[row], box), row - g[0], 0);
            grid->addWidget(value, row - g[0], 1);
            m_values << value;
        }
        top->addWidget(box);
    }
    top->addLayout(buttonRow(this, ClosingButtons::Back).layout);
}

void CCountDlg::load()
{
    setWindowTitle(m_v.caption());
    const QStringList rows = countRowTexts(m_v.counts);
    // m_values was filled in row order, so rows[i] goes to label i, and rows needs at least
    // fifteen entries.
    for (int i = 0; i < m_values.size(); ++i)
        m_values[i]->setText(rows[i]);
}

void registerCountDialog(DialogRegistry &registry)
{
    registry.add<CountDlgValues, CCountDlg>();
}

} // namespace vorlane
