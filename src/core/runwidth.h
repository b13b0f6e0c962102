#pragma once

#include <QStringView>
#include <functional>

namespace vorlane {

// Pixel width of a run in the view font (measured as one run).
using RunWidth = std::function<int(QStringView)>;

// A sequence draws as one glyph unless it is at least as wide as its first unit and the rest drawn
// apart (and the rest has a width).
bool drawsAsOneGlyph(QStringView seq, const RunWidth &width);

} // namespace vorlane
