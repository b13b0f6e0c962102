#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>

namespace vorlane {

inline const QString kOptions = QStringLiteral("Options");
inline const QString kKeyWords = QStringLiteral("KeyWords");

// The per-user profile: named integers and strings in the sections "Options" and "KeyWords".
// A missing value reads as the caller's default; writing creates the value.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual int readInt(const QString &section, const QString &key, int def) const = 0;
    virtual QString readString(const QString &section, const QString &key,
                               const QString &def) const = 0;
    virtual void writeInt(const QString &section, const QString &key, int value) = 0;
    virtual void writeString(const QString &section, const QString &key, const QString &value) = 0;
};

// Writes a setting given as text (KEY=VALUE on a command line or in a recipe): a string as it
// is, a number in decimal or 0x-hexadecimal. False (nothing written) with `error` set for an
// unknown key or a bad number.
bool writeSettingText(SettingsStore &store, const QString &key, const QString &value,
                      QString &error);

// A profile held in memory: the tests' and the headless runner's, never touching the user's.
class MemorySettingsStore : public SettingsStore
{
public:
    int readInt(const QString &section, const QString &key, int def) const override;
    QString readString(const QString &section, const QString &key,
                       const QString &def) const override;
    void writeInt(const QString &section, const QString &key, int value) override;
    void writeString(const QString &section, const QString &key, const QString &value) override;

    bool contains(const QString &section, const QString &key) const;
    int writeCount() const { return m_writes; }

private:
    QHash<QString, QVariant> m_values;
    int m_writes = 0;
};

// The user's profile through QSettings: organisation "Tobarin Applications", application
// "vorlane". An optional file path keeps it in an INI file instead (for tests).
class QSettingsStore : public SettingsStore
{
public:
    QSettingsStore();
    explicit QSettingsStore(const QString &iniPath);
    ~QSettingsStore() override;

    int readInt(const QString &section, const QString &key, int def) const override;
    QString readString(const QString &section, const QString &key,
                       const QString &def) const override;
    void writeInt(const QString &section, const QString &key, int value) override;
    void writeString(const QString &section, const QString &key, const QString &value) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace vorlane
