/*
 * Describes the keyword and guide-line dialogs' values as field tables of named text answers,
 * converts colours between the stored number and "#RRGGBB", and trims a keyword to its swatch
 * preview. Each table is built once into a function-local static. Each field pairs a getter that
 * formats a member with a setter that parses into it and reports failure.
 */
#include "displayvalues.h"

#include "core/charclass.h"
#include "core/dialogfields.h"

namespace vorlane {

QString colourText(int colour)
{
    return QString::number(colour);
}

bool parseColour(const QString &text, int &colour)
{
    bool ok = false;
    // "#RRGGBB" swaps red and blue into the stored 0x00BBGGRR order: "#112233" becomes 0x332211.
    if (text.startsWith(u'#') && text.size() == 7) {
        const uint rgb = text.mid(1).toUInt(&ok, 16);
        if (!ok)
            return false;
        colour = int(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
        return true;
    }
    // A plain decimal number is stored as it is; text that is not a number, or a value above
    // 0xFFFFFF, is refused and leaves colour unchanged.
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

namespace {

// A colour answered as the stored number or "#RRGGBB"; `at(values)` is the colour's member.
template <class V, class At>
FieldSpec<V> colourField(const QString &name, At at)
{
    // at returns a reference to the member, so the setter parses straight into it and the getter
    // formats it.
    return customField<V>(
        name, [at](const V &v) { return colourText(at(v)); },
        [at](V &v, const QString &s) { return parseColour(s, at(v)); });
}

// A check box of the i-th keyword row.
FieldSpec<KeywordValues> keywordFlag(const QString &name,
                                     std::array<bool, 10> KeywordValues::*flags, int i)
{
    // A flag field takes 0 or 1 and reads and writes the i-th element of the chosen array member.
    return {name,
            FieldKind::Flag,
            0,
            1,
            [=](const KeywordValues &v) { return flagText((v.*flags)[i]); },
            [=](KeywordValues &v, const QString &s) { return parseFlag(s, (v.*flags)[i]); }};
}

} // namespace

const FieldTable<KeywordValues> &KeywordValues::fields()
{
    using V = KeywordValues;
    // The lambda runs once to build the static table: four fields for each of the ten rows, then
    // the four trailing fields.
    static const FieldTable<V> table = [] {
        FieldTable<V> t;
        for (int i = 0; i < 10; ++i) {
            const QString n = QString::number(i);
            t.push_back(customField<V>(
                QStringLiteral("keyWord") + n, [i](const V &v) { return v.keywords[i]; },
                [i](V &v, const QString &s) {
                    v.keywords[i] = s;
                    return true;
                }));
            t.push_back(keywordFlag(QStringLiteral("distinguish") + n, &V::distinguish, i));
            t.push_back(keywordFlag(QStringLiteral("separate") + n, &V::separate, i));
            t.push_back(colourField<V>(
                QStringLiteral("color") + n, [i](auto &v) -> auto & { return v.colours[i]; }));
        }
        t.push_back(colourField<V>(
            "searchColor", [](auto &v) -> auto & { return v.colours[10]; }));
        t.push_back(colourField<V>(
            "lineNumberColor", [](auto &v) -> auto & { return v.colours[11]; }));
        t.push_back(flagField<V>("searchHighlight", &V::searchHighlight));
        t.push_back(flagField<V>("oneCharacterKeyWord", &V::oneCharacterKeyWord));
        return t;
    }();
    return table;
}

void KeywordValues::clearKeywords()
{
    // The colours and the two check boxes at the bottom are left as they are.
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
        // A surrogate pair counts as one character; a high surrogate at the very end is taken
        // alone.
        const qsizetype len = (t[i].isHighSurrogate() && i + 1 < t.size()) ? 2 : 1;
        const QStringView ch = QStringView(t).sliced(i, len);
        const int w = width(ch) > referenceWidth ? 2 : 1;
        // Filling stops at the first character that would pass six cells: with three characters
        // each wider than referenceWidth, "日本語abc" keeps "日本語".
        if (cells + w > 6)
            break;
        cells += w;
        out += ch;
        i += len;
    }
    return out.isEmpty() ? QStringLiteral("sample") : out;
}

const FieldTable<GuideLineValues> &GuideLineValues::fields()
{
    using V = GuideLineValues;
    // posLine is bounded by kMinPosition and kMaxPosition, and the guide colour goes through the
    // same "#RRGGBB" parsing as the keyword colours.
    static const FieldTable<V> table = {
        flagField<V>("showLine", &V::show),
        numberField<V>("posLine", kMinPosition, kMaxPosition, &V::positionText),
        colourField<V>(
            "lineColor", [](auto &v) -> auto & { return v.colour; }),
    };
    return table;
}

} // namespace vorlane
