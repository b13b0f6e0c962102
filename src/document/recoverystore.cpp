#include "recoverystore.h"

#include "core/editsurface.h"
#include "document/regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>
#include <algorithm>
#include <chrono>

namespace vorlane {

namespace {

constexpr char kMagic[4] = {'V', 'L', 'R', 'C'};
constexpr quint32 kVersion = 1;
constexpr qsizetype kHeaderSize = 4 + 4 + 8;
// Far longer than any path: a larger count is damage, and is not read.
constexpr quint32 kLongestPath = 65536;
// Units of the text read for a listing.
constexpr qint64 kStartUnits = 64;

// Left copies held at once.
constexpr qsizetype kMostHeld = 200;

const QString kDataSuffix = QStringLiteral(".note");
const QString kLockSuffix = QStringLiteral(".lock");

void appendUnits(QByteArray &out, QStringView s)
{
    const quint32 n = quint32(s.size());
    char count[4];
    qToLittleEndian(n, count);
    out.append(count, 4);
    const qsizetype at = out.size();
    out.resize(at + 2 * s.size());
    qToLittleEndian<char16_t>(s.utf16(), s.size(), out.data() + at);
}

// Reads a count and that many UTF-16LE units at `pos`; false when the bytes end too soon.
bool takeUnits(QByteArrayView bytes, qsizetype &pos, QString &out)
{
    if (bytes.size() - pos < 4)
        return false;
    const quint32 n = qFromLittleEndian<quint32>(bytes.data() + pos);
    pos += 4;
    if (quint64(bytes.size() - pos) < 2 * quint64(n))
        return false;
    out.resize(n);
    qFromLittleEndian<char16_t>(bytes.data() + pos, n, out.data());
    pos += 2 * qsizetype(n);
    return true;
}

QString instanceId()
{
    return QStringLiteral("%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

// Takes the lock of the data file `dataFile` when its owner no longer runs.
std::shared_ptr<QLockFile> holdLeftFile(const QString &dataFile)
{
    const QString lockName = dataFile.chopped(kDataSuffix.size()) + kLockSuffix;
    auto lock = std::make_shared<QLockFile>(lockName);
    // Only an owner that no longer runs makes a lock stale, never its age: a note may stay
    // unsaved for days.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return lock;
    qint64 pid = 0;
    QString host, app;
    if (lock->error() != QLockFile::LockFailedError || lock->getLockInfo(&pid, &host, &app))
        return {};
    // A lock file cut short (a power cut while it was written) names no owner; a running owner
    // still holds its file lock, which QLockFile checks before it removes a stale one.
    lock->setStaleLockTime(std::chrono::milliseconds(1));
    return lock->tryLock(0) ? lock : nullptr;
}

} // namespace

QByteArray encodeRecoveryNote(const RecoveryNote &note)
{
    QByteArray out;
    out.reserve(kHeaderSize + 8 + 2 * (note.path.size() + note.text.size()));
    out.append(kMagic, 4);
    char field[8];
    qToLittleEndian(kVersion, field);
    out.append(field, 4);
    qToLittleEndian(qint64(note.written.toMSecsSinceEpoch()), field);
    out.append(field, 8);
    appendUnits(out, note.path);
    appendUnits(out, note.text);
    return out;
}

std::optional<RecoveryNote> decodeRecoveryNote(QByteArrayView bytes)
{
    if (bytes.size() < kHeaderSize || !bytes.startsWith(QByteArrayView(kMagic, 4))
        || qFromLittleEndian<quint32>(bytes.data() + 4) != kVersion)
        return std::nullopt;
    RecoveryNote note;
    note.written = QDateTime::fromMSecsSinceEpoch(qFromLittleEndian<qint64>(bytes.data() + 8));
    qsizetype pos = kHeaderSize;
    if (!takeUnits(bytes, pos, note.path) || !takeUnits(bytes, pos, note.text)
        || pos != bytes.size())
        return std::nullopt;
    return note;
}

RecoveryStore::RecoveryStore(QString folder) : m_folder(std::move(folder)), m_id(instanceId()) {}

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/recovery");
}

QString RecoveryStore::fileName() const
{
    return m_folder + QLatin1Char('/') + m_id + kDataSuffix;
}

bool RecoveryStore::claim(QString *error)
{
    if (m_lock)
        return true;
    QDir dir(m_folder);
    if (!dir.exists()) {
        if (!QDir().mkpath(m_folder)) {
            if (error)
                *error = QStringLiteral("cannot create %1").arg(m_folder);
            return false;
        }
        // Unsaved notes are nobody else's business.
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                            | QFileDevice::ExeOwner);
    }
    auto lock = std::make_unique<QLockFile>(m_folder + QLatin1Char('/') + m_id + kLockSuffix);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (error)
            *error = QStringLiteral("cannot lock %1").arg(m_folder);
        return false;
    }
    m_lock = std::move(lock);
    return true;
}

bool RecoveryStore::write(const RecoveryNote &note, QString *error)
{
    if (!claim(error))
        return false;
    QSaveFile f(fileName());
    const QByteArray bytes = encodeRecoveryNote(note);
    // flush() before commit(): commit() does not report a failure of the final flush.
    if (!f.open(QIODevice::WriteOnly)
        || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || f.write(bytes) != bytes.size() || !f.flush() || !f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

void RecoveryStore::remove()
{
    if (!m_lock)
        return;
    QFile::remove(fileName());
    m_lock.reset();
}

namespace {

// Opens a recovery file for reading: a regular file of the folder itself, never what a link in
// the folder names, and never a FIFO or a device, which could block the start for good.
bool openCopy(const QString &fileName, QFile &f)
{
    const int fd = openRegularFile(QFile::encodeName(fileName), false);
    return fd >= 0 && f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}

// Reads `n` bytes exactly.
bool readExactly(QFile &f, qint64 n, QByteArray &out)
{
    out = f.read(n);
    return out.size() == n;
}

// Fills `note` from the head of its file: the header, the path and the first units of the text.
// False when the file is not a whole recovery file of this version; the sizes the head gives must
// add up to the file's size.
bool readHead(const QString &fileName, LeftNote &note)
{
    QFile f;
    if (!openCopy(fileName, f))
        return false;
    const qint64 size = f.size();
    QByteArray bytes;
    if (!readExactly(f, kHeaderSize + 4, bytes) || !bytes.startsWith(QByteArrayView(kMagic, 4))
        || qFromLittleEndian<quint32>(bytes.constData() + 4) != kVersion)
        return false;
    note.written = QDateTime::fromMSecsSinceEpoch(qFromLittleEndian<qint64>(bytes.constData() + 8));
    const quint32 pathUnits = qFromLittleEndian<quint32>(bytes.constData() + kHeaderSize);
    if (pathUnits > kLongestPath || !readExactly(f, 2 * qint64(pathUnits) + 4, bytes))
        return false;
    note.path.resize(pathUnits);
    qFromLittleEndian<char16_t>(bytes.constData(), pathUnits, note.path.data());
    note.length = qFromLittleEndian<quint32>(bytes.constData() + 2 * qint64(pathUnits));
    if (size != kHeaderSize + 4 + 2 * qint64(pathUnits) + 4 + 2 * note.length)
        return false;
    const qint64 startUnits = std::min(note.length, kStartUnits);
    if (!readExactly(f, 2 * startUnits, bytes))
        return false;
    note.start.resize(startUnits);
    qFromLittleEndian<char16_t>(bytes.constData(), startUnits, note.start.data());
    return true;
}

} // namespace

bool LeftNote::tooLarge() const
{
    return length > kCapacity;
}

std::optional<RecoveryNote> LeftNote::read() const
{
    if (broken || tooLarge())
        return std::nullopt;
    QFile f;
    // The head said how large the file is; a file that grew since is not read whole.
    const qint64 expected = kHeaderSize + 8 + 2 * (qint64(path.size()) + length);
    if (!openCopy(fileName, f) || f.size() != expected)
        return std::nullopt;
    return decodeRecoveryNote(f.read(expected));
}

void LeftNote::discard()
{
    if (!fileName.isEmpty())
        QFile::remove(fileName);
    fileName.clear();
    hold.reset();
}

QList<LeftNote> takeLeftNotes(const QString &folder)
{
    QList<LeftNote> notes;
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QLatin1Char('*') + kDataSuffix}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        // Each copy held keeps its lock file open: past this many, the rest wait for a later
        // start rather than use up the process's open files.
        if (notes.size() >= kMostHeld)
            break;
        const QString path = dir.filePath(name);
        std::shared_ptr<QLockFile> hold = holdLeftFile(path);
        if (!hold)
            continue;
        LeftNote note;
        note.fileName = path;
        note.hold = std::move(hold);
        if (!readHead(path, note)) {
            note = LeftNote{
                path, {}, QFileInfo(path).lastModified(), 0, {}, true, std::move(note.hold)};
        }
        notes.append(std::move(note));
    }
    // Damaged files last, so that the first one offered can be restored.
    std::stable_sort(notes.begin(), notes.end(), [](const LeftNote &a, const LeftNote &b) {
        return a.broken != b.broken ? b.broken : a.written > b.written;
    });
    return notes;
}

QString firstLineOf(const QString &text, int maxLength)
{
    QString line;
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029)
            || line.size() >= maxLength)
            break;
        line += (c.unicode() < 0x20 || c.unicode() == 0x7F) ? QChar(u' ') : c;
    }
    return line;
}

} // namespace vorlane
