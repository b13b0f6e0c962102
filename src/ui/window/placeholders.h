#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

class QColor;
class QPainter;
class QRect;

namespace vorlane {

// Units the view shows as placeholders rather than as they are: lone CR and LF, NUL, U+2028,
// U+2029 (each a small boxed label, "CR", "LF", "NUL", "LS", "PS", drawn in a full-width cell,
// since the fonts at hand have no control pictures and would show one box for all of them) and
// the noncharacters U+FDD0 and U+FDD1 (the replacement glyph). The view lays a placeholder out as
// its stand-in glyph and the window's measurer measures that glyph, both from this table, so a
// placeholder is measured exactly as it is drawn.

// The glyph laid out for `unit`, or a null QChar when the unit is shown as it is. Labelled units
// stand as U+3000, a blank full-width glyph, with the label painted over it.
QChar placeholderFor(QChar unit);

// The label painted over a placeholder's cell ("CR", "LF", "NUL", "LS", "PS"), or empty.
QString placeholderLabel(QChar unit);

// Paints the label of `unit` (if it has one) in `cell`: a box filled with `box`, the letters in
// `text`, narrowed to fit where the cell is small.
void paintPlaceholderLabel(QPainter &p, const QRect &cell, QChar unit, const QColor &box,
                           const QColor &text);

// `run` as the view lays it out: every unit with a placeholder replaced by its glyph (same length).
QString shownText(QStringView run);

// Whether shownText would change `run`.
bool hasPlaceholders(QStringView run);

} // namespace vorlane
