#pragma once

#include "core/dialoghost.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace vorlane {

// One installed family as the font database offers it: once for Japanese when its writing
// systems include Japanese, once for the other writing systems it supports.
struct FaceOffer
{
    QString face;
    bool japanese = false;
};

// The faces the chooser lists, each list in the order the faces were offered. A face offered for
// Japanese goes to the Japanese list only; the other list holds the faces offered for other
// writing systems alone (and a face first offered for another system before its Japanese offer).
// Faces beginning with "@" (vertical-writing variants) are never listed.
struct FaceLists
{
    QStringList japanese;
    QStringList other;
};
FaceLists collectFaces(const std::vector<FaceOffer> &offers);

// The families of the font database's list, each once: a family that several foundries make
// ("C059 [UKWN]", "C059 [urw]") by its name alone, and without the generic names ("Serif",
// "Sans Serif", "Monospace") that stand for other families.
QStringList familiesOnce(const QStringList &databaseFamilies);

// What the chooser asks of the values: the caption, the face and the bold sample flag come from the
// caller; after OK the caller reads the face. Fields for the headless runner: "caption", "face",
// "bold".
class FontDlgValues : public DescribedValues<FontDlgValues>
{
public:
    static constexpr const char *kDialogName = "CFontDlg";
    static const FieldTable<FontDlgValues> &fields();
    QString refusal() const;

    QString caption;
    QString face;
    bool bold = false;
};

// The state of the chooser between its controls: the list shown (sorted), its current entry, the
// face in the edit field, the list choice and the two samples. The dialog is a view over it.
class FontChooser
{
public:
    static constexpr int kSampleCharacters = 8;
    static QString defaultJapaneseSample() { return QStringLiteral("Aaあぁアァ亜以"); }
    static QString defaultOtherSample() { return QStringLiteral("AaBbYyZz"); }

    // Fills the list from `lists` and selects `face`: the first Japanese entry that begins with it
    // (either case), otherwise the other list when that holds exactly this face. A face found in
    // neither is looked up as `installedAs` (the family the face is installed as under another of
    // its names, or its stand-in), which then becomes the face; with nothing found either way the
    // face stays in the edit field with nothing selected.
    void open(FaceLists lists, const QString &face, const QString &installedAs = {});

    const QStringList &entries() const { return m_entries; }
    int current() const { return m_current; } // -1: nothing selected
    const QString &face() const { return m_face; }
    bool otherFonts() const { return m_other; }

    // The user picks entry `i` of the list: it becomes the face.
    void select(int i);
    // The user types into the edit field: the face is the text; the first entry that begins with
    // it (either case) becomes the current one, or none.
    void typeFace(const QString &text);
    // "非日本語用フォント": shows the other list (or the Japanese one) with nothing selected and
    // the edit field emptied.
    void setOtherFonts(bool on);
    // "←項目省略": removes the current entry from the shown list (not from the face lists) and
    // selects its neighbour; nothing with fewer than two entries or no selection. True when an
    // entry went.
    bool removeCurrent();

    // The samples, each cut to its first eight characters; the setters return whether the text was
    // cut.
    const QString &japaneseSample() const { return m_jaSample; }
    const QString &otherSample() const { return m_otherSample; }
    bool setJapaneseSample(const QString &text);
    bool setOtherSample(const QString &text);

    // The text to draw for the face: the Japanese sample for a face of the Japanese list, the other
    // sample for one of the other list (the list the check box shows; names compared exactly). A
    // null string when there is nothing to draw.
    QString sampleText() const;
    // Whether OK may close the chooser: only with an entry selected.
    bool canAccept() const { return m_current >= 0; }
    // The face OK hands back: the selected entry.
    QString chosenFace() const;

private:
    void open(const QString &face, const QString &lookedUp);
    void fill(const QStringList &names);

    FaceLists m_lists;
    QStringList m_entries;
    int m_current = -1;
    QString m_face;
    bool m_other = false;
    QString m_jaSample = defaultJapaneseSample();
    QString m_otherSample = defaultOtherSample();
};

// "可変幅フォント" or "固定幅フォント".
QString pitchLabel(bool fixedPitch);

// Where a centred line of text goes in an area of `areaWidth` × `areaHeight`: the text is measured
// alone (textWidth × textHeight), an ideographic space alone (spaceWidth), and the text followed by
// that space (withSpaceWidth × withSpaceHeight). When the space adds more than its own width (an
// overhang of the last glyph), the text is drawn with the space after it so the overhang is
// centred too.
struct CentredText
{
    bool withSpace = false;
    int x = 0;
    int y = 0;
};
CentredText centreText(int areaWidth, int areaHeight, int textWidth, int textHeight, int spaceWidth,
                       int withSpaceWidth, int withSpaceHeight);

} // namespace vorlane
