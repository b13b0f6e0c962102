#include "gridcolumns.h"

#include "ui/window/cellgrid.h"
#include "ui/window/placeholders.h"

#include <QTextBoundaryFinder>
#include <cmath>

namespace vorlane {

namespace {

// Units that join the unit before them into one cluster (or may: a low surrogate, a mark, the
// zero-width joiner, a variation selector, the half-width sound marks, a conjoining jamo).
bool continues(char16_t u)
{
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
    : m_metrics(font),
      m_grid(std::move(grid)),
      m_column(m_grid->columnWidth()),
      m_units(std::make_unique<std::array<unsigned char, 0x10000>>())
{
    m_units->fill(0);
}

GridColumns::~GridColumns() = default;

unsigned char GridColumns::facts(char16_t u) const
{
    unsigned char &known = (*m_units)[u];
    if (known == 0) {
        const QChar shown = placeholderFor(QChar(u));
        int columns = -1; // a cluster's start or part
        if (!shown.isNull())
            columns = m_grid->cells(QStringView(&shown, 1)).columns;
        else if (QChar::isSurrogate(u) || continues(u) || u == u'\t')
            columns = -1;
        else if (m_grid->onGrid(QChar(u)))
            columns = int(std::lround(m_metrics.horizontalAdvance(QChar(u)) / m_column));
        else
            columns = m_grid->cells(QStringView(&u, 1)).columns;
        known = (columns < 0 ? kClusterPath : (unsigned char)(std::clamp(columns, 0, 60) + 1))
                | (continues(u) ? kContinues : 0);
    }
    return known;
}

void GridColumns::positions(QStringView line, int tabStop, std::vector<int> &out) const
{
    const qsizetype n = line.size();
    out.assign(size_t(n) + 1, 0);
    const qint64 tab = std::max(1, tabStop);
    qint64 column = 0;
    auto x = [&] { return int(std::min<qint64>(column * m_column, INT_MAX / 2)); };
    for (qsizetype i = 0; i < n;) {
        const char16_t u = line[i].unicode();
        if (u == u'\t') {
            column = (column / tab + 1) * tab;
            out[size_t(++i)] = x();
            continue;
        }
        const unsigned char f = facts(u);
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
        for (++i; i <= end; ++i)
            out[size_t(i)] = x();
        i = end;
    }
}

} // namespace vorlane
