/*
 * Builds the alarm settings dialog over an AlarmValues record: load copies the record into the
 * controls and store copies them back. In between, the colour is held in m_colour, so the colour
 * picker and reset change the record only on store. The mode radio buttons relabel the time units,
 * and the stop button, shown only for an armed alarm, closes the dialog with stop set.
 * registerAlarmDialog makes the dialog available to the registry for AlarmValues.
 */
#include "alarmdlg.h"

#include "core/viewsettings.h"
#include "desk/alarm.h"
#include "dialogcontrols.h"
#include "guidialoghost.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vorlane {

namespace {
QColor toColor(int c)
{
    return QColor(colourRed(c), colourGreen(c), colourBlue(c));
}
// Packs red into the low byte, then green and blue: red 255, green 128, blue 0 give 0x0080FF,
// which is 33023.
int fromColor(const QColor &c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}
} // namespace

CAlarmDlg::CAlarmDlg(AlarmValues &values, const DialogContext &context)
    : ToolDialog(values, context.parent, context.viewSelection), m_v(values)
{
    setWindowTitle(QStringLiteral("アラーム時間設定"));
    auto *timeRow = new QHBoxLayout;
    const char *units[3] = {nullptr, "分", "秒"};
    for (int i = 0; i < 3; ++i) {
        m_fields[i] = new QSpinBox(this);
        m_fields[i]->setObjectName(QString::number(1107 + i));
        m_fields[i]->setRange(0, 59);
        m_fields[i]->setAlignment(Qt::AlignRight);
        timeRow->addWidget(m_fields[i]);
        // The first unit's text depends on the mode, so it gets its own label, which modeChanged
        // fills; the minute and second labels are fixed.
        if (i == 0) {
            m_unitLabel = new QLabel(this);
            m_unitLabel->setObjectName(QStringLiteral("1115"));
            timeRow->addWidget(m_unitLabel);
        } else {
            timeRow->addWidget(new QLabel(QString::fromUtf8(units[i]), this));
        }
    }
    m_afterLabel = new QLabel(this);
    m_afterLabel->setObjectName(QStringLiteral("1116"));
    timeRow->addWidget(m_afterLabel);
    timeRow->addStretch();

    m_mode = new QButtonGroup(this);
    auto *modeRow = new QHBoxLayout;
    m_mode->addButton(numberedRadio(this, 1113, QStringLiteral("待ち時間を指定")), 0);
    m_mode->addButton(numberedRadio(this, 1114, QStringLiteral("予約時刻を指定")), 1);
    modeRow->addWidget(m_mode->button(0));
    modeRow->addWidget(m_mode->button(1));
    modeRow->addStretch();

    m_beep = numberedCheck(this, 1117, QStringLiteral("ビープ音を鳴らす"));
    m_swatch = new QLabel(this);
    m_swatch->setObjectName(QStringLiteral("1080"));
    m_swatch->setFixedSize(48, 20);
    m_swatch->setAutoFillBackground(true);
    m_swatch->setFrameShape(QFrame::Box);
    auto *adjust = new QPushButton(QStringLiteral("色調整"), this);
    adjust->setObjectName(QStringLiteral("1095"));
    auto *reset = new QPushButton(QStringLiteral("色リセット"), this);
    reset->setObjectName(QStringLiteral("1094"));
    for (QPushButton *b : {adjust, reset})
        b->setAutoDefault(false);
    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(new QLabel(QStringLiteral("一時背景色"), this));
    colourRow->addWidget(m_swatch);
    colourRow->addWidget(adjust);
    colourRow->addWidget(reset);
    colourRow->addStretch();

    m_stop = new QPushButton(QStringLiteral("中断"), this);
    m_stop->setObjectName(QStringLiteral("1102"));
    m_stop->setAutoDefault(false);
    // Stays hidden until load shows it for an armed alarm.
    m_stop->hide();
    auto *buttons = buttonRow(this, ClosingButtons::RunCancel, {.leading = {m_stop}}).layout;

    auto *top = new QVBoxLayout(this);
    top->addLayout(timeRow);
    top->addLayout(modeRow);
    top->addWidget(m_beep);
    top->addLayout(colourRow);
    top->addLayout(buttons);

    connect(m_mode, &QButtonGroup::idClicked, this, [this] { modeChanged(); });
    connect(adjust, &QPushButton::clicked, this, [this] {
        // The picker starts at the held colour; a cancelled picker returns an invalid colour and
        // changes nothing.
        const QColor c = QColorDialog::getColor(toColor(m_colour), this);
        if (c.isValid()) {
            m_colour = fromColor(c);
            showColour();
        }
    });
    connect(reset, &QPushButton::clicked, this, [this] {
        m_colour = kDefaultAlarmColour;
        showColour();
    });
    connect(m_stop, &QPushButton::clicked, this, [this] {
        // store clears stop, so this path sets it and closes through QDialog's own accept.
        m_v.stop = true;
        QDialog::accept();
    });
}

void CAlarmDlg::modeChanged()
{
    const bool clockTime = m_mode->checkedId() == 1;
    m_unitLabel->setText(clockTime ? QStringLiteral("時") : QStringLiteral("時間"));
    m_afterLabel->setText(clockTime ? QStringLiteral("に 常に手前に表示")
                                    : QStringLiteral("後に 常に手前に表示"));
}

void CAlarmDlg::showColour()
{
    QPalette p = m_swatch->palette();
    p.setColor(QPalette::Window, toColor(m_colour));
    m_swatch->setPalette(p);
}

void CAlarmDlg::load()
{
    m_fields[0]->setValue(m_v.hours);
    m_fields[1]->setValue(m_v.minutes);
    m_fields[2]->setValue(m_v.seconds);
    // Any mode other than 1 reads as the wait-time mode.
    m_mode->button(m_v.mode == 1 ? 1 : 0)->setChecked(true);
    m_beep->setChecked(m_v.beep);
    m_colour = m_v.colour;
    m_stop->setVisible(m_v.armed);
    // Checking a button from code does not emit idClicked, so the labels are refreshed by hand.
    modeChanged();
    showColour();
}

bool CAlarmDlg::store()
{
    m_v.hours = m_fields[0]->value();
    m_v.minutes = m_fields[1]->value();
    m_v.seconds = m_fields[2]->value();
    m_v.mode = m_mode->checkedId() == 1 ? 1 : 0;
    m_v.beep = m_beep->isChecked();
    m_v.colour = m_colour;
    // Storing clears any stop request left in the record.
    m_v.stop = false;
    return true;
}

void registerAlarmDialog(DialogRegistry &registry)
{
    registry.add<AlarmValues, CAlarmDlg>();
}

} // namespace vorlane
