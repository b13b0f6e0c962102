/*
 * Computes caret x positions for a line on the grid view's column grid. facts() fills a 64K table
 * lazily, one byte per UTF-16 unit, so positions() adds the columns of standalone units directly
 * and sends only tabs and multi-unit clusters down slower paths: tab stops by arithmetic, clusters
 * by grapheme boundaries and the cell grid's column count. Lines with right-to-left text then go
 * through shapeRightToLeft, which replaces each right-to-left run's grid widths with its shaped
 * widths and shifts the rest of the line.
 */
#include "gridcolumns.h"

#include "ui/window/cellgrid.h"
#include "ui/window/placeholders.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <cmath>
#include <unicode/ubidi.h>

namespace vorlane {

namespace {

// Units that join the unit before them into one cluster (or may: a low surrogate, a mark, the
// zero-width joiner, a variation selector, the half-width sound marks, a conjoining jamo).
bool continues(char16_t u)
{
    // Everything below the combining diacritical marks starts its own cluster.
    if (u < 0x0300)
        return false;
    if (QChar::isLowSurrogate(u) || u == 0x200D || (u >= 0xFE00 && u <= 0xFE0F) || u == 0xFF9E
        || u == 0xFF9F || (u >= 0x1160 && u <= 0x11FF) || (u >= 0xD7B0 && u <= 0xD7FF))
        return true;
    switch (QChar::category(char32_t(u))) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// Units of right-to-left scripts (and the high surrogates of the supplementary ones).
bool rightToLeft(char16_t u)
{
    if (u < 0x0590)
        return false;
    if (u == 0xD802 || u == 0xD803 || u == 0xD83A || u == 0xD83B)
        return true;
    switch (QChar::direction(char32_t(u))) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
        return true;
    default:
        return false;
    }
}

// A surrogate without its partner beside it, including one at either end of the line.
bool loneSurrogate(QStringView line, qsizetype i)
{
    const QChar u = line[i];
    if (u.isHighSurrogate())
        return i + 1 >= line.size() || !line[i + 1].isLowSurrogate();
    if (u.isLowSurrogate())
        return i == 0 || !line[i - 1].isHighSurrogate();
    return false;
}

} // namespace

GridColumns::GridColumns(const QFont &font, std::shared_ptr<const CellGrid> grid)
    : m_font(font),
      m_metrics(font),
      m_grid(std::move(grid)),
      m_column(m_grid->columnWidth()),
      m_units(std::make_unique<std::array<unsigned char, 0x10000>>())
{
    m_font.setKerning(false);
    // Zero marks a unit not looked at yet; every filled entry is nonzero because the column field
    // holds columns + 1.
    m_units->fill(0);
}

GridColumns::~GridColumns() = default;

unsigned char GridColumns::facts(char16_t u) const
{
    unsigned char &known = (*m_units)[u];
    if (known == 0) {
        const QChar shown = placeholderFor(QChar(u));
        int columns = -1; // a cluster's start or part
        // A placeholder's columns come first; surrogates, joining units and tabs take the cluster
        // path (positions() handles tabs before the table), units on the grid take their advance
        // in whole columns (16 over 8-pixel columns gives 2), others the cell grid's count for the
        // unit alone.
        if (!shown.isNull())
            columns = m_grid->cells(QStringView(&shown, 1)).columns;
        else if (QChar::isSurrogate(u) || continues(u) || u == u'\t')
            columns = -1;
        else if (m_grid->onGrid(QChar(u)))
            columns = int(std::lround(m_metrics.horizontalAdvance(QChar(u)) / m_column));
        else
            columns = m_grid->cells(QStringView(&u, 1)).columns;
        // Columns are clamped to 0..60 and stored plus one, 1..61, so they never collide with the
        // cluster-path value 63 in the low six bits.
        known = (columns < 0 ? kClusterPath : (unsigned char)(std::clamp(columns, 0, 60) + 1))
                | (continues(u) ? kContinues : 0) | (rightToLeft(u) ? kRightToLeft : 0);
    }
    return known;
}

bool GridColumns::positions(QStringView line, int tabStop, std::vector<int> &out) const
{
    unsigned char seen = 0;
    const qsizetype n = line.size();
    out.assign(size_t(n) + 1, 0);
    const qint64 tab = std::max(1, tabStop);
    qint64 column = 0;
    // Capped at INT_MAX / 2 so a huge column count cannot overflow int.
    auto x = [&] { return int(std::min<qint64>(column * m_column, INT_MAX / 2)); };
    for (qsizetype i = 0; i < n;) {
        const char16_t u = line[i].unicode();
        if (u == u'\t') {
            // The next multiple of the stop: with stops of 4, column 5 goes to 8 and column 8 goes
            // to 12.
            column = (column / tab + 1) * tab;
            out[size_t(++i)] = x();
            continue;
        }
        const unsigned char f = facts(u);
        seen |= f;
        // Fast path: a unit with known columns whose follower does not join it.
        if ((f & kColumns) != kClusterPath
            && (i + 1 == n || !(facts(line[i + 1].unicode()) & kContinues))) {
            column += (f & kColumns) - 1;
            out[size_t(++i)] = x();
            continue;
        }
        // A cluster of several units: its end from the grapheme rules, looked for near it.
        const QStringView window = line.sliced(i, std::min<qsizetype>(n - i, 64));
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window.data(), window.size());
        qsizetype end = i + std::max<qsizetype>(1, finder.toNextBoundary());
        if (end <= i)
            end = i + 1;
        // A lone surrogate (a broken file's) is a character of its own: no cluster holds it.
        if (loneSurrogate(line, i)) {
            end = i + 1;
        } else {
            for (qsizetype k = i + 1; k < end; ++k) {
                if (loneSurrogate(line, k)) {
                    end = k;
                    break;
                }
            }
        }
        const QStringView cluster = line.sliced(i, end - i);
        const QString shown = hasPlaceholders(cluster) ? shownText(cluster) : QString();
        column += m_grid->cells(shown.isNull() ? cluster : QStringView(shown)).columns;
        // Each unit inside the cluster, and its end, get the x after the whole cluster, so no
        // caret stops inside it.
        for (++i; i <= end; ++i)
            out[size_t(i)] = x();
        i = end;
    }
    return seen & kRightToLeft;
}

void GridColumns::shapeRightToLeft(QStringView line, std::vector<int> &out) const
{
    const int n = int(line.size());
    UErrorCode error = U_ZERO_ERROR;
    // ICU resolves levels under a left-to-right paragraph; an error stops the loop below, leaving
    // the positions from that run on as they were.
    UBiDi *bidi = ubidi_openSized(n, 0, &error);
    ubidi_setPara(bidi, reinterpret_cast<const UChar *>(line.utf16()), n, UBIDI_LTR, nullptr,
                  &error);
    int shift = 0; // how far the runs before moved the rest of the line
    for (int32_t pos = 0; U_SUCCESS(error) && pos < n;) {
        int32_t limit = n;
        UBiDiLevel level = 0;
        ubidi_getLogicalRun(bidi, pos, &limit, &level);
        const int before = out[size_t(limit)] + shift;
        for (int32_t k = pos + 1; k <= limit; ++k)
            out[size_t(k)] += shift;
        // Odd embedding levels are right-to-left runs; even ones keep their grid widths, only
        // shifted.
        if (level & 1) {
            QTextLayout layout(line.sliced(pos, limit - pos).toString(), m_font);
            QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
            option.setTextDirection(Qt::RightToLeft);
            option.setWrapMode(QTextOption::NoWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine shaped = layout.createLine();
            shaped.setLineWidth(1e7);
            layout.endLayout();
            // The distance of each caret position from the run's right edge, where it starts.
            const qreal right = shaped.cursorToX(0);
            qreal reached = 0;
            for (int32_t k = 1; k <= limit - pos; ++k) {
                // A running maximum keeps x from falling back within the run, even where shaping
                // puts a later caret nearer the right edge.
                reached = std::max(reached, right - shaped.cursorToX(int(k)));
                out[size_t(pos + k)] = out[size_t(pos)] + int(std::lround(reached));
            }
        }
        // The run's change in width moves everything after it: a run 30 pixels wide on the grid
        // and 24 shaped gives -6.
        shift += out[size_t(limit)] - before;
        pos = limit;
    }
    ubidi_close(bidi);
}

} // namespace vorlane
