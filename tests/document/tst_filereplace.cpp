// How a save puts the new text in place: names as long as the file system allows, hard links,
// and folders that refuse a new file.
#include "document/filereplace.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace vorlane;

namespace {

struct stat statOf(const QString &path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        qFatal("cannot stat %s", qPrintable(path));
    return st;
}

QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestFileReplace : public QObject
{
    Q_OBJECT
private slots:
    void longNames_data();
    void longNames();
    void hardLinksSeeTheNewText();
    void folderRefusingNewFilesWritesInPlace();
};

// Names up to the file system's 255 bytes are saved, new or replaced; the temporary name is cut
// between characters and stays in the folder.
void TestFileReplace::longNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("84 kanji (252 bytes)") << QString(84, u'日');
    QTest::newRow("85 kanji (255 bytes)") << QString(85, u'日');
    QTest::newRow("255 ASCII bytes") << QString(255, u'a');
    QTest::newRow("250 bytes of mixed widths")
        << QString(2, u'a') + QString(62, u'é') + u'日' + QString(121, u'b');
}

void TestFileReplace::longNames()
{
    QFETCH(QString, name);
    QVERIFY(QFile::encodeName(name).size() <= 255);
    const QString temp = temporaryNameFor(name);
    QVERIFY(QFile::encodeName(temp).size() <= 255);
    QVERIFY(temp.endsWith(QStringLiteral(".XXXXXX")));
    QVERIFY(name.startsWith(temp.chopped(7))); // cut between characters
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QCOMPARE(replaceFileContents(path, "first"), QString());
    QCOMPARE(replaceFileContents(path, "second"), QString());
    QCOMPARE(readFileBytes(path), QByteArray("second"));
    QCOMPARE(filesIn(dir.path()), QStringList{name});
}

// A file with a second name: the save writes into the file itself, so both names show the new
// text; the copy written first is gone afterwards.
void TestFileReplace::hardLinksSeeTheNewText()
{
    QTemporaryDir dir;
    const QString a = writeFileBytes(dir.filePath(QStringLiteral("a.txt")), "old text, long");
    const QString b = dir.filePath(QStringLiteral("b.txt"));
    QCOMPARE(::link(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()), 0);
    QCOMPARE(::chmod(QFile::encodeName(a).constData(), 0640), 0);
    const ino_t inode = statOf(a).st_ino;

    QCOMPARE(replaceFileContents(a, "new"), QString());
    QCOMPARE(readFileBytes(a), QByteArray("new"));
    QCOMPARE(readFileBytes(b), QByteArray("new"));
    QCOMPARE(statOf(a).st_ino, inode);
    QCOMPARE(statOf(a).st_nlink, nlink_t(2));
    QCOMPARE(statOf(a).st_mode & 07777, mode_t(0640));
    QCOMPARE(filesIn(dir.path()), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
}

// A writable file in a folder that takes no new file (a read-only folder; for root, who ignores
// the folder's mode, a file system out of inodes) is written in place; a missing file there still
// cannot be made.
void TestFileReplace::folderRefusingNewFilesWritesInPlace()
{
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("closed"));
    const bool root = ::geteuid() == 0;
    std::optional<SmallDisk> disk;
    if (root && !disk.emplace(dir, "nr_inodes=4").mounted)
        QSKIP("root ignores folder modes, and no small file system can be mounted here");
    QVERIFY(QDir().mkpath(dir));
    const QString path = writeFileBytes(dir + QStringLiteral("/note.txt"), "old");
    const QByteArray native = QFile::encodeName(dir);
    if (root) {
        // Use up the inodes that are left.
        for (int i = 0; i < 16; ++i) {
            QFile f(dir + QStringLiteral("/fill%1").arg(i));
            if (!f.open(QIODevice::WriteOnly))
                break;
        }
    } else {
        QCOMPARE(::chmod(native.constData(), 0555), 0);
    }
    const QStringList before = filesIn(dir);
    QVERIFY(!QFile(dir + QStringLiteral("/probe")).open(QIODevice::WriteOnly));

    QCOMPARE(replaceFileContents(path, "new and longer"), QString());
    QCOMPARE(readFileBytes(path), QByteArray("new and longer"));
    QCOMPARE(replaceFileContents(path, "s"), QString());
    QCOMPARE(readFileBytes(path), QByteArray("s"));
    QVERIFY(!replaceFileContents(dir + QStringLiteral("/missing.txt"), "x").isEmpty());
    QCOMPARE(filesIn(dir), before);
    if (!root)
        ::chmod(native.constData(), 0755);
}

QTEST_GUILESS_MAIN(TestFileReplace)
#include "tst_filereplace.moc"
