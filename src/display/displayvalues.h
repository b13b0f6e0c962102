#pragma once

#include "core/dialoghost.h"
#include "core/viewsettings.h"

#include <array>

namespace vorlane {

// Colours in dialog answers: the stored 0x00BBGGRR number, or "#RRGGBB".
QString colourText(int colour);
bool parseColour(const QString &text, int &colour);

// The keyword dialog CKeyWordDlg (143): ten keywords with their case and separated-word flags
// and colours, the search colour, the line-number strip's colour, whether the search string is
// highlighted, and the one-character mode.
class KeywordValues : public DescribedValues<KeywordValues>
{
public:
    static constexpr int kDialogId = 143;
    static constexpr int kFirstKeywordEdit = 1060; // ... 1069
    static constexpr int kFirstCaseCheck = 1070;   // ... 1079
    static constexpr int kSeparatedChecks[10] = {1081, 1082, 1098, 1099, 1100,
                                                 1101, 1102, 1103, 1104, 1105};
    static constexpr int kFirstColourButton = 1084; // ... 1093
    static constexpr int kSearchColourButton = 1095;
    static constexpr int kLineNumberColourButton = 1097;
    static constexpr int kSearchHighlightCheck = 1096;
    static constexpr int kOneCharacterCheck = 1135;
    static constexpr int kClearAllButton = 1083;
    static constexpr int kResetColoursButton = 1094;
    static constexpr int kPanelFrame = 1080;

    static QString caption() { return QStringLiteral("キーワード設定"); }
    // The twelve default colours: the ten keywords, the search string, the line-number strip.
    static const std::array<int, 12> &defaultColours();

    static constexpr const char *kDialogName = "CKeyWordDlg";
    // keyWordN, distinguishN, separateN, colorN for N = 0 to 9, then searchColor,
    // lineNumberColor, searchHighlight, oneCharacterKeyWord.
    static const FieldTable<KeywordValues> &fields();

    // "すべて削除": the keywords and their flags (not the two check boxes at the bottom).
    void clearKeywords();
    // "全色リセット".
    void resetColours();

    std::array<int, 12> colours{}; // keywords 1-10, search, line-number strip
    std::array<QString, 10> keywords;
    std::array<bool, 10> distinguish{};
    std::array<bool, 10> separate{};
    bool searchHighlight = true;
    bool oneCharacterKeyWord = false;
    QString searchText; // shown in the search colour's preview
};

// A keyword or the search text as its colour swatch shows it: blanks at both ends removed, tabs
// as spaces, then whole characters while they fit in six half-width cells (a character wider
// than `referenceWidth` takes two); "sample" when nothing is left.
QString swatchPreview(const QString &text, int referenceWidth,
                      const std::function<int(QStringView)> &width);

// The guide line dialog CLineDlg (131): shown or not, its half-width column (kGuideMinColumn to
// kGuideMaxColumn) and its
// colour; the caret's column is given for the "カーソル位置" button.
class GuideLineValues : public DescribedValues<GuideLineValues>
{
public:
    static constexpr int kDialogId = 131;
    static constexpr int kShowCheck = 1015;
    static constexpr int kPositionEdit = 1016;
    static constexpr int kPositionSpin = 1017;
    static constexpr int kCaretButton = 1027;
    static constexpr int kColourButton = 1095;
    static constexpr int kColourResetButton = 1094;
    static constexpr int kSampleFrame = 1080;
    static constexpr int kMinPosition = kGuideMinColumn;
    static constexpr int kMaxPosition = kGuideMaxColumn;
    static constexpr int kDefaultColour = 0xB4B4B4;

    static QString caption() { return QStringLiteral("行末基準線"); }

    static constexpr const char *kDialogName = "CLineDlg";
    static const FieldTable<GuideLineValues> &fields();

    bool caretColumnUsable() const
    {
        return caretColumn >= kMinPosition && caretColumn <= kMaxPosition;
    }

    bool show = false;
    QString positionText = QStringLiteral("72"); // as typed; validated on OK
    int colour = kDefaultColour;
    int caretColumn = 0;

    int position() const { return positionText.toInt(); }
};

} // namespace vorlane
