#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace vorlane {

// Units the view's document cannot hold as they are (lone CR and LF, NUL, U+2028, U+2029 and the
// document's own frame markers) stand in it as visible placeholder glyphs. The edit surface puts
// them there and the window's measurer measures them, both from this table, so a placeholder is
// measured exactly as it is drawn.

// The placeholder shown for `unit`, or a null QChar when the unit is shown as it is.
QChar placeholderFor(QChar unit);

// Whether `c` is one of the placeholder glyphs (typed, it is a plain character of its own).
bool isPlaceholderGlyph(QChar c);

// `run` as the view draws it: every unit with a placeholder replaced by its glyph (same length).
QString shownText(QStringView run);

// Whether shownText would change `run`.
bool hasPlaceholders(QStringView run);

} // namespace vorlane
