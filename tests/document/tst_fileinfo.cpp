// File information lines and the dialog flow that drops and copied file lists go through.
#include "core/numbertext.h"
#include "core/textmeasurer.h"
#include "document/fileinfo.h"
#include "document/filetools.h"
#include "support/viewfixture.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <ctime>
#include <utime.h>

using namespace vorlane;

using Fields = QHash<QString, QString>;

class TestFileInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void grouping_data();
    void grouping();
    void lines_data();
    void lines();
    void dialogFlow();
    void folderButtonOnlyForOneFolder();
    void dropPosition_data();
    void dropPosition();

private:
    // Holds the 1,234,567-byte file and the empty folder that every listing test reads; both are
    // made once in initTestCase.
    QTemporaryDir m_tmp;
    QString m_file, m_folder;
};

// Parses the time as local time and sets both the access and the modification time to it; a failed
// utime fails the current test.
static void setTime(const QString &path, const char *time)
{
    const qint64 t =
        QDateTime::fromString(QString::fromLatin1(time), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
            .toSecsSinceEpoch();
    utimbuf b{time_t(t), time_t(t)};
    QVERIFY(::utime(QFile::encodeName(path).constData(), &b) == 0);
}

void TestFileInfo::initTestCase()
{
    // The zone is set to UTC before any time is set, so the local times setTime parses match the
    // times the listing prints.
    qputenv("TZ", "UTC");
    tzset();
    m_file = m_tmp.filePath(QStringLiteral("report 1.txt"));
    QFile f(m_file);
    // resize alone gives the file its size without writing content.
    QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(1234567));
    f.close();
    setTime(m_file, "2021-04-01 09:08:07");
    m_folder = m_tmp.filePath(QStringLiteral("フォルダ"));
    QVERIFY(QDir().mkdir(m_folder));
    setTime(m_folder, "1999-12-31 23:59:00");
}

void TestFileInfo::grouping_data()
{
    // Groups of three digits from the right, up to the largest qint64, passed as unsigned.
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("three digits") << qint64(999) << "999";
    QTest::newRow("four digits") << qint64(1000) << "1,000";
    QTest::newRow("seven digits") << qint64(1234567) << "1,234,567";
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "9,223,372,036,854,775,807";
}

void TestFileInfo::grouping()
{
    QFETCH(qint64, n);
    QFETCH(QString, text);
    QCOMPARE(numberText(quint64(n)), text);
}

// clang-format off
void TestFileInfo::lines_data()
{
    // Each row sets dialog fields by name; {T} is replaced by the temporary folder's path, and
    // each \n by the CR LF that ends every listed line.
    QTest::addColumn<Fields>("options");
    QTest::addColumn<QString>("expected");

    QTest::newRow("names only, in the list's order") << Fields{} << "report 1.txt\nフォルダ\n";
    QTest::newRow("full paths") << Fields{{"fullPath", "1"}} << "{T}/report 1.txt\n{T}/フォルダ\n";
    // Fields are joined by two spaces: the time as yyyy/MM/dd HH:mm:ss, then the grouped size with
    // "bytes" for a file or <DIR> for a folder.
    QTest::newRow("time and size; a folder has <DIR>")
        << Fields{{"time", "1"}, {"size", "1"}}
        << "report 1.txt  2021/04/01 09:08:07  1,234,567 bytes\n"
           "フォルダ  1999/12/31 23:59:00  <DIR>\n";
    QTest::newRow("size alone") << Fields{{"size", "1"}}
                                << "report 1.txt  1,234,567 bytes\nフォルダ  <DIR>\n";
    QTest::newRow("short name keeps the path") << Fields{{"shortName", "1"}, {"fullPath", "1"}}
                                               << "{T}/report 1.txt\n{T}/フォルダ\n";
}
// clang-format on

void TestFileInfo::lines()
{
    QFETCH(Fields, options);
    QFETCH(QString, expected);
    // setField must accept every field name a row uses, or the row fails here.
    FileInfoValues dlg(FileInfoOptions(), false);
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        QVERIFY(dlg.setField(it.key(), it.value()));
    expected.replace(QStringLiteral("{T}"), m_tmp.path());
    expected.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QCOMPARE(fileInfoLines({m_file, m_folder}, dlg.options), expected);

    // Backslashes become slashes only in full paths with the option on.
    FileInfoOptions o;
    // Backslashes become slashes only when fullPath and slashes are both set; without fullPath the
    // name after the last slash keeps its backslash.
    o.fullPath = o.slashes = true;
    QCOMPARE(fileInfoLines({QStringLiteral("a\\b")}, o), QStringLiteral("a/b\r\n"));
    o.fullPath = false;
    QCOMPARE(fileInfoLines({QStringLiteral("/x/a\\b")}, o), QStringLiteral("a\\b\r\n"));
}

void TestFileInfo::dialogFlow()
{
    FileToolsState state;
    ScriptedDialogHost dialogs;
    FixedPitchMeasurer measurer;
    const auto search = immediateFolderSearch(measurer);

    // An empty list returns an empty string without opening any dialog.
    QCOMPARE(FileInfoText({}, state, dialogs, search, -2), QString());
    QVERIFY(dialogs.shown.isEmpty()); // an empty list shows nothing

    dialogs.cancelNext();
    QCOMPARE(FileInfoText({m_file}, state, dialogs, search, -2), QString());

    // The answered options are kept in state, and the same file given twice is listed twice.
    dialogs.answer({{"size", "1"}});
    QCOMPARE(FileInfoText({m_file, m_file}, state, dialogs, search, -2),
             QStringLiteral("report 1.txt  1,234,567 bytes\r\nreport 1.txt  1,234,567 bytes\r\n"));
    QVERIFY(state.fileInfo.size);

    // The kept options are offered again; a cancelled dialog keeps them as they were.
    FileToolsState before = state;
    QString seen;
    // Reads the kept size field that the dialog is opened with, then cancels.
    struct Peek : ScriptedDialogHost
    {
        QString *seen;
        bool run(DialogValues &v) override
        {
            *seen = v.field(QStringLiteral("size"));
            return false;
        }
    } peek;
    peek.seen = &seen;
    QCOMPARE(FileInfoText({m_file}, state, peek, search, -2), QString());
    QCOMPARE(seen, QStringLiteral("1"));
    QCOMPARE(state.fileInfo.size, before.fileInfo.size);
}

void TestFileInfo::folderButtonOnlyForOneFolder()
{
    FileToolsState state;
    ScriptedDialogHost dialogs;
    FixedPitchMeasurer measurer;
    const auto search = immediateFolderSearch(measurer);

    // Asking for the listing of two entries is refused, as the button is hidden.
    dialogs.answer({{"listFolder", "1"}});
    QCOMPARE(FileInfoText({m_folder, m_file}, state, dialogs, search, -2), QString());

    // One folder: the listing settings, then the listing.
    dialogs.answer({{"listFolder", "1"}});
    // The second answer goes to the folder listing dialog; the empty folder lists as one line, a
    // backslash and its name.
    dialogs.answer({{"onlyFolders", "0"}});
    QCOMPARE(FileInfoText({m_folder}, state, dialogs, search, -2),
             QStringLiteral("\\フォルダ\r\n"));
    QCOMPARE(dialogs.shown.last(), QStringLiteral("CFolderShowDlg"));

    // Cancelling the listing settings gives nothing.
    dialogs.answer({{"listFolder", "1"}});
    dialogs.cancelNext();
    QCOMPARE(FileInfoText({m_folder}, state, dialogs, search, -2), QString());
}

// The result is the start of the caret's line. Only CR LF ends a line, so a caret just after one
// (5) is its own line start, and a lone CR leaves 0.
void TestFileInfo::dropPosition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("position");
    QTest::newRow("first line") << "abc\r\ndef" << 2 << 0;
    QTest::newRow("second line") << "abc\r\ndef" << 7 << 5;
    QTest::newRow("just after a line break") << "abc\r\ndef" << 5 << 5;
    QTest::newRow("lone CR is not a line start") << "ab\rcd" << 4 << 0;
}

void TestFileInfo::dropPosition()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, position);
    QCOMPARE(dropInsertPosition(text, caret), position);
}

QTEST_GUILESS_MAIN(TestFileInfo)
#include "tst_fileinfo.moc"
