#include "fontmeasurer.h"

#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>

namespace vorlane {

namespace {

    // Whether a GSUB table holds a substitution the shaper applies to plain text by default.
    bool joinsByDefault(const QByteArray& gsub)
    {
        if (gsub.size() < 10)
            return false;
        const auto* d = reinterpret_cast<const uchar*>(gsub.constData());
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
    bool reorders(QStringView run)
    {
        for (QChar c : run) {
            switch (c.direction()) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirAN:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirRLI:
                return true;
            default:
                break;
            }
        }
        return false;
    }

    // Characters that the shaper neither combines nor reorders in a font without kerning: their
    // advances add up to the width of the run.
    bool simpleRun(QStringView run)
    {
        for (QChar c : run) {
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
                break;
            default:
                return false;
            }
        }
        return true;
    }

} // namespace

FontMeasurer::FontMeasurer(const QFont& font)
    : m_font(font)
    , m_metrics(font)
    , m_metricsF(font)
    , m_reference(std::max(1, m_metrics.horizontalAdvance(QStringLiteral("m"))))
    , m_height(std::max(1, m_metrics.lineSpacing())) // the height of one row as the widget draws it
{
    const QRawFont raw = QRawFont::fromFont(font);
    m_advancesAdd = raw.isValid() && raw.fontTable("kern").isEmpty()
        && raw.fontTable("GPOS").isEmpty() && !joinsByDefault(raw.fontTable("GSUB"));
}

int FontMeasurer::width(QStringView run) const
{
    return run.isEmpty() ? 0 : m_metrics.horizontalAdvance(run.toString());
}

void FontMeasurer::prefixWidths(QStringView run, std::span<int> out) const
{
    const qsizetype n = std::min(run.size(), qsizetype(out.size()));
    if (n == 0)
        return;
    run = run.first(n);
    if (m_advancesAdd && simpleRun(run)) {
        qreal w = 0;
        for (qsizetype i = 0; i < n; ++i) {
            w += m_metricsF.horizontalAdvance(run[i]);
            out[size_t(i)] = qRound(w);
        }
        return;
    }
    if (reorders(run)) {
        TextMeasurer::prefixWidths(run, out.first(size_t(n)));
        return;
    }
    // One shaping pass: the caret's x after each unit.
    QTextLayout layout(run.toString(), m_font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e9);
    layout.endLayout();
    for (qsizetype i = 0; i < n; ++i)
        out[size_t(i)] = qRound(line.cursorToX(int(i + 1)));
}

} // namespace vorlane
