/*
 * Classifies a text unit by unit into the fourteen CharCounts counters and turns them into the
 * fifteen strings of the count dialog, with their labels and caption. countCharacters walks the
 * UTF-16 units once, tracking how many units the current line holds so that empty lines can be
 * told. countRowTexts then inserts the computed total as row 5 and marks row 13 when the text ends
 * without a line break. countRowTexts and countRowLabels list the rows in the same order, one for
 * one.
 */
#include "charcount.h"

#include "core/charclass.h"
#include "core/numbertext.h"

namespace vorlane {

CharCounts countCharacters(QStringView text)
{
    CharCounts c;
    auto &n = c.n;
    const qsizetype size = text.size();
    const QChar *u = text.data();
    // Units seen since the last LF; CR is skipped before it is counted, so a line holding only CR
    // LF counts as empty.
    qsizetype lineUnits = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar ch = u[i];
        const char16_t v = ch.unicode();
        if (v == u'\r')
            continue;
        if (v == u'\n') {
            ++n[CharCounts::LineBreaks];
            if (lineUnits == 0)
                ++n[CharCounts::EmptyLines];
            lineUnits = 0;
            continue;
        }
        ++lineUnits;
        if (v < 0x80) {
            // The format test comes before the control test, so an ASCII unit
            // isInvisibleFormatChar accepts is never a control; a tab (0x09), for example, lands
            // in Controls.
            if (isInvisibleFormatChar(ch)) {
                ++n[CharCounts::FormatChars];
            } else if (v < 0x20) {
                ++n[CharCounts::Controls];
            } else {
                ++n[CharCounts::Ascii];
                if (v == u' ')
                    ++n[CharCounts::Spaces];
            }
        } else if (isInvisibleFormatChar(ch)) {
            ++n[CharCounts::FormatChars];
        } else if (isCombiningMark(ch)) {
            ++n[CharCounts::Marks];
        } else if (isVariationSelector(ch)) {
            ++n[CharCounts::Selectors];
        } else if (isHalfWidthKatakana(ch)) {
            ++n[CharCounts::HalfKatakana];
        } else if (isHighSurrogateUnit(ch)) {
            // Counted once per pair: the row is chosen by looking at the next unit, which is then
            // skipped below.
            const bool selector = i + 1 < size && isSupplementaryVariationSelector(ch, u[i + 1]);
            ++n[selector ? CharCounts::SupplementarySel : CharCounts::Supplementary];
            // The unit after a high surrogate goes with it, unless it ends the line: a broken
            // pair must not take a line break away.
            if (i + 1 < size && u[i + 1] != u'\n') {
                ++i;
                ++lineUnits;
            }
        } else {
            ++n[CharCounts::Other];
            if (v == 0x3000)
                ++n[CharCounts::FullSpaces];
        }
    }
    // One line per LF, plus one when the text does not end on a break: "a\nb" gives 1 break and 2
    // lines, "a\n" gives 1 and 1, and an empty text 0 lines.
    n[CharCounts::Lines] = n[CharCounts::LineBreaks];
    if (size > 0 && !isLineBreakUnit(text.back()))
        ++n[CharCounts::Lines];
    return c;
}

QStringList countRowTexts(const CharCounts &c)
{
    using R = CharCounts;
    QStringList rows;
    rows.reserve(15);
    for (R::Row r : {R::Ascii, R::HalfKatakana, R::Supplementary, R::Other})
        rows << numberText(c[r]);
    // Row 5 has no counter of its own, so from here on the counter order and the row order differ
    // by one.
    rows << numberText(c.total());
    for (R::Row r : {R::Marks, R::Selectors, R::SupplementarySel, R::FormatChars, R::Spaces,
                     R::FullSpaces, R::Controls})
        rows << numberText(c[r]);
    // Lines exceeds LineBreaks exactly when the last line has no break; for "a\nb" row 13 carries
    // the mark.
    const bool openLast = c[R::LineBreaks] != c[R::Lines];
    rows << numberText(c[R::LineBreaks]) + (openLast ? QStringLiteral(" *") : QString());
    rows << numberText(c[R::Lines]) << numberText(c[R::EmptyLines]);
    return rows;
}

QStringList countRowLabels()
{
    return {QStringLiteral("基本ラテン文字数"),
            QStringLiteral("半角カナ文字数"),
            QStringLiteral("サロゲート追加面文字数"),
            QStringLiteral("その他文字数"),
            QStringLiteral("文字数合計"),
            QStringLiteral("合成可能結合記号数"),
            QStringLiteral("異体字セレクター数"),
            QStringLiteral("漢字用異体字セレクター数"),
            QStringLiteral("Unicode制御文字数"),
            QStringLiteral("半角スペース数"),
            QStringLiteral("全角スペース数"),
            QStringLiteral("タブ（等）数"),
            QStringLiteral("改行数（CR/LF）"),
            QStringLiteral("行数"),
            QStringLiteral("空行数")};
}

QString countCaption(bool selection)
{
    return selection ? QStringLiteral("文字数詳細カウント （選択範囲）")
                     : QStringLiteral("文字数詳細カウント");
}

} // namespace vorlane
