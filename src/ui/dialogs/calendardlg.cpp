/*
 * Edits the month calendar's era, year and month held in CalendarValues. load puts the era and
 * month into combo boxes by index and the year into a four-digit, digits-only field. store writes
 * them back, and it returns false, leaving the dialog open, when setField rejects the year text or
 * when the resulting Gregorian year is 1582 or earlier.
 */
#include "calendardlg.h"

#include "desk/calendar.h"
#include "dialogcontrols.h"
#include "guidialoghost.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

namespace vorlane {

CCalendarDlg::CCalendarDlg(CalendarValues &values, const DialogContext &context)
    : ToolDialog(values, context.parent, context.viewSelection), m_v(values)
{
    setWindowTitle(QStringLiteral("月カレンダー記入"));
    m_era = new QComboBox(this);
    m_era->setObjectName(QStringLiteral("1047"));
    // The era's combo index is the stored era value, so the items must stay in eraNames' order.
    m_era->addItems(CalendarValues::eraNames());
    m_year = numberedEdit(this, 1048, true);
    m_year->setMaxLength(4);
    m_year->setAlignment(Qt::AlignRight);
    m_month = new QComboBox(this);
    m_month->setObjectName(QStringLiteral("1049"));
    // Item i holds month i + 1, so load subtracts one and store adds one: month 12 is index 11.
    for (int m = 1; m <= 12; ++m)
        m_month->addItem(QString::number(m));

    auto *grid = new QGridLayout;
    grid->addWidget(m_era, 0, 0);
    grid->addWidget(m_year, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("年"), this), 0, 2);
    grid->addWidget(m_month, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("月"), this), 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("（西暦1583年～）"), this), 1, 1, 1, 4);
    auto *top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(buttonRow(this, ClosingButtons::RunCancel).layout);
}

void CCalendarDlg::load()
{
    m_era->setCurrentIndex(m_v.era);
    m_year->setText(QString::number(m_v.year));
    m_month->setCurrentIndex(m_v.month - 1);
}

bool CCalendarDlg::store()
{
    const int era = m_era->currentIndex();
    const int month = m_month->currentIndex() + 1;
    if (!m_v.setField(QStringLiteral("year"), m_year->text())) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("1 から 9999 までの整数を入力してください。"));
        m_year->setFocus();
        m_year->selectAll();
        return false;
    }
    // These are written only after setField accepts the year and before gregorianYear, which reads
    // them. A too-early year therefore still leaves them stored.
    m_v.era = era;
    m_v.month = month;
    if (m_v.gregorianYear() <= 1582) {
        // No message: the year field takes the focus with its text selected.
        m_year->setFocus();
        m_year->selectAll();
        return false;
    }
    return true;
}

void registerCalendarDialog(DialogRegistry &registry)
{
    registry.add<CalendarValues, CCalendarDlg>();
}

} // namespace vorlane
