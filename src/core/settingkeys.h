#pragma once

#include <QString>
#include <span>

namespace vorlane {

enum class SettingType : unsigned char { Int, Flag, Colour, String };

// One persistent setting: its section, key, type and default.
struct SettingKey
{
    const char *section;
    const char *key;
    SettingType type;
    int intDefault;
    const char *stringDefault;

    QString sectionName() const { return QString::fromLatin1(section); }
    QString keyName() const { return QString::fromLatin1(key); }
};

// Every key of both sections, numbered keys expanded (keyWord0 ... color9).
std::span<const SettingKey> settingKeys();
const SettingKey *findSettingKey(const QString &key);

} // namespace vorlane
