// The desk tools in the real window on the offscreen platform: the alarm's title, colour and
// dismissal, the options' tab stops, the calendar inserted through its dialog.
#include "core/clipboard.h"
#include "core/commandids.h"
#include "core/settingsstore.h"
#include "core/vorlaneview.h"
#include "desk/alarm.h"
#include "support/ui/windowfixture.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/installedfonts.h"
#include "ui/dialogs/guidialoghost.h"
#include "ui/dialogs/optiondlg.h"
#include "ui/dialogs/tooldialog.h"
#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/mainframe.h"

#include <QAbstractProxyModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>
#include <memory>

using namespace vorlane;

namespace {
// Adds the note editor's Base palette colour, which the alarm tests read as the note's background.
struct Window : WindowFixture
{
    QColor background() const { return frame->edit()->palette().color(QPalette::Base); }
};

// Looks up a tool dialog's child by numeric object name and asserts, in debug builds, that it
// exists.
template <class T>
T *control(ToolDialog &d, int id)
{
    auto *c = d.findChild<T *>(QString::number(id));
    Q_ASSERT(c);
    return c;
}
} // namespace

class TestDeskWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerFontSubstitutions(); }
    void alarm();
    void alarmRestoresTheNotesColoursAndFocus();
    void optionsRespaceTabs();
    void editorPickerListsProgramsAndFolders_data();
    void editorPickerListsProgramsAndFolders();
    void calendar();
};

void TestDeskWindow::alarm()
{
    Window w;
    const QString title = w.frame->windowTitle();
    // run opens the dialog for the command and hands it to the lambda; spin box 1109 gets 35 and
    // button 1, the OK button, accepts.
    QVERIFY(w.run(ID_ALARM, [](ToolDialog &d) {
        control<QSpinBox>(d, 1109)->setValue(35);
        control<QPushButton>(d, 1)->click();
    }));
    // While set, the window title gains a suffix after a space and the alarm command shows as
    // checked.
    QCOMPARE(w.frame->windowTitle(), title + " 00:00:3X");
    QVERIFY(w.frame->view().isChecked(ID_ALARM));

    // Firing restores the plain title, turns on always-on-top and paints the note in the alarm
    // colour (255, 99, 71) until a key or a click dismisses it.
    alarmFires(w.frame->view());
    QCOMPARE(w.frame->windowTitle(), title);
    QVERIFY(w.frame->view().isChecked(ID_ALWAYS_ON_TOP));
    QCOMPARE(w.background(), QColor(255, 99, 71));
    // A Right-arrow press in the editor dismisses the alarm colour, back to white.
    QTest::keyClick(w.frame->edit(), Qt::Key_Right);
    QCOMPARE(w.background(), QColor(Qt::white));

    // Dismissed by a click as well.
    alarmFires(w.frame->view());
    // A left click on the editor's viewport dismisses it the same way.
    QTest::mouseClick(w.frame->edit()->viewport(), Qt::LeftButton);
    QCOMPARE(w.background(), QColor(Qt::white));
}

void TestDeskWindow::alarmRestoresTheNotesColoursAndFocus()
{
    Window w;
    // A dark palette: the alarm colour gives way to the dark note again, with its light text.
    QPalette dark = w.frame->palette();
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    w.frame->setPalette(dark);
    // A line edit in the frame holds focus before the alarm fires, so the test can see firing move
    // focus to the note.
    QLineEdit elsewhere(w.frame.get());
    elsewhere.setFocus();
    // Accepted with the dialog's shown values.
    QVERIFY(w.run(ID_ALARM, [](ToolDialog &d) { control<QPushButton>(d, 1)->click(); }));
    alarmFires(w.frame->view());
    QCOMPARE(w.background(), QColor(255, 99, 71));
    // Text that reads on the alarm colour.
    QCOMPARE(w.frame->edit()->palette().color(QPalette::Text), QColor(Qt::black));
    // Raised with the keys in the note.
    QCOMPARE(w.frame->focusWidget(), w.frame->edit());

    // Focus leaves the note again, and a click on the other widget dismisses the alarm: the dark
    // base and light text return and focus goes back to the note.
    elsewhere.setFocus();
    QTest::mouseClick(&elsewhere, Qt::LeftButton);
    QCOMPARE(w.background(), QColor(30, 30, 30));
    QCOMPARE(w.frame->edit()->palette().color(QPalette::Text), QColor(230, 230, 230));
    QCOMPARE(w.frame->focusWidget(), w.frame->edit());
}

void TestDeskWindow::optionsRespaceTabs()
{
    Window w;
    // The tab distance before the change, which at 8 columns is expected to scale to 12.
    const qreal before = w.frame->edit()->tabStopDistance();
    QVERIFY(w.run(ID_OPTIONS, [](ToolDialog &d) {
        QVERIFY(control<QRadioButton>(d, 1020)->isChecked());
        // Checkbox 1097 and 1132 are coupled: checking 1097 disables 1132, unchecking enables it
        // again.
        control<QCheckBox>(d, 1097)->setChecked(true);
        QVERIFY(!control<QCheckBox>(d, 1132)->isEnabled());
        control<QCheckBox>(d, 1097)->setChecked(false);
        QVERIFY(control<QCheckBox>(d, 1132)->isEnabled());
        control<QPushButton>(d, 1150)->click(); // the viewer's default second face
        // Shown as the font chooser lists it (IPA明朝 rather than IPAMincho in Japanese).
        QCOMPARE(control<QLineEdit>(d, 1144)->text(),
                 installedFamily(installedLetterShapeDefault(2).face));
        // Radio 1021 sets a 12-column tab stop, as the stored tabStop of 12 shows, in place of the
        // checked 1020.
        control<QRadioButton>(d, 1021)->click();
        control<QPushButton>(d, 1)->click();
    }));
    // Tab distance scales with the column count: for example 64 px at 8 columns becomes 96 px at
    // 12.
    QCOMPARE(w.frame->edit()->tabStopDistance(), before / 8 * 12);
    QCOMPARE(w.store.readInt(kOptions, "tabStop", 0), 12);
    // Accepting the options writes no wndWidth key.
    QVERIFY(!w.store.contains(kOptions, "wndWidth"));
    // Both sides go through installedFamily, so a localised and an untranslated name of the same
    // face compare equal.
    QCOMPARE(installedFamily(w.store.readString(kOptions, "letterShapeFont2", {})),
             installedFamily(installedLetterShapeDefault(2).face));
}

// Each row gives a folder, a name the editor picker must list there and an optional name it must
// not; the rows depend on the host's /usr and /etc layout.
void TestDeskWindow::editorPickerListsProgramsAndFolders_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("notListed");
    QTest::newRow("programs") << "/usr/bin"
                              << "env" << QString();
    QTest::newRow("folders") << "/usr"
                             << "bin" << QString();
    QTest::newRow("no plain files") << "/etc"
                                    << "ssl"
                                    << "passwd";
}

void TestDeskWindow::editorPickerListsProgramsAndFolders()
{
    QFETCH(QString, folder);
    QFETCH(QString, listed);
    QFETCH(QString, notListed);
    // The picker is a file dialog whose proxy model decides which entries appear: programs and
    // folders, but not plain files such as /etc/passwd.
    const auto picker = editorPicker(nullptr, folder);
    picker->show();
    auto *model = picker->findChild<QFileSystemModel *>();
    QVERIFY(model);
    // The names the dialog shows.
    QAbstractProxyModel *shown = picker->proxyModel();
    QVERIFY(shown);
    auto names = [&] {
        QStringList n;
        // The folder's source index is mapped into the proxy first, so only the entries the proxy
        // lets through are counted.
        const QModelIndex parent = shown->mapFromSource(model->index(folder));
        for (int i = 0; i < shown->rowCount(parent); ++i)
            n << shown->index(i, 0, parent).data().toString();
        return n;
    };
    // QFileSystemModel fills in asynchronously, so the listing is polled for up to 10 s.
    QTRY_VERIFY_WITH_TIMEOUT(names().contains(listed), 10000);
    // The negative check runs only after the positive one passed, so by then the folder has been
    // loaded.
    if (!notListed.isEmpty())
        QVERIFY(!names().contains(notListed));
}

void TestDeskWindow::calendar()
{
    Window w;
    // Empty selection with the caret past "a\r\n"; the calendar lands between the two lines, as
    // the start and end checks show.
    w.frame->surface().load("a\r\nb");
    w.frame->surface().setSelection(4, 4);
    QVERIFY(w.run(ID_INSERT_CALENDAR, [](ToolDialog &d) {
        // Era index 2, year 1 and month index 6 give July 1912, the first Taishō year, as the
        // inserted heading line shows.
        control<QComboBox>(d, 1047)->setCurrentIndex(2);
        control<QLineEdit>(d, 1048)->setText("1");
        control<QComboBox>(d, 1049)->setCurrentIndex(6);
        control<QPushButton>(d, 1)->click();
    }));
    QVERIFY(w.frame->surface().text().startsWith("a\r\n1912年  7月 大正元年 壬子\r\n"));
    QVERIFY(w.frame->surface().text().endsWith("\r\nb"));
}

QTEST_MAIN(TestDeskWindow)
#include "tst_deskwindow.moc"
