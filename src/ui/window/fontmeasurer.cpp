#include "fontmeasurer.h"

#include "core/columns.h"
#include "placeholders.h"
#include "ui/grid/gridcolumns.h"

#include <QRawFont>
#include <QtEndian>
#include <algorithm>
#include <array>

namespace vorlane {

namespace {

// Whether a GSUB table holds a substitution the shaper applies to plain text by default.
bool joinsByDefault(const QByteArray &gsub)
{
    if (gsub.size() < 10)
        return false;
    const auto *d = reinterpret_cast<const uchar *>(gsub.constData());
    const qsizetype list = qFromBigEndian<quint16>(d + 6);
    if (list + 2 > gsub.size())
        return true;
    const int count = qFromBigEndian<quint16>(d + list);
    for (int i = 0; i < count; ++i) {
        const qsizetype at = list + 2 + 6 * qsizetype(i);
        if (at + 4 > gsub.size())
            return true;
        const QByteArray tag = gsub.mid(at, 4);
        if (tag == "liga" || tag == "clig" || tag == "calt" || tag == "rlig")
            return true;
    }
    return false;
}

// Right-to-left text is reordered for display, so a caret's x is no longer a prefix's width.
bool reorders(QChar c)
{
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
        return true;
    default:
        return false;
    }
}

// Characters that the shaper neither combines nor reorders in a font without kerning: their
// advances add up to the width of the run.
bool simple(QChar c)
{
    if (c.isSurrogate())
        return false;
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        break;
    }
    switch (c.script()) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        return true;
    default:
        return false;
    }
}

} // namespace

// What is asked of every unit of a measured run, looked up once per unit: the Unicode properties
// and the font's advance.
struct FontMeasurer::UnitFacts
{
    enum : quint8 { Known = 1, Simple = 2, Reorders = 4, Placeholder = 8 };
    struct Page
    {
        std::array<quint8, 256> flags{};
        std::array<qreal, 256> advance{};
    };
    std::array<std::unique_ptr<Page>, 256> pages;
};

FontMeasurer::~FontMeasurer() = default;

quint8 FontMeasurer::facts(char16_t c) const
{
    std::unique_ptr<UnitFacts::Page> &page = m_facts->pages[c >> 8];
    if (!page)
        page = std::make_unique<UnitFacts::Page>();
    quint8 &f = page->flags[c & 0xFF];
    if (f == 0) {
        const QChar u(c);
        f = UnitFacts::Known;
        if (simple(u)) {
            f |= UnitFacts::Simple;
            page->advance[c & 0xFF] = m_metricsF.horizontalAdvance(u);
        }
        if (reorders(u))
            f |= UnitFacts::Reorders;
        if (!placeholderFor(u).isNull())
            f |= UnitFacts::Placeholder;
    }
    return f;
}

qreal FontMeasurer::advance(char16_t c) const
{
    return m_facts->pages[c >> 8]->advance[c & 0xFF];
}

bool FontMeasurer::anyUnit(QStringView run, quint8 flag) const
{
    return std::any_of(run.begin(), run.end(), [&](QChar c) { return facts(c.unicode()) & flag; });
}

bool FontMeasurer::allUnits(QStringView run, quint8 flag) const
{
    return std::all_of(run.begin(), run.end(), [&](QChar c) { return facts(c.unicode()) & flag; });
}

FontMeasurer::FontMeasurer(const QFont &font)
    : m_font(font),
      m_metrics(font),
      m_metricsF(font),
      m_grid(std::make_shared<CellGrid>(font)),
      m_columns(std::make_unique<GridColumns>(font, m_grid)),
      m_facts(std::make_unique<UnitFacts>()),
      m_reference(std::max(1, m_metrics.horizontalAdvance(QStringLiteral("m")))),
      m_height(std::max(1, m_metrics.lineSpacing())) // the height of one row as the widget draws it
{
    const QRawFont raw = QRawFont::fromFont(font);
    m_advancesAdd = raw.isValid() && raw.fontTable("kern").isEmpty()
                    && raw.fontTable("GPOS").isEmpty() && !joinsByDefault(raw.fontTable("GSUB"));
}

// Measured as drawn: placeholders in place of the units they stand for, and the room the view
// leaves after clusters that are off the column grid.
int FontMeasurer::width(QStringView run) const
{
    if (run.isEmpty())
        return 0;
    const QString shownCopy = hasPlaceholders(run) ? shownText(run) : QString();
    const QStringView shown = shownCopy.isNull() ? run : QStringView(shownCopy);
    const QList<CellGrid::PaddedCluster> padded = m_grid->paddedClusters(shown);
    // Where the advances add up, a long line costs one lookup a unit instead of its shaping.
    if (m_advancesAdd) {
        qreal w = 0;
        qsizetype i = 0;
        for (; i < shown.size() && (facts(shown[i].unicode()) & UnitFacts::Simple); ++i)
            w += advance(shown[i].unicode());
        if (i == shown.size()) {
            for (const CellGrid::PaddedCluster &c : padded)
                w += c.room;
            return qRound(w);
        }
    }
    if (padded.isEmpty())
        return m_metrics.horizontalAdvance(shown.toString());
    qreal w = m_metricsF.horizontalAdvance(shown.toString());
    for (const CellGrid::PaddedCluster &c : padded)
        w += c.room;
    return qRound(w);
}

void FontMeasurer::prefixWidths(QStringView run, std::span<int> out) const
{
    const qsizetype n = std::min(run.size(), qsizetype(out.size()));
    if (n == 0)
        return;
    run = run.first(n);
    const QString shownCopy = anyUnit(run, UnitFacts::Placeholder) ? shownText(run) : QString();
    const QStringView shown = shownCopy.isNull() ? run : QStringView(shownCopy);
    if (anyUnit(shown, UnitFacts::Reorders)
        || !(m_advancesAdd && allUnits(shown, UnitFacts::Simple))) {
        // The view's own measure, as it draws: one pass, whole columns a cluster. (Shaping the run
        // and asking for the x after each unit costs the square of the run's length.)
        std::vector<int> x;
        m_columns->positions(run, kDefaultTabStop, x);
        for (qsizetype i = 0; i < n; ++i)
            out[size_t(i)] = x[size_t(i) + 1];
        return;
    }
    // A padded cluster's room counts from its first unit on.
    const QList<CellGrid::PaddedCluster> padded = m_grid->paddedClusters(shown);
    qsizetype next = 0;
    qreal room = 0;
    auto roomThrough = [&](qsizetype i) {
        while (next < padded.size() && padded[next].start <= i)
            room += padded[next++].room;
        return room;
    };
    qreal w = 0;
    for (qsizetype i = 0; i < n; ++i) {
        w += advance(shown[i].unicode());
        out[size_t(i)] = qRound(w + roomThrough(i));
    }
}

} // namespace vorlane
