/*
 * Builds the font chooser's face lists and keeps the chooser's state as its controls change it.
 * collectFaces splits the database's offers into a Japanese list and an other list, and
 * familiesOnce folds foundry variants and generic aliases out of a family list. FontChooser::open
 * fills the sorted shown list from one of those lists and selects the starting face. select,
 * typeFace, setOtherFonts and removeCurrent then change m_entries, m_current and m_face together,
 * and sampleText and chosenFace read them back. fill always clears the selection, so code that
 * switches lists must call select afterwards to keep an entry current.
 */
#include "fontchooser.h"

#include "core/columns.h"

#include <algorithm>

namespace vorlane {

FaceLists collectFaces(const std::vector<FaceOffer> &offers)
{
    FaceLists lists;
    for (const FaceOffer &o : offers) {
        // Empty names and "@" vertical-writing variants never reach either list.
        if (o.face.isEmpty() || o.face.startsWith(u'@'))
            continue;
        // Once a face is in the Japanese list (compared ignoring case), its later offers add
        // nothing. An other-list entry made before its Japanese offer stays where it is.
        if (lists.japanese.contains(o.face, Qt::CaseInsensitive))
            continue;
        if (o.japanese)
            lists.japanese << o.face;
        else if (!lists.other.contains(o.face))
            lists.other << o.face;
    }
    return lists;
}

const FieldTable<FontDlgValues> &FontDlgValues::fields()
{
    using V = FontDlgValues;
    static const FieldTable<V> table = {
        textField<V>("caption", &V::caption),
        textField<V>("face", &V::face),
        flagField<V>("bold", &V::bold),
    };
    return table;
}

QString FontDlgValues::refusal() const
{
    // OK closes the chooser only with a face picked from the list.
    return face.isEmpty() ? QStringLiteral("フォントが選択されていません") : QString();
}

QStringList familiesOnce(const QStringList &databaseFamilies)
{
    // The database adds these for fontconfig's generic aliases; they are no faces of their own.
    static const QStringList generic{QStringLiteral("Serif"), QStringLiteral("Sans Serif"),
                                     QStringLiteral("Monospace")};
    QStringList families;
    for (const QString &entry : databaseFamilies) {
        QString family = entry;
        // A family that several foundries make is listed once per foundry, as "Name [Foundry]".
        if (family.endsWith(u']')) {
            // For "C059 [urw]" the last " [" is at 4, so the name becomes "C059". A name ending in
            // "]" with no " [" after position 0 is kept whole.
            const qsizetype open = family.lastIndexOf(QStringLiteral(" ["));
            if (open > 0)
                family.truncate(open);
        }
        // Duplicates are checked after the suffix is cut, so "C059 [UKWN]" and "C059 [urw]" give
        // one "C059", placed where it was first seen.
        if (!generic.contains(family) && !families.contains(family))
            families << family;
    }
    return families;
}

namespace {

// Returns the index of the first entry that begins with text, ignoring case, or -1. Empty text
// matches nothing rather than every entry.
int firstStartingWith(const QStringList &entries, const QString &text)
{
    if (text.isEmpty())
        return -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].startsWith(text, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

} // namespace

void FontChooser::fill(const QStringList &names)
{
    // The list keeps its entries sorted, as a sorted list control does.
    m_entries = names;
    // The stable sort keeps names that differ only in case in their incoming order.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // An old index would point into the previous list, so filling always leaves nothing selected.
    m_current = -1;
}

void FontChooser::open(FaceLists lists, const QString &face, const QString &installedAs)
{
    m_lists = std::move(lists);
    // installedAs is used only when face finds nothing: no Japanese entry starts with it and the
    // other list holds no exact match. If installedAs is then found, select makes that entry the
    // face; if not, face stays in the edit field.
    if (!installedAs.isEmpty() && firstStartingWith(m_lists.japanese, face) < 0
        && !m_lists.other.contains(face)) {
        open(face, installedAs);
        return;
    }
    open(face, face);
}

void FontChooser::open(const QString &face, const QString &lookedUp)
{
    // The Japanese list is always tried first. The other list is shown only when it holds the
    // looked-up name exactly.
    m_other = false;
    m_face = face;
    fill(m_lists.japanese);
    const int i = firstStartingWith(m_entries, lookedUp);
    if (i >= 0) {
        select(i);
        return;
    }
    if (m_lists.other.contains(lookedUp)) {
        m_other = true;
        fill(m_lists.other);
        select(firstStartingWith(m_entries, lookedUp));
    }
}

void FontChooser::select(int i)
{
    // An out-of-range index clears the selection but leaves the edit field's face as it was.
    if (i < 0 || i >= m_entries.size()) {
        m_current = -1;
        return;
    }
    m_current = i;
    m_face = m_entries[i];
}

void FontChooser::typeFace(const QString &text)
{
    m_face = text;
    // The face keeps the typed text even when an entry becomes current, so face and chosenFace can
    // differ.
    m_current = firstStartingWith(m_entries, text);
}

void FontChooser::setOtherFonts(bool on)
{
    m_other = on;
    fill(on ? m_lists.other : m_lists.japanese);
    m_face.clear();
}

bool FontChooser::removeCurrent()
{
    const int n = int(m_entries.size());
    const int i = m_current;
    // The last remaining entry is never removed, so this never empties the list.
    if (n < 2 || i < 0)
        return false;
    m_entries.removeAt(i);
    // After the removal the same index holds the next entry; when the last entry went, n - 2 is
    // the new last. For n = 3: i = 2 selects 1, and i = 0 selects 0.
    select(i < n - 1 ? i : n - 2);
    return true;
}

bool FontChooser::setJapaneseSample(const QString &text)
{
    m_jaSample = TakeCharacters(text, kSampleCharacters);
    // A result shorter than the input means the text past kSampleCharacters was dropped.
    return m_jaSample.size() != text.size();
}

bool FontChooser::setOtherSample(const QString &text)
{
    m_otherSample = TakeCharacters(text, kSampleCharacters);
    return m_otherSample.size() != text.size();
}

QString FontChooser::sampleText() const
{
    if (m_face.isEmpty())
        return {};
    // The face must be an exact member of the list that is shown, so a typed prefix draws nothing.
    const QStringList &list = m_other ? m_lists.other : m_lists.japanese;
    if (!list.contains(m_face, Qt::CaseSensitive))
        return {};
    const QString &text = m_other ? m_otherSample : m_jaSample;
    return text.isEmpty() ? QString() : text;
}

QString FontChooser::chosenFace() const
{
    // Reads the list entry, not m_face, so text that was typed as a prefix still hands back the
    // full listed name.
    return m_current >= 0 ? m_entries[m_current] : QString();
}

QString pitchLabel(bool fixedPitch)
{
    return fixedPitch ? QStringLiteral("固定幅フォント") : QStringLiteral("可変幅フォント");
}

CentredText centreText(int areaWidth, int areaHeight, int textWidth, int textHeight, int spaceWidth,
                       int withSpaceWidth, int withSpaceHeight)
{
    // Example: text 100, space 20, text with space 124, area 200. Since 124 > 120, x = (20 + 200 -
    // 124) / 2 = 48, which centres the overhang. With 120 instead, x = (200 - 100) / 2 = 50.
    if (withSpaceWidth > spaceWidth + textWidth)
        return {true, (spaceWidth + areaWidth - withSpaceWidth) / 2,
                (areaHeight - withSpaceHeight) / 2};
    return {false, (areaWidth - textWidth) / 2, (areaHeight - textHeight) / 2};
}

} // namespace vorlane
