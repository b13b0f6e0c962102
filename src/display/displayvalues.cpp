#include "displayvalues.h"

#include "commands/dialogfields.h"
#include "core/charclass.h"

namespace vorlane {

QString colourText(int colour)
{
    return QString::number(colour);
}

bool parseColour(const QString &text, int &colour)
{
    bool ok = false;
    if (text.startsWith(u'#') && text.size() == 7) {
        const uint rgb = text.mid(1).toUInt(&ok, 16);
        if (!ok)
            return false;
        colour = int(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
        return true;
    }
    const uint v = text.toUInt(&ok);
    if (!ok || v > 0xFFFFFF)
        return false;
    colour = int(v);
    return true;
}

const std::array<int, 12> &KeywordValues::defaultColours()
{
    static const std::array<int, 12> c = {10455796, 16766378, 6806197, 5629695,
                                          14483328, 16037335, 6277365, 8454016,
                                          13352683, 13948116, 65535,   15132390};
    return c;
}

QStringList KeywordValues::fieldNames() const
{
    QStringList names;
    for (int i = 0; i < 10; ++i) {
        const QString n = QString::number(i);
        names << QStringLiteral("keyWord") + n << QStringLiteral("distinguish") + n
              << QStringLiteral("separate") + n << QStringLiteral("color") + n;
    }
    names << QStringLiteral("searchColor") << QStringLiteral("lineNumberColor")
          << QStringLiteral("searchHighlight") << QStringLiteral("oneCharacterKeyWord");
    return names;
}

namespace {

// "keyWord3" -> ("keyWord", 3); -1 when the name has no single digit at its end.
int numbered(const QString &name, QString &stem)
{
    if (name.isEmpty() || !name.back().isDigit())
        return -1;
    stem = name.chopped(1);
    return name.back().digitValue();
}

} // namespace

QString KeywordValues::field(const QString &name) const
{
    if (name == u"searchColor")
        return colourText(colours[10]);
    if (name == u"lineNumberColor")
        return colourText(colours[11]);
    if (name == u"searchHighlight")
        return flagText(searchHighlight);
    if (name == u"oneCharacterKeyWord")
        return flagText(oneCharacterKeyWord);
    QString stem;
    const int i = numbered(name, stem);
    if (i < 0)
        return {};
    if (stem == u"keyWord")
        return keywords[i];
    if (stem == u"distinguish")
        return flagText(distinguish[i]);
    if (stem == u"separate")
        return flagText(separate[i]);
    if (stem == u"color")
        return colourText(colours[i]);
    return {};
}

bool KeywordValues::setField(const QString &name, const QString &value)
{
    if (name == u"searchColor")
        return parseColour(value, colours[10]);
    if (name == u"lineNumberColor")
        return parseColour(value, colours[11]);
    if (name == u"searchHighlight")
        return parseFlag(value, searchHighlight);
    if (name == u"oneCharacterKeyWord")
        return parseFlag(value, oneCharacterKeyWord);
    QString stem;
    const int i = numbered(name, stem);
    if (i < 0)
        return false;
    if (stem == u"keyWord") {
        keywords[i] = value;
        return true;
    }
    if (stem == u"distinguish")
        return parseFlag(value, distinguish[i]);
    if (stem == u"separate")
        return parseFlag(value, separate[i]);
    if (stem == u"color")
        return parseColour(value, colours[i]);
    return false;
}

void KeywordValues::clearKeywords()
{
    keywords = {};
    distinguish = {};
    separate = {};
}

void KeywordValues::resetColours()
{
    colours = defaultColours();
}

QString swatchPreview(const QString &text, int referenceWidth,
                      const std::function<int(QStringView)> &width)
{
    QString t = text.trimmed();
    t.replace(u'\t', u' ');
    QString out;
    int cells = 0;
    for (qsizetype i = 0; i < t.size();) {
        const qsizetype len = (t[i].isHighSurrogate() && i + 1 < t.size()) ? 2 : 1;
        const QStringView ch = QStringView(t).sliced(i, len);
        const int w = width(ch) > referenceWidth ? 2 : 1;
        if (cells + w > 6)
            break;
        cells += w;
        out += ch;
        i += len;
    }
    return out.isEmpty() ? QStringLiteral("sample") : out;
}

QStringList GuideLineValues::fieldNames() const
{
    return {QStringLiteral("showLine"), QStringLiteral("posLine"), QStringLiteral("lineColor")};
}

QString GuideLineValues::field(const QString &name) const
{
    if (name == u"showLine")
        return flagText(show);
    if (name == u"posLine")
        return positionText;
    if (name == u"lineColor")
        return colourText(colour);
    return {};
}

bool GuideLineValues::setField(const QString &name, const QString &value)
{
    if (name == u"showLine")
        return parseFlag(value, show);
    if (name == u"posLine") {
        if (!isDigitsOnly(value))
            return false;
        positionText = value;
        return true;
    }
    if (name == u"lineColor")
        return parseColour(value, colour);
    return false;
}

QString GuideLineValues::validate() const
{
    return unsignedRangeRefusal(positionText, kMinPosition, kMaxPosition);
}

} // namespace vorlane
