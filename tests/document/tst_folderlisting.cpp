// Folder listings on a fixture tree: layouts, filters, ranges, alignment, stop and the limit.
#include "core/textmeasurer.h"
#include "document/filetools.h"
#include "document/folderlister.h"
#include "document/foldersearchthread.h"
#include "document/foldershowvalues.h"
#include "support/viewfixture.h"

#include <QDateTime>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <ctime>
#include <utime.h>

using namespace vorlane;

using Fields = QHash<QString, QString>;

// initTestCase builds one fixture tree that the listing rows share. Tests that need other shapes,
// such as many files, odd names or wide names, make their own temporary folder.
class TestFolderListing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void listing_data();
    void listing();
    void stopKeepsWhatWasGathered();
    void stopFromAnotherThread();
    void workerThreadHandsOverTheListing();
    void tooManyFilesEndsWithMessage();
    void lineBreaksInNamesStayVisible();
    void wideNamesAlignByColumns();
    void rangeTime_data();
    void rangeTime();
    void rangeSize_data();
    void rangeSize();
    void subfolderPattern_data();
    void subfolderPattern();
    void dialogBuildsRequest();

private:
    // The fixture lives under m_tmp, which removes it when the test object goes. m_root is its
    // "root" subfolder, so the listings start with the name root.
    QTemporaryDir m_tmp;
    QString m_root;
    void makeFile(const QString &rel, qint64 size, const char *time);
};

// The text is read as local time. Because initTestCase sets TZ to UTC first, these seconds match
// the times the listing prints.
static qint64 localSeconds(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        .toSecsSinceEpoch();
}

// Access and modification times are set to the same second. A failed QVERIFY here is recorded and
// returns from this helper only.
static void setTime(const QString &path, const char *time)
{
    const qint64 t = localSeconds(time);
    utimbuf b{time_t(t), time_t(t)};
    QVERIFY(::utime(QFile::encodeName(path).constData(), &b) == 0);
}

// resize gives a file of exactly size zero bytes. The time is set only after close, so the write
// and close cannot move the modification time afterwards.
void TestFolderListing::makeFile(const QString &rel, qint64 size, const char *time)
{
    const QString path = m_root + u'/' + rel;
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.resize(size));
    f.close();
    setTime(path, time);
}

void TestFolderListing::initTestCase()
{
    // The zone must be fixed before any time is set or parsed, so that the expected dates in the
    // rows hold on any machine.
    qputenv("TZ", "UTC");
    tzset();
    m_root = m_tmp.filePath(QStringLiteral("root"));
    makeFile(QStringLiteral("a.txt"), 10, "2021-03-31 12:00:00");
    makeFile(QStringLiteral("B.log"), 1234567, "2021-04-01 00:00:00");
    makeFile(QStringLiteral("c.TXT"), 0, "2022-01-01 08:30:05");
    makeFile(QStringLiteral("bin/x.txt"), 5, "2020-01-01 00:00:00");
    makeFile(QStringLiteral("Obj/y.txt"), 5, "2020-01-01 00:00:00");
    makeFile(QStringLiteral("deep/mid/leaf/z.txt"), 2000, "2023-06-15 10:00:00");
    makeFile(QStringLiteral("src/main.cpp"), 300, "2023-01-01 00:00:00");
    makeFile(QStringLiteral("src/readme.txt"), 40, "2019-05-05 05:05:05");
    // empty and empty/sub hold no files. They show up only when onlyFolders is turned off.
    QDir().mkpath(m_root + QStringLiteral("/empty/sub"));
    // A link back to the root: listed, never entered.
    QVERIFY(QFile::link(m_root, m_root + QStringLiteral("/loop")));
    // Folder times are set last, after every file and the link exist, because adding entries
    // changes a folder's modification time. The empty string stands for root itself.
    for (const char *d : {"", "/bin", "/Obj", "/deep", "/deep/mid", "/deep/mid/leaf", "/src",
                          "/empty", "/empty/sub"})
        setTime(m_root + QString::fromLatin1(d), "2024-02-29 23:59:59");
}

// clang-format off
void TestFolderListing::listing_data()
{
    // The expected trees list files before subfolders and sort names without regard to case: B.log
    // falls between a.txt and c.TXT, and Obj between loop and src.
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<int>("guide");
    QTest::addColumn<QString>("expected");
    using F = Fields;

    QTest::newRow("tree, every folder") << F{{"onlyFolders", "0"}} << -2 << QStringLiteral(R"(\root
    a.txt
    B.log
    c.TXT
    \bin
        x.txt
    \deep
        \mid
            \leaf
                z.txt
    \empty
        \sub
    \loop
    \Obj
        y.txt
    \src
        main.cpp
        readme.txt
)");
    // By default, folders with no files anywhere below them are dropped: empty, empty/sub and the
    // loop link.
    QTest::newRow("tree, only folders with files") << F{} << -2 << QStringLiteral(R"(\root
    a.txt
    B.log
    c.TXT
    \bin
        x.txt
    \deep
        \mid
            \leaf
                z.txt
    \Obj
        y.txt
    \src
        main.cpp
        readme.txt
)");
    // With full paths and the default of only folders with files, no folder lines are written at
    // all, only file paths.
    QTest::newRow("full paths, only folders: files alone") << F{{"fullPaths", "1"}} << -2
                                                           << QStringLiteral(R"({R}/a.txt
{R}/B.log
{R}/c.TXT
{R}/bin/x.txt
{R}/deep/mid/leaf/z.txt
{R}/Obj/y.txt
{R}/src/main.cpp
{R}/src/readme.txt
)");
    // With onlyFolders off, every folder keeps its line even when no file under it matches *.cpp.
    QTest::newRow("full paths with folder lines")
        << F{{"fullPaths", "1"}, {"onlyFolders", "0"}, {"pattern", "*.cpp"}} << -2
        << QStringLiteral(R"({R}
{R}/bin
{R}/deep
{R}/deep/mid
{R}/deep/mid/leaf
{R}/empty
{R}/empty/sub
{R}/loop
{R}/Obj
{R}/src
{R}/src/main.cpp
)");
    // The skip entries are trimmed and matched without regard to case, so " OBJ " skips Obj, and
    // the empty entry after the last semicolon skips nothing.
    QTest::newRow("pattern without regard to case, skip list with blanks")
        << F{{"pattern", "*.txt"}, {"skip", " bin ; OBJ ;"}} << -2 << QStringLiteral(R"(\root
    a.txt
    c.TXT
    \deep
        \mid
            \leaf
                z.txt
    \src
        readme.txt
)");
    // ?.* takes a one-character stem with any extension. Folders not skipped here, empty and loop,
    // are dropped because they hold no files.
    QTest::newRow("question mark and empty pattern")
        << F{{"pattern", "?.*"}, {"skip", "deep;src;bin;obj"}} << -2 << QStringLiteral(R"(\root
    a.txt
    B.log
    c.TXT
)");
    // With onlyFolders off, bin and Obj still get lines although the empty pattern leaves them no
    // files.
    QTest::newRow("empty pattern lists no files")
        << F{{"pattern", ""}, {"onlyFolders", "0"}, {"skip", "deep;src;empty;loop"}} << -2
        << QStringLiteral(R"(\root
    \bin
    \Obj
)");
    // Names aligned at the next multiple of four columns plus two, then two blanks.
    QTest::newRow("times and sizes without guide line")
        << F{{"showTime", "1"}, {"showSize", "1"}, {"skip", "deep;src;empty;loop;obj"}} << -2
        << QStringLiteral(R"(\root       2024/02/29 23:59:59  <DIR>
    a.txt       2021/03/31 12:00:00  10 bytes
    B.log       2021/04/01 00:00:00  1,234,567 bytes
    c.TXT       2022/01/01 08:30:05  0 bytes
    \bin    2024/02/29 23:59:59  <DIR>
        x.txt       2020/01/01 00:00:00  5 bytes
)");
    // The guide column places the size at column 16. For example, "\root" is 5 columns plus 11
    // blanks, "    a.txt" is 9 plus 7, and "        x.txt" is 13 plus 3. In the row above, without
    // a guide, 9 columns round up to 12, plus 2, plus two blanks, giving 16.
    QTest::newRow("sizes at the guide column")
        << F{{"showSize", "1"}, {"skip", "deep;src;empty;loop;obj"}} << 16
        << QStringLiteral(R"(\root           <DIR>
    a.txt       10 bytes
    B.log       1,234,567 bytes
    c.TXT       0 bytes
    \bin        <DIR>
        x.txt   5 bytes
)");
    // slashes switches the folder mark to "/". a.txt, from the day before, drops out, and so do
    // bin, Obj and readme.txt with their older files. The names still carry the padding of the
    // alignment rule, for example a 9-column line padded to 14, but no separator blanks.
    QTest::newRow("date range from 2021.4.1, slashes")
        << F{{"dateRange", "1"}, {"dateFrom", "2021.4.1"}, {"slashes", "1"}} << -2
        << QStringLiteral(R"(/root
    B.log     
    c.TXT     
    /deep
        /mid
            /leaf
                z.txt     
    /src
        main.cpp  
)");
    // The end date covers all of 2023/1/1, so main.cpp at midnight stays while z.txt goes. "1,000"
    // reads as 1, as the rangeSize rows show, so only the 0-byte c.TXT is dropped by size.
    QTest::newRow("date range to, size range from 1,000")
        << F{{"dateRange", "1"}, {"dateTo", "2023/1/1"}, {"sizeRange", "1"},
             {"sizeFrom", "1,000"}, {"showSize", "1"}} << -2 << QStringLiteral(R"(\root       <DIR>
    a.txt       10 bytes
    B.log       1,234,567 bytes
    \bin    <DIR>
        x.txt       5 bytes
    \Obj    <DIR>
        y.txt       5 bytes
    \src    <DIR>
        main.cpp    300 bytes
        readme.txt      40 bytes
)");
    // Files of 10, 5, 5 and 40 bytes fall within 1 to 100. The 300-byte, 2000-byte, 0-byte and
    // 1,234,567-byte files are left out.
    QTest::newRow("size range 1 to 100") << F{{"sizeRange", "1"}, {"sizeFrom", "1"},
                                              {"sizeTo", "100"}} << -2
                                         << QStringLiteral(R"(\root
    a.txt     
    \bin
        x.txt     
    \Obj
        y.txt     
    \src
        readme.txt    
)");
    // The typed folder "root/s*" becomes the subfolder pattern \s*, as in subfolderPattern, so
    // only src is listed under root.
    QTest::newRow("subfolder pattern") << F{{"folder", "root/s*"}, {"onlyFolders", "0"}} << -2
                                       << QStringLiteral(R"(\root
    \src
        main.cpp
        readme.txt
)");
}
// clang-format on

void TestFolderListing::listing()
{
    QFETCH(Fields, fields);
    QFETCH(int, guide);
    QFETCH(QString, expected);

    FolderShowValues dlg(m_root, FolderShowSettings());
    // An unknown field or a value the dialog rejects fails the row, with the field name as the
    // message.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        QVERIFY2(dlg.setField(it.key(), it.value()), qPrintable(it.key()));
    FixedPitchMeasurer measurer;
    const FolderListing listing = listFolderTree(dlg.request(guide), measurer);
    QVERIFY(!listing.stopped);
    // {R} in the expected text stands for the fixture root path. The raw strings use LF while the
    // listing breaks lines with CR LF, so both are rewritten before the compare.
    expected.replace(QStringLiteral("{R}"), m_root);
    expected.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QCOMPARE(listing.text, expected);
}

// The scripted host answers dialogs in the order they appear: the file dialog gets listFolder, and
// the folder dialog gets onlyFolders off.
void TestFolderListing::stopKeepsWhatWasGathered()
{
    FileToolsState state;
    ScriptedDialogHost dialogs;
    dialogs.answer({{"listFolder", "1"}});
    dialogs.answer({{"onlyFolders", "0"}});
    FixedPitchMeasurer measurer;
    // Stopping inside onFolder for deep still writes deep's own line. Nothing below it or after it
    // is walked, and the listing ends with the stop message line.
    const auto stopAtDeep = [&](const FolderSearchRequest &request) {
        FolderLister lister(request);
        lister.onFolder = [&](const QString &path) {
            if (path.endsWith(QStringLiteral("/deep")))
                lister.stop();
        };
        lister.run();
        return lister.finish(measurer);
    };
    const QString text = FileInfoText({m_root}, state, dialogs, stopAtDeep, -2);
    // Both dialogs must have appeared, in this order, for FileInfoText to reach the listing.
    QCOMPARE(dialogs.shown, (QStringList{"CFileDlg", "CFolderShowDlg"}));
    QCOMPARE(text, QStringLiteral("\\root\r\n    a.txt\r\n    B.log\r\n    c.TXT\r\n    \\bin\r\n"
                                  "        x.txt\r\n    \\deep\r\n中断しました。\r\n"));
    QVERIFY(!state.folderShow.onlyFolders); // kept for the next listing
}

// stop is called before the thread even starts. The run that follows still sees the stop and
// gathers only the root line, so the stop request must survive into run.
void TestFolderListing::stopFromAnotherThread()
{
    FolderSearchRequest request;
    request.root = m_root;
    FolderLister lister(request);
    QThread *worker = QThread::create([&] { lister.run(); });
    lister.stop();
    worker->start();
    QVERIFY(worker->wait(10000));
    delete worker;
    // finish runs only after wait returns, so the worker no longer touches the lister it shares
    // with this thread.
    const FolderListing listing = lister.finish(FixedPitchMeasurer());
    QVERIFY(listing.stopped);
    QCOMPARE(listing.text, QStringLiteral("\\root\r\n"));
}

// The plain listFolderTree result is the reference that the threaded search must reproduce
// exactly.
void TestFolderListing::workerThreadHandsOverTheListing()
{
    FolderSearchRequest request;
    request.root = m_root;
    FixedPitchMeasurer measurer;
    const QString expected = listFolderTree(request, measurer).text;

    FolderSearchThread search(request);
    QSignalSpy done(&search, &FolderSearchThread::finished);
    search.start();
    QVERIFY(done.wait(10000));
    QVERIFY(!search.isRunning());
    const FolderListing listing = search.finish(measurer);
    QVERIFY(!listing.stopped);
    QCOMPARE(listing.text, expected);

    // Stopped at once: what was gathered is the start of the full listing.
    FolderSearchThread stopped(request);
    QSignalSpy stoppedDone(&stopped, &FolderSearchThread::finished);
    stopped.start();
    // stop right after start can land at any point of the walk. The check only needs the stopped
    // flag and a prefix of the full listing.
    stopped.stop();
    QVERIFY(stoppedDone.wait(10000));
    const FolderListing part = stopped.finish(measurer);
    QVERIFY(part.stopped);
    QVERIFY(expected.startsWith(part.text));
}

void TestFolderListing::tooManyFilesEndsWithMessage()
{
    QTemporaryDir dir;
    const QString longName(200, u'n');
    // 5200 empty files, each with a name over 200 characters long, where the zero-padded number
    // keeps them in numeric order.
    for (int i = 0; i < 5200; ++i) {
        QFile f(dir.filePath(QStringLiteral("%1%2").arg(i, 5, 10, QChar(u'0')).arg(longName)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    FolderSearchRequest request;
    request.root = dir.path();
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("zzz/deeper")));
    FolderLister lister(request);
    QStringList walked;
    lister.onFolder = [&walked](const QString &path) { walked << QFileInfo(path).fileName(); };
    lister.run();
    const QString text = lister.finish(FixedPitchMeasurer()).text;
    QVERIFY(text.endsWith(QStringLiteral("nn\r\nファイルが多過ぎます。\r\n")));
    // The listing ends within a band around that size: at most 13 characters over it and at most
    // 300 under it, which is about one long name line.
    QVERIFY(text.size() < 0xFFFE7 + 13);
    QVERIFY(text.size() > 0xFFFE7 - 300);
    // The files already fill the listing: the walk does not go on into the subfolders.
    QCOMPARE(walked, QStringList{QFileInfo(dir.path()).fileName()});
}

// A name holding CR or LF stays on one line, its breaks shown as symbols.
void TestFolderListing::lineBreaksInNamesStayVisible()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("f\nold")));
    QFile f(dir.filePath(QStringLiteral("f\nold/a\rb\r\nc.txt")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    FolderSearchRequest request;
    request.root = dir.path();
    const QStringList tree =
        listFolderTree(request, FixedPitchMeasurer()).text.split(QStringLiteral("\r\n"));
    // mid(1) drops the root line, and the last empty entry comes from the final CR LF. U+240A and
    // U+240D are the Unicode symbols for LF and CR.
    QCOMPARE(tree.mid(1),
             (QStringList{QStringLiteral("    \\f\u240Aold"),
                          QStringLiteral("        a\u240Db\u240D\u240Ac.txt"), QString()}));
    request.fullPaths = true;
    request.onlyFolders = false;
    const QStringList paths =
        listFolderTree(request, FixedPitchMeasurer()).text.split(QStringLiteral("\r\n"));
    // The four entries are the root path, the folder, the file and the empty piece after the last
    // break.
    QCOMPARE(paths.size(), 4);
    QVERIFY(paths[2].endsWith(QStringLiteral("/f\u240Aold/a\u240Db\u240D\u240Ac.txt")));
}

void TestFolderListing::wideNamesAlignByColumns()
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("日本語.txt")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    FolderSearchRequest request;
    request.root = dir.path();
    request.showSize = true;
    request.guideColumn = 20;
    const QStringList lines =
        listFolderTree(request, FixedPitchMeasurer()).text.split(QStringLiteral("\r\n"));
    // The size lands at column 20 only if each of the three CJK characters counts two columns: 4 +
    // 6 + 4 = 14 columns of name, plus 6 blanks. Counting characters would give 17.
    QCOMPARE(lines.value(1), QStringLiteral("    日本語.txt      0 bytes"));
}

// clang-format off
void TestFolderListing::rangeTime_data()
{
    // upper picks the end of a range: missing time parts become the last second of the given unit
    // instead of zero. For example, "2021.4.1" gives 00:00:00 or 23:59:59.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("expected"); // empty: the end is not set

    QTest::newRow("dots, from") << "2021.4.1" << false << "2021-04-01 00:00:00";
    QTest::newRow("dots, to") << "2021.4.1" << true << "2021-04-01 23:59:59";
    QTest::newRow("every separator") << " 2021-04-01 12:34:56 " << false << "2021-04-01 12:34:56";
    // "+" and a run of blanks both act as separators. With only the hour given, the upper end
    // fills minutes and seconds with 59.
    QTest::newRow("double blank and plus") << "2021+4  1 7" << true << "2021-04-01 07:59:59";
    QTest::newRow("hour and minute") << "2021/4/1 7:05" << true << "2021-04-01 07:05:59";
    QTest::newRow("separator right after the day keeps defaults")
        << "2021/4/1//9" << true << "2021-04-01 23:59:59";
    // A start on or before 1970-01-01 sets no limit. An end before 1970 is raised to the end of
    // 1970-01-02, and years past 2100 are lowered to 2100-01-01.
    QTest::newRow("from before 1970-01-02: no limit") << "1969/12/31" << false << "";
    QTest::newRow("from on 1970-01-01: no limit") << "1970/1/1" << false << "";
    QTest::newRow("from on 1970-01-02") << "1970/1/2" << false << "1970-01-02 00:00:00";
    QTest::newRow("to before 1970 becomes 1970-01-02") << "1969/12/31" << true
                                                       << "1970-01-02 23:59:59";
    QTest::newRow("year past 2100") << "2500/1/1" << true << "2100-01-01 23:59:59";
    QTest::newRow("year too short") << "21/4/1" << false << "";
    QTest::newRow("month missing") << "2021//1" << false << "";
    QTest::newRow("day missing") << "2021/4" << false << "";
    QTest::newRow("month 13") << "2021/13/1" << false << "";
    QTest::newRow("hour 24") << "2021/1/1 24" << false << "";
    // Out-of-range days are not rejected: April 31 rolls over to May 1, while month 13 and hour 24
    // give no value.
    QTest::newRow("day 31 of April runs into May") << "2021/4/31" << false << "2021-05-01 00:00:00";
    QTest::newRow("digits end at a letter") << "2021/4x/1y" << false << "2021-04-01 00:00:00";
}
// clang-format on

void TestFolderListing::rangeTime()
{
    QFETCH(QString, text);
    QFETCH(bool, upper);
    QFETCH(QString, expected);
    const std::optional<qint64> t = parseRangeTime(text, upper);
    if (expected.isEmpty()) {
        QVERIFY(!t);
        return;
    }
    QVERIFY(t);
    // The expected value goes through localSeconds, so it depends on the UTC zone set in
    // initTestCase.
    QCOMPARE(*t, localSeconds(qPrintable(expected)));
}

void TestFolderListing::rangeSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected"); // -1: not set

    // Digits are read only up to the comma, so "1,000" is 1.
    QTest::newRow("grouped digits read up to the comma") << "1,000" << qint64(1);
    QTest::newRow("blanks around") << "  42 " << qint64(42);
    QTest::newRow("negative") << "-5" << qint64(-1);
    QTest::newRow("letters") << "k10" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
    QTest::newRow("largest") << "9223372036854775807" << std::numeric_limits<qint64>::max();
    // One past the largest qint64 gives no value rather than a wrapped number.
    QTest::newRow("overflow") << "9223372036854775808" << qint64(-1);
}

void TestFolderListing::rangeSize()
{
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    // -1 stands for no value. No row expects a real -1, because negative input is refused.
    QCOMPARE(parseRangeSize(text).value_or(-1), expected);
}

// clang-format off
void TestFolderListing::subfolderPattern_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    // A pattern comes out only when the typed text is the folder name, one slash or backslash, and
    // one wildcard name with no further separator. The result always uses a backslash.
    QTest::newRow("unchanged") << "root" << "";
    QTest::newRow("slash") << "root/s*" << "\\s*";
    QTest::newRow("backslash") << "root\\?rc" << "\\?rc";
    QTest::newRow("no wildcard") << "root/src" << "";
    QTest::newRow("two levels") << "root/a/*" << "";
    QTest::newRow("another name") << "other/*" << "";
}
// clang-format on

void TestFolderListing::subfolderPattern()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(subfolderPatternFrom(typed, QStringLiteral("root")), expected);
}

void TestFolderListing::dialogBuildsRequest()
{
    FolderShowSettings kept;
    kept.dateFrom = QStringLiteral("2021/1/1"); // typed earlier, but the range is off
    kept.sizeRange = true;
    kept.sizeTo = QStringLiteral("x");
    // The folder field shows the last name of the path, ignoring a trailing slash. For "/" it
    // shows "/" itself.
    FolderShowValues dlg(QStringLiteral("/home/u/notes/"), kept);
    QCOMPARE(dlg.field(QStringLiteral("folder")), QStringLiteral("notes"));
    QCOMPARE(FolderShowValues(QStringLiteral("/"), kept).field(QStringLiteral("folder")),
             QStringLiteral("/"));
    const FolderSearchRequest r = dlg.request(72);
    // A typed dateFrom counts only while the date range is on. sizeRange is on, but "x" parses to
    // no sizeTo, and no sizeFrom was typed.
    QVERIFY(!r.timeFrom && !r.sizeFrom && !r.sizeTo);
    QCOMPARE(r.guideColumn, 72);
    QCOMPARE(r.filePattern, QStringLiteral("*.*"));
    QVERIFY(r.onlyFolders);
    // Flag fields accept only the values they know, and unknown field names are refused.
    QVERIFY(!dlg.setField(QStringLiteral("showTime"), QStringLiteral("maybe")));
    QVERIFY(!dlg.setField(QStringLiteral("nosuch"), QStringLiteral("1")));
}

QTEST_GUILESS_MAIN(TestFolderListing)
#include "tst_folderlisting.moc"
