#include "betweendelete.h"

#include "core/matcher.h"

namespace vorlane {

namespace {

class LineRewriter
{
public:
    LineRewriter(QStringView leading, QStringView trailing, const BetweenOptions &o)
        : m_leading(leading),
          m_trailing(trailing),
          m_o(o),
          m_leadingMatcher(o.matchCase, o.separatedOnly, leading.toString(), false),
          m_trailingMatcher(o.matchCase, o.separatedOnly, trailing.toString(), false)
    {}

    void rewrite(QStringView line, QString &out) const
    {
        if (m_leading.isEmpty())
            trailingOnly(line, out);
        else if (m_trailing.isEmpty())
            leadingOnly(line, out);
        else
            pairs(line, out);
    }

private:
    void trailingOnly(QStringView line, QString &out) const
    {
        const int t = m_trailingMatcher.find(line, 0);
        if (t < 0)
            out += line;
        else
            out += line.sliced(m_o.include ? t + m_trailing.size() : t);
    }

    void leadingOnly(QStringView line, QString &out) const
    {
        // Searches from growing starts: one pass over the line together.
        TextMatcher leading(m_leadingMatcher, line);
        int last = -1;
        for (int s = leading.find(0); s >= 0; s = leading.find(s + 1))
            last = s;
        if (last < 0) {
            out += line;
            return;
        }
        out += line.first(m_o.include ? last : last + m_leading.size());
        out += QLatin1String("\r\n");
    }

    // Every pair, left to right, in one pass: the rewritten line is what has been written for
    // it so far followed by `line` from `kept` on, and the searches run over `line`. They find
    // what a search of the rewritten line finds: only a separated search looks at the unit
    // before its start, and a separated occurrence never has a word character just before it
    // there, nor does the unit written last before a deletion.
    void pairs(QStringView line, QString &out) const
    {
        TextMatcher leading(m_leadingMatcher, line);
        TextMatcher trailing(m_trailingMatcher, line);
        qsizetype kept = 0;
        qsizetype from = 0;
        for (;;) {
            const qsizetype t = leading.find(int(from));
            if (t < 0)
                break;
            const qsizetype u = trailing.find(int(t + m_leading.size()));
            if (u < 0)
                break;
            if (m_o.include) {
                out += line.sliced(kept, t - kept);
                kept = u + m_trailing.size();
                from = kept;
            } else {
                out += line.sliced(kept, t + m_leading.size() - kept);
                kept = u;
                from = u + m_trailing.size();
            }
        }
        out += line.sliced(kept);
    }

    QStringView m_leading;
    QStringView m_trailing;
    const BetweenOptions &m_o;
    Matcher m_leadingMatcher;
    Matcher m_trailingMatcher;
};

} // namespace

QString deleteBetween(QStringView target, QStringView leading, QStringView trailing,
                      const BetweenOptions &options)
{
    QString padded;
    const bool appended = target.size() == 1 || !target.endsWith(u'\n');
    if (appended) {
        padded.reserve(target.size() + 2);
        padded += target;
        padded += QLatin1String("\r\n");
        target = padded;
    }
    const LineRewriter rewriter(leading, trailing, options);
    QString out;
    out.reserve(target.size());
    qsizetype pos = 0;
    const qsizetype n = target.size();
    while (pos < n) {
        const qsizetype lf = target.indexOf(u'\n', pos);
        rewriter.rewrite(target.sliced(pos, lf + 1 - pos), out);
        pos = lf + 1;
    }
    if (appended && out.endsWith(QLatin1String("\r\n")))
        out.chop(2);
    return out;
}

} // namespace vorlane
