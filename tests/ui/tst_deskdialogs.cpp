// The calendar, alarm and window-title dialogs on the offscreen platform.
#include "desk/alarm.h"
#include "desk/calendar.h"
#include "desk/windowtitles.h"
#include "ui/desktop/alarmtones.h"
#include "ui/dialogs/alarmdlg.h"
#include "ui/dialogs/calendardlg.h"
#include "ui/dialogs/guidialoghost.h"
#include "ui/dialogs/titlebarsdlg.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using namespace vorlane;

namespace {
// Looks up a dialog's child widget of type T by its numeric object name; yields null when none
// matches, and the callers dereference the result unchecked.
template <class T>
T *control(QWidget &d, int id)
{
    return d.findChild<T *>(QString::number(id));
}

struct FakeLister : WindowLister
{
    QString unavailableReason() const override { return {}; }
    std::vector<WindowText> topLevelWindows() override
    {
        return {{1, "zeta"}, {2, kNoTitle}, {3, "alpha\nbeta"}};
    }
    std::optional<std::vector<WindowText>> controlLabels(quint64) override { return std::nullopt; }
};
} // namespace

class TestDeskDialogs : public QObject
{
    Q_OBJECT
private slots:
    void calendarRefusesEarlyYears();
    void alarmLabelsAndStop();
    void titlesWriteChosenLines();
    void tones();
};

void TestDeskDialogs::calendarRefusesEarlyYears()
{
    CalendarValues v;
    v.era = 4;
    v.year = 31;
    v.month = 4;
    CCalendarDlg d(v, {});
    d.load();
    d.show();
    QCOMPARE(control<QComboBox>(d, 1047)->currentText(), QStringLiteral("平成"));
    QCOMPARE(control<QComboBox>(d, 1049)->currentText(), QStringLiteral("4"));
    QLineEdit *year = control<QLineEdit>(d, 1048);
    // With index 0 in combo 1047, year 1582 is refused: accept() keeps the dialog open and selects
    // the year text, while 1583 is then taken as that Gregorian year.
    control<QComboBox>(d, 1047)->setCurrentIndex(0);
    year->setText("1582");
    d.accept();
    QVERIFY(d.isVisible()); // kept open, the year selected for retyping
    QCOMPARE(year->selectedText(), QStringLiteral("1582"));
    year->setText("1583");
    // Month index 11 is stored as month 12, so the month combo's indices run one below the month.
    control<QComboBox>(d, 1049)->setCurrentIndex(11);
    d.accept();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(v.gregorianYear(), 1583);
    QCOMPARE(v.month, 12);
}

void TestDeskDialogs::alarmLabelsAndStop()
{
    AlarmValues v;
    v.minutes = 5;
    v.armed = true;
    CAlarmDlg d(v, {});
    d.load();
    d.show();
    QVERIFY(control<QPushButton>(d, 1102)->isVisible()); // "中断" while armed
    QCOMPARE(control<QLabel>(d, 1115)->text(), QStringLiteral("時間"));
    QCOMPARE(control<QLabel>(d, 1116)->text(), QStringLiteral("後に 常に手前に表示"));
    // Radio 1114 switches the labels from the duration wording to the clock-time wording, and spin
    // box 1107 then tops out at 59 while 1108 keeps the stored 5.
    control<QRadioButton>(d, 1114)->click();
    QCOMPARE(control<QLabel>(d, 1115)->text(), QStringLiteral("時"));
    QCOMPARE(control<QLabel>(d, 1116)->text(), QStringLiteral("に 常に手前に表示"));
    QCOMPARE(control<QSpinBox>(d, 1108)->value(), 5);
    QCOMPARE(control<QSpinBox>(d, 1107)->maximum(), 59);
    control<QPushButton>(d, 1094)->click(); // colour reset
    // Button 1102 shows only while the alarm is armed; clicking it accepts the dialog and sets
    // v.stop.
    control<QPushButton>(d, 1102)->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(v.stop);

    // A default AlarmValues is not armed, so the same button stays hidden.
    AlarmValues idle;
    CAlarmDlg d2(idle, {});
    d2.load();
    d2.show();
    QVERIFY(!control<QPushButton>(d2, 1102)->isVisible());
}

void TestDeskDialogs::titlesWriteChosenLines()
{
    TitlebarsValues v;
    CTitlebarsDlg d(v, {}, std::make_unique<FakeLister>());
    d.load();
    d.show();
    QListWidget *list = control<QListWidget>(d, 1030);
    // The titled windows come first in sorted order and the kNoTitle window is shown as "-" in the
    // last row.
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(0)->text(), QStringLiteral("alpha\nbeta"));
    QCOMPARE(list->item(2)->text(), QStringLiteral("-"));
    auto *write = control<QPushButton>(d, 1055);
    auto *detect = control<QPushButton>(d, 1056);
    // Write and detect start disabled; selecting one item enables both, and select-all leaves
    // write enabled but disables detect.
    QVERIFY(!write->isEnabled());
    QVERIFY(!detect->isEnabled());
    list->item(1)->setSelected(true);
    QVERIFY(write->isEnabled());
    QVERIFY(detect->isEnabled());
    control<QPushButton>(d, 1054)->click(); // select all
    QVERIFY(!detect->isEnabled());
    QTest::keyClick(list, Qt::Key_Return); // Enter does not close the dialog
    QVERIFY(d.isVisible());
    // Write accepts and joins the selected rows in list order, each ended by CRLF; the newline
    // inside "alpha\nbeta" is written as CRLF too.
    write->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(v.text, QStringLiteral("alpha\r\nbeta\r\nzeta\r\n-\r\n"));
}

void TestDeskDialogs::tones()
{
    // At 44100 Hz, 250 ms is 11025 samples and 350 ms is 15435, two bytes per sample.
    const QByteArray samples = toneSamples(44100, {{554, 250}, {440, 350}});
    QCOMPARE(samples.size(), (11025 + 15435) * 2);
    // The 554 Hz part crosses zero about 2 × 554 × 0.25 times.
    int crossings = 0;
    // Sample i read as a little-endian signed 16-bit value from its two bytes.
    auto at = [&samples](int i) {
        return qint16(quint8(samples[2 * i]) | (quint8(samples[2 * i + 1]) << 8));
    };
    // Sign changes counted over the first tone's samples only; 277 is expected, three off allowed
    // for the tone's edges.
    for (int i = 1; i < 11025; ++i)
        crossings += (at(i - 1) < 0) != (at(i) < 0);
    QVERIFY2(qAbs(crossings - 277) <= 3, qPrintable(QString::number(crossings)));
    QCOMPARE(at(0), qint16(0)); // faded in: no click
    // Through the sound server where one runs, else the desktop's bell; never blocking the window
    // for the tones' 600 ms.
    QElapsedTimer clock;
    clock.start();
    const AlarmSound heard = playAlarmTones();
    // The 300 ms bound is half the 600 ms the two tones last, and the result names which of the
    // two outputs was used.
    QVERIFY2(clock.elapsed() < 300, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(heard == AlarmSound::Tones || heard == AlarmSound::Bell);
}

QTEST_MAIN(TestDeskDialogs)
#include "tst_deskdialogs.moc"
