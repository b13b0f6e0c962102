// Recovery files: the exact units of a note survive the file, each running instance keeps its
// own file, and only files whose owner no longer runs are offered, to one instance at a time.
#include "core/editsurface.h"
#include "document/recoverystore.h"

#include <QDateTime>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>
#include <sys/stat.h>

using namespace vorlane;

namespace {

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Writes a note and lets go of the store as a process that ends without removing it would.
QString leaveNote(const QString &folder, const RecoveryNote &note)
{
    RecoveryStore store(folder);
    if (!store.write(note))
        return {};
    return store.fileName();
}

// A recovery file as a process that ended left it, with exactly `bytes`.
QString leaveFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".note");
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return file;
}

} // namespace

class TestRecoveryStore : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void liveInstancesKeepTheirFiles();
    void leftNoteHeldByOneInstance();
    void lockOfFinishedOwner_data();
    void lockOfFinishedOwner();
    void removeLeavesNothing();
    void decodeRejectsDamage_data();
    void decodeRejectsDamage();
    void offerReadsOnlyTheHead();
    void damagedFilesAreOfferedForDeletion_data();
    void damagedFilesAreOfferedForDeletion();
    void unwritableFolderFails();
    void specialFilesAreNeverOpened();
    void manyCopiesDoNotUseUpOpenFiles();
};

void TestRecoveryStore::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");
    const QChar high(0xD800), low(0xDC00);
    QTest::newRow("untitled, empty") << QString() << QString();
    QTest::newRow("lone CR, lone LF, CR LF, NUL")
        << QStringLiteral("a\rb\nc\r\nd") + QChar(0) + u'e' << QString();
    QTest::newRow("lone surrogates, a pair, U+2028")
        << QString(high) + u'x' + QString(low) + QStringLiteral("𠮷") + QChar(0x2028) + high
        << QStringLiteral("/tmp/メモ.txt");
    QTest::newRow("path only") << QString() << QStringLiteral("/a/b.txt");
}

void TestRecoveryStore::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, path);
    QTemporaryDir dir;
    const QString folder = dir.filePath("recovery");
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1765600000123);
    const QString file = leaveNote(folder, {path, text, when});
    QVERIFY(!file.isEmpty());

    const QList<LeftNote> left = takeLeftNotes(folder);
    QCOMPARE(left.size(), 1);
    QCOMPARE(left[0].fileName, file);
    QVERIFY(!left[0].broken);
    QCOMPARE(left[0].path, path);
    QCOMPARE(left[0].written, when);
    QCOMPARE(left[0].length, text.size());
    QCOMPARE(left[0].start, text);
    const std::optional<RecoveryNote> read = left[0].read();
    QVERIFY(read);
    QCOMPARE(read->text.size(), text.size());
    QCOMPARE(read->text, text);
    QCOMPARE(read->path, path);
}

void TestRecoveryStore::liveInstancesKeepTheirFiles()
{
    QTemporaryDir dir;
    RecoveryStore a(dir.path()), b(dir.path());
    QVERIFY(a.write({{}, QStringLiteral("one"), QDateTime::currentDateTime()}));
    QVERIFY(b.write({{}, QStringLiteral("two"), QDateTime::currentDateTime()}));
    QVERIFY(a.fileName() != b.fileName());
    // A second write replaces the instance's own file.
    QVERIFY(a.write({{}, QStringLiteral("one more"), QDateTime::currentDateTime()}));
    QCOMPARE(filesIn(dir.path()).size(), 4); // two notes, two locks
    QVERIFY(takeLeftNotes(dir.path()).isEmpty());
}

void TestRecoveryStore::leftNoteHeldByOneInstance()
{
    QTemporaryDir dir;
    const QDateTime t = QDateTime::currentDateTime();
    leaveNote(dir.path(), {{}, QStringLiteral("older"), t.addSecs(-60)});
    const QString newer = leaveNote(dir.path(), {{}, QStringLiteral("newer"), t});

    std::optional<QList<LeftNote>> first = takeLeftNotes(dir.path());
    QCOMPARE(first->size(), 2);
    QCOMPARE(first->at(0).start, QStringLiteral("newer"));
    // While one instance offers them, another is not offered the same files.
    QVERIFY(takeLeftNotes(dir.path()).isEmpty());

    (*first)[0].discard();
    QVERIFY(!QFile::exists(newer));
    first.reset(); // "later": the other file stays for a later start
    const QList<LeftNote> again = takeLeftNotes(dir.path());
    QCOMPARE(again.size(), 1);
    QCOMPARE(again[0].start, QStringLiteral("older"));
}

void TestRecoveryStore::lockOfFinishedOwner_data()
{
    QTest::addColumn<bool>("emptyLock");
    QTest::newRow("lock names a process that has ended") << false;
    QTest::newRow("lock file cut short") << true;
}

void TestRecoveryStore::lockOfFinishedOwner()
{
    QFETCH(bool, emptyLock);
    QTemporaryDir dir;
    const QString file = leaveNote(dir.path(), {{}, QStringLiteral("kept"), {}});
    QByteArray lock;
    if (!emptyLock) {
        QProcess ended;
        ended.start(QStringLiteral("true"));
        QVERIFY(ended.waitForStarted());
        const qint64 pid = ended.processId();
        QVERIFY(ended.waitForFinished());
        lock =
            QByteArray::number(pid) + "\nvorlane\n" + QSysInfo::machineHostName().toUtf8() + '\n';
    }
    QFile f(file.chopped(5) + QStringLiteral(".lock"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(lock);
    // A lock left by a crash or a power cut is from an earlier run, never from this millisecond.
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                          QFileDevice::FileModificationTime));
    f.close();

    const QList<LeftNote> left = takeLeftNotes(dir.path());
    QCOMPARE(left.size(), 1);
    QCOMPARE(left[0].read()->text, QStringLiteral("kept"));
}

void TestRecoveryStore::removeLeavesNothing()
{
    QTemporaryDir dir;
    RecoveryStore store(dir.path());
    QVERIFY(store.write({{}, QStringLiteral("x"), {}}));
    store.remove();
    QVERIFY(filesIn(dir.path()).isEmpty());
    // The store can be written again after removal.
    QVERIFY(store.write({{}, QStringLiteral("y"), {}}));
    QVERIFY(QFile::exists(store.fileName()));
}

void TestRecoveryStore::decodeRejectsDamage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good =
        encodeRecoveryNote({QStringLiteral("/a/b.txt"), QStringLiteral("text"), {}});
    QVERIFY(decodeRecoveryNote(good));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut in the header") << good.left(10);
    QTest::newRow("cut in the path") << good.left(24);
    QTest::newRow("cut in the text") << good.chopped(1);
    QTest::newRow("one byte too many") << good + 'x';
    QTest::newRow("another magic") << QByteArray("XLRC") + good.mid(4);
    QByteArray version = good;
    version[4] = 2;
    QTest::newRow("another version") << version;
    QByteArray path = good;
    path[16 + 3] = char(0x7F); // a path of two billion units
    QTest::newRow("path count beyond the end") << path;
    QByteArray count = good;
    count[16 + 4 + 16 + 2] = char(0xFF); // the text's count, far beyond the bytes
    QTest::newRow("text count beyond the end") << count;
}

void TestRecoveryStore::decodeRejectsDamage()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!decodeRecoveryNote(bytes));
}

void TestRecoveryStore::offerReadsOnlyTheHead()
{
    QTemporaryDir dir;
    // One unit more than a note holds: listed with its length, never read whole, and kept.
    const QString huge(kCapacity + 1, u'd');
    const QString path = QStringLiteral("/home/u/original.txt");
    const QString hugeFile =
        leaveFile(dir.path(), QStringLiteral("huge"), encodeRecoveryNote({path, huge, {}}));
    const QString text = QStringLiteral("first line\r\n") + QString(5000, u'x');
    leaveFile(dir.path(), QStringLiteral("long"),
              encodeRecoveryNote({{}, text, QDateTime::currentDateTime()}));

    QList<LeftNote> left = takeLeftNotes(dir.path());
    QCOMPARE(left.size(), 2);
    QCOMPARE(left[0].length, text.size());
    QVERIFY(left[0].start.size() < 100);
    QCOMPARE(firstLineOf(left[0].start), QStringLiteral("first line"));
    QCOMPARE(left[0].read()->text, text);
    QVERIFY(!left[0].tooLarge());

    QCOMPARE(left[1].path, path);
    QCOMPARE(left[1].length, kCapacity + 1);
    QVERIFY(left[1].tooLarge());
    QVERIFY(!left[1].broken);
    QVERIFY(left[1].start.size() < 100);
    QVERIFY(!left[1].read());
    left.clear(); // let go without discarding: the file stays
    QCOMPARE(QFileInfo(hugeFile).size(), 16 + 4 + 2 * path.size() + 4 + 2 * huge.size());
}

void TestRecoveryStore::damagedFilesAreOfferedForDeletion_data()
{
    decodeRejectsDamage_data();
}

void TestRecoveryStore::damagedFilesAreOfferedForDeletion()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString file = leaveFile(dir.path(), QStringLiteral("damaged"), bytes);
    QList<LeftNote> left = takeLeftNotes(dir.path());
    QCOMPARE(left.size(), 1);
    QVERIFY(left[0].broken);
    QCOMPARE(left[0].fileName, file);
    QVERIFY(!left[0].read());
    // Held like any other: a second instance is not offered it meanwhile.
    QVERIFY(takeLeftNotes(dir.path()).isEmpty());
    left[0].discard();
    QVERIFY(!QFile::exists(file));
}

void TestRecoveryStore::unwritableFolderFails()
{
    QTemporaryDir dir;
    // A file stands where the folder would be: no user, root included, can write there.
    QFile blocker(dir.filePath("recovery"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    RecoveryStore store(dir.filePath("recovery"));
    QString error;
    QVERIFY(!store.write({{}, QStringLiteral("x"), {}}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(takeLeftNotes(dir.filePath("recovery")).isEmpty());
}

// A FIFO among the copies, or a link to one, would block the start for good: neither is opened,
// both are offered for deletion like a damaged copy.
void TestRecoveryStore::specialFilesAreNeverOpened()
{
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe")));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    QCOMPARE(
        ::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.note"))).constData(), 0600),
        0);
    QVERIFY(QFile::link(QFile::decodeName(fifo), dir.filePath(QStringLiteral("link.note"))));
    QList<LeftNote> left = takeLeftNotes(dir.path());
    for (const LeftNote &note : left) {
        QVERIFY(note.broken);
        QVERIFY(!note.read());
    }
}

// Each copy held keeps a lock open: a folder of more copies than a process may open files is
// offered a part at a time.
void TestRecoveryStore::manyCopiesDoNotUseUpOpenFiles()
{
    QTemporaryDir dir;
    const QByteArray bytes = encodeRecoveryNote({{}, QStringLiteral("x"), {}});
    for (int i = 0; i < 300; ++i)
        QVERIFY(!leaveFile(dir.path(), QStringLiteral("n%1").arg(i), bytes).isEmpty());
    const qsizetype before = QDir(QStringLiteral("/proc/self/fd")).count();
    QList<LeftNote> left = takeLeftNotes(dir.path());
    QVERIFY(!left.isEmpty());
    QVERIFY(left.size() < 300);
    QVERIFY(QDir(QStringLiteral("/proc/self/fd")).count() - before <= left.size() + 4);
    left.clear(); // let go: they are offered again
    QVERIFY(!takeLeftNotes(dir.path()).isEmpty());
}

QTEST_GUILESS_MAIN(TestRecoveryStore)
#include "tst_recoverystore.moc"
