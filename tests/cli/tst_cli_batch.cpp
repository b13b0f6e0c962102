// A run over many files never harms one: what is not text, cannot be read without loss, cannot be
// written back as it was, or is not a regular file is left byte for byte and named with the
// reason; the rest keep their own encoding and line breaks.
#include "support/clirun.h"
#include "support/testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vorlane;

namespace {

// Upper case: changes every note with a lower-case letter in it.
const QByteArray kUpper = "ID_EDIT_SELECT_ALL\nID_TO_UPPER\n";

struct stat statOf(const QString &path)
{
    struct stat st
    {
    };
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

QByteArray png()
{
    // A one-pixel picture.
    return QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000001000000010806000000"
                               "1f15c4890000000a49444154789c63000100000500010d0a2db40000"
                               "000049454e44ae426082");
}

} // namespace

class TestCliBatch : public QObject
{
    Q_OBJECT
private slots:
    void eachFile_data();
    void eachFile();
    void unchangedFileIsNotTouched();
    void readOnlyOnlyWhenAsked();
    void twoNamesOfOneFileRunOnce();
    void namesThatAreNotText();
    void namesAfterTheEndOfOptions();
    void outputFolderLinkIsNotFollowed();
    void mixedFolderIsQuick();
};

// One file a run: what becomes of it, and what standard error says. An empty `after` means the
// file must stay byte for byte as it was.
void TestCliBatch::eachFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QFile elf(QStringLiteral("/usr/bin/true"));
    QVERIFY(elf.open(QIODevice::ReadOnly));
    QTest::newRow("a program") << elf.readAll() << QByteArray() << 4 << "not text";
    QTest::newRow("a PNG picture") << png() << QByteArray() << 4 << "not text";
    QTest::newRow("an invalid byte after the sample") << QByteArray(1200, 'a') + "\xE9" + "b\n"
                                                      << QByteArray() << 4 << "not valid UTF-8";
    QTest::newRow("mixed line breaks")
        << QByteArray("a\r\nb\nc\n") << QByteArray() << 4 << "byte for byte";
    QTest::newRow("a control character") << QByteArray("a\x01"
                                                       "b\n")
                                         << QByteArray() << 4 << "not text";
    QTest::newRow("Shift_JIS stays Shift_JIS")
        << QByteArray("\x82\xA0 a\n") << QByteArray("\x82\xA0 A\n") << 0 << "";
    QTest::newRow("UTF-16LE with its mark") << QByteArray("\xFF\xFE"
                                                          "a\0\r\0\n\0",
                                                          8)
                                            << QByteArray("\xFF\xFE"
                                                          "A\0\r\0\n\0",
                                                          8)
                                            << 0 << "";
    QTest::newRow("UTF-8 with its mark, LF") << QByteArray("\xEF\xBB\xBF"
                                                           "a\nb\n")
                                             << QByteArray("\xEF\xBB\xBF"
                                                           "A\nB\n")
                                             << 0 << "";
}

void TestCliBatch::eachFile()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString recipe = writeFileBytes(dir.filePath("r.vrecipe"), kUpper);
    const QString file = writeFileBytes(dir.filePath("f"), before);
    const CliRun run = runCli({"--recipe", recipe, "--in-place", file});
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(readFileBytes(file), after.isEmpty() ? before : after);
    if (!message.isEmpty()) {
        QVERIFY2(run.err.contains(file.toUtf8() + ": skipped: "), run.err.constData());
        QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
    }
}

// A file the recipe does not change keeps its inode and its time; in an output folder it is
// copied as it was.
void TestCliBatch::unchangedFileIsNotTouched()
{
    QTemporaryDir dir;
    const QString recipe = writeFileBytes(dir.filePath("r.vrecipe"), kUpper);
    const QString file = writeFileBytes(dir.filePath("f.txt"), "ABC\r\n");
    const struct timespec old[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), old, 0), 0);
    const struct stat before = statOf(file);
    QCOMPARE(runCli({"--recipe", recipe, "--in-place", file}).exitCode, 0);
    const struct stat after = statOf(file);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    QVERIFY(QDir(dir.path()).mkdir("out"));
    QCOMPARE(runCli({"--recipe", recipe, "--out-dir", dir.filePath("out"), file}).exitCode, 0);
    QCOMPARE(readFileBytes(dir.filePath("out/f.txt")), QByteArray("ABC\r\n"));
}

// A read-only file is left alone unless the run is told to write it; then its mode and owner
// stay.
void TestCliBatch::readOnlyOnlyWhenAsked()
{
    QTemporaryDir dir;
    const QString recipe = writeFileBytes(dir.filePath("r.vrecipe"), kUpper);
    const QString file = writeFileBytes(dir.filePath("ro.txt"), "abc\n");
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0444), 0);
    const CliRun refused = runCli({"--recipe", recipe, "--in-place", file});
    QCOMPARE(refused.exitCode, 4);
    QVERIFY2(refused.err.contains("read-only"), refused.err.constData());
    QCOMPARE(readFileBytes(file), QByteArray("abc\n"));
    const CliRun asked = runCli({"--recipe", recipe, "--write-read-only", "--in-place", file});
    QCOMPARE(asked.exitCode, 0);
    QCOMPARE(readFileBytes(file), QByteArray("ABC\n"));
    QCOMPARE(statOf(file).st_mode & 07777, mode_t(0444));
    // The single-note save follows the same rule.
    const CliRun save = runCli({"--in", file, "--save", file, "ID_TO_LOWER"});
    QCOMPARE(save.exitCode, 2);
    QVERIFY2(save.err.contains("read-only"), save.err.constData());
}

// Hard links, or one path written twice, name one file: the recipe runs on it once.
void TestCliBatch::twoNamesOfOneFileRunOnce()
{
    QTemporaryDir dir;
    const QString recipe = writeFileBytes(dir.filePath("r.vrecipe"), "ID_QUOTE_LINES\n");
    const QString h1 = writeFileBytes(dir.filePath("h1.txt"), "a\r\n");
    const QString h2 = dir.filePath("h2.txt");
    QCOMPARE(::link(QFile::encodeName(h1).constData(), QFile::encodeName(h2).constData()), 0);
    QDir::setCurrent(dir.path());
    const CliRun run = runCli({"--recipe", recipe, "--in-place", h1, h2, "h1.txt"});
    QCOMPARE(run.exitCode, 4);
    QCOMPARE(readFileBytes(h1), QByteArray("> a\r\n"));
    QVERIFY2(run.err.contains(h2.toUtf8() + ": skipped: the same file as"), run.err.constData());
    QVERIFY2(run.err.contains("h1.txt: skipped: the same file as"), run.err.constData());
}

// Names are passed to the file system as the bytes they were given: two names that are not
// UTF-8 are two files.
void TestCliBatch::namesThatAreNotText()
{
    QTemporaryDir dir;
    writeFileBytes(dir.filePath("r.vrecipe"), kUpper);
    for (const char *name : {"n\xff.txt", "n\xfe.txt"}) {
        const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "ab\n", 3), ssize_t(3));
        ::close(fd);
    }
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"),
             QStringLiteral("exec \"$0\" --recipe r.vrecipe --in-place \"$(printf 'n\\377.txt')\" "
                            "\"$(printf 'n\\376.txt')\" nope.txt"),
             QStringLiteral(VORLANE_CLI)});
    QVERIFY(p.waitForFinished(30000));
    const QByteArray err = p.readAllStandardError();
    QCOMPARE(p.exitCode(), 2); // for nope.txt
    QVERIFY2(err.contains("nope.txt: cannot read"), err.constData());
    for (const char *name : {"n\xff.txt", "n\xfe.txt"}) {
        const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
        const int fd = ::open(path.constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        char buf[8] = {};
        QCOMPARE(::read(fd, buf, sizeof buf), ssize_t(3));
        ::close(fd);
        QCOMPARE(QByteArray(buf, 3), QByteArray("AB\n"));
    }
    // Nothing new beside them (the toolkit does not list such names: ask the system).
    DIR *folder = ::opendir(QFile::encodeName(dir.path()).constData());
    int entries = 0;
    while (const dirent *e = ::readdir(folder))
        entries += e->d_name[0] != '.';
    ::closedir(folder);
    QCOMPARE(entries, 3);
    for (const char *name : {"n\xff.txt", "n\xfe.txt"})
        ::unlink((QFile::encodeName(dir.path()) + '/' + name).constData());
}

// After "--" names that look like options are files.
void TestCliBatch::namesAfterTheEndOfOptions()
{
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    writeFileBytes(dir.filePath("r.vrecipe"), kUpper);
    for (const char *name : {"-h", "--help", "--version"})
        writeFileBytes(dir.filePath(QString::fromLatin1(name)), "x\n");
    const CliRun run =
        runCli({"--recipe", "r.vrecipe", "--in-place", "--", "-h", "--help", "--version"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray());
    for (const char *name : {"-h", "--help", "--version"})
        QCOMPARE(readFileBytes(dir.filePath(QString::fromLatin1(name))), QByteArray("X\n"));
}

// A symbolic link in the output folder is not written through: the file it names stays.
void TestCliBatch::outputFolderLinkIsNotFollowed()
{
    QTemporaryDir dir;
    const QString recipe = writeFileBytes(dir.filePath("r.vrecipe"), kUpper);
    const QString outside = writeFileBytes(dir.filePath("outside.txt"), "keep\n");
    QVERIFY(QDir(dir.path()).mkdir("in") && QDir(dir.path()).mkdir("out"));
    const QString note = writeFileBytes(dir.filePath("in/a.txt"), "abc\n");
    QVERIFY(QFile::link(outside, dir.filePath("out/a.txt")));
    const CliRun run = runCli({"--recipe", recipe, "--out-dir", dir.filePath("out"), note});
    QCOMPARE(run.exitCode, 4);
    QVERIFY2(run.err.contains("symbolic link"), run.err.constData());
    QCOMPARE(readFileBytes(outside), QByteArray("keep\n"));
    QVERIFY(QFileInfo(dir.filePath("out/a.txt")).isSymLink());
}

// A folder of mixed files: a program, a picture, a FIFO, a Shift_JIS note and two names of one
// note. The run does not wait on the FIFO, leaves what is not text byte for byte, names every
// file it skipped, and changes the notes once each.
void TestCliBatch::mixedFolderIsQuick()
{
    QTemporaryDir dir;
    const QString recipe = writeFileBytes(dir.filePath("r.vrecipe"), kUpper);
    QVERIFY(QDir(dir.path()).mkdir("f"));
    const QString f = dir.filePath("f/");
    QVERIFY(QFile::copy(QStringLiteral("/usr/bin/true"), f + "true"));
    writeFileBytes(f + "p.png", png());
    QCOMPARE(::mkfifo(QFile::encodeName(f + "ff").constData(), 0644), 0);
    writeFileBytes(f + "s.txt", "\x82\xA0 s\r\n");
    writeFileBytes(f + "h1.txt", "h\n");
    QCOMPARE(::link(QFile::encodeName(f + "h1.txt").constData(),
                    QFile::encodeName(f + "h2.txt").constData()),
             0);
    QFile elf(QStringLiteral("/usr/bin/true"));
    QVERIFY(elf.open(QIODevice::ReadOnly));
    QStringList files;
    for (const QString &name :
         QDir(f).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        files << f + name;
    QElapsedTimer clock;
    clock.start();
    const CliRun run = runCli(QStringList{"--recipe", recipe, "--in-place"} + files);
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(run.exitCode, 4);
    QCOMPARE(readFileBytes(f + "true"), elf.readAll());
    QCOMPARE(readFileBytes(f + "p.png"), png());
    QCOMPARE(readFileBytes(f + "s.txt"), QByteArray("\x82\xA0 S\r\n"));
    QCOMPARE(readFileBytes(f + "h1.txt"), QByteArray("H\n"));
    for (const char *skipped : {"true", "p.png", "ff", "h2.txt"})
        QVERIFY2(run.err.contains((f + skipped).toUtf8() + ": skipped: "), run.err.constData());
    QCOMPARE(run.err.count("skipped"), 4);
}

QTEST_GUILESS_MAIN(TestCliBatch)
#include "tst_cli_batch.moc"
