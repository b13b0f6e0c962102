/*
 * Implements the in-memory and QSettings profiles, and the writer that takes a setting given as
 * text. Both stores keep each value under "section/key". A read that finds nothing, or an integer
 * read that cannot convert, gives back the caller's default. writeSettingText() asks
 * findSettingKey() for the key's section and type, then writes through the store's virtual
 * methods.
 */
#include "settingsstore.h"

#include "settingkeys.h"

#include <QSettings>

namespace vorlane {

// Every type except String is parsed as a number, so Flag and Colour values are numbers too. The
// section comes from the table, not from the caller.
bool writeSettingText(SettingsStore &store, const QString &key, const QString &value,
                      QString &error)
{
    const SettingKey *k = findSettingKey(key);
    if (!k) {
        error = QStringLiteral("unknown setting '%1'").arg(key);
        return false;
    }
    if (k->type == SettingType::String) {
        store.writeString(k->sectionName(), key, value);
        return true;
    }
    bool ok = false;
    // The prefix is matched case-insensitively: "0x1F" and "0X1f" both give 31, and "31" gives 31.
    // A value such as "0x" or "abc" fails.
    const int n = value.startsWith(u"0x", Qt::CaseInsensitive) ? value.mid(2).toInt(&ok, 16)
                                                               : value.toInt(&ok);
    if (!ok) {
        error = QStringLiteral("bad number '%1' for %2").arg(value, key);
        return false;
    }
    store.writeInt(k->sectionName(), key, n);
    return true;
}

namespace {
// The '/' is QSettings' group separator, so "Options/tabStop" is stored as the key tabStop in the
// group Options.
QString path(const QString &section, const QString &key)
{
    return section + u'/' + key;
}
} // namespace

// A missing path gives an invalid QVariant whose toInt fails. A stored string that is not a number
// also falls back to def.
int MemorySettingsStore::readInt(const QString &section, const QString &key, int def) const
{
    const QVariant v = m_values.value(path(section, key));
    bool ok = false;
    const int i = v.toInt(&ok);
    return ok ? i : def;
}

// Any stored value converts to text, including an int written by writeInt(); only an absent value
// gives def.
QString MemorySettingsStore::readString(const QString &section, const QString &key,
                                        const QString &def) const
{
    const QVariant v = m_values.value(path(section, key));
    return v.isValid() ? v.toString() : def;
}

// Counts every write, including one that stores the value already held.
void MemorySettingsStore::writeInt(const QString &section, const QString &key, int value)
{
    m_values.insert(path(section, key), value);
    ++m_writes;
}

void MemorySettingsStore::writeString(const QString &section, const QString &key,
                                      const QString &value)
{
    m_values.insert(path(section, key), value);
    ++m_writes;
}

bool MemorySettingsStore::contains(const QString &section, const QString &key) const
{
    return m_values.contains(path(section, key));
}

struct QSettingsStore::Private
{
    QSettings settings;
    // Uses the platform's native settings location for the organisation and application names.
    Private() : settings(QStringLiteral("Tobarin Applications"), QStringLiteral("vorlane")) {}
    // Keeps the profile in the given INI file instead of the native location.
    explicit Private(const QString &ini) : settings(ini, QSettings::IniFormat) {}
};

QSettingsStore::QSettingsStore() : d(std::make_unique<Private>()) {}

QSettingsStore::QSettingsStore(const QString &iniPath) : d(std::make_unique<Private>(iniPath)) {}

QSettingsStore::~QSettingsStore() = default;

int QSettingsStore::readInt(const QString &section, const QString &key, int def) const
{
    bool ok = false;
    const int v = d->settings.value(path(section, key)).toInt(&ok);
    return ok ? v : def;
}

QString QSettingsStore::readString(const QString &section, const QString &key,
                                   const QString &def) const
{
    const QVariant v = d->settings.value(path(section, key));
    return v.isValid() ? v.toString() : def;
}

// QSettings may hold the change and write it to storage later, not during this call.
void QSettingsStore::writeInt(const QString &section, const QString &key, int value)
{
    d->settings.setValue(path(section, key), value);
}

void QSettingsStore::writeString(const QString &section, const QString &key, const QString &value)
{
    d->settings.setValue(path(section, key), value);
}

} // namespace vorlane
