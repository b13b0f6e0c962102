/*
 * Builds the synthetic texts the benchmarks run on. makeCorpus lays out random lines of words and
 * blanks ending in "\r\n", and corpus keeps one copy per size. makeMixedLine strings together
 * characters made of several code units, and makeShortLines writes short '\n'-ended lines, many of
 * them repeats. Each generator draws only from a random engine seeded with its argument, so the
 * same arguments always give the same text.
 */
#include "corpus.h"

#include <QRandomGenerator>
#include <iterator>
#include <map>
#include <random>

namespace vorlane {

namespace {

// Sixteen entries. The draws below index them with rng() % 16, so the count and that divisor must
// change together.
const QString kWords[] = {
    QStringLiteral("alpha"),    QStringLiteral("Beta"),       QStringLiteral("gamma_delta"),
    QStringLiteral("0x1F"),     QStringLiteral("12345"),      QStringLiteral("3.14"),
    QStringLiteral("ひらがな"), QStringLiteral("カタカナ"),   QStringLiteral("漢字混じり"),
    QStringLiteral("ﾊﾝｶｸ"),     QStringLiteral("全角ＡＢＣ"), QStringLiteral("東京都"),
    QStringLiteral("int"),      QStringLiteral("return"),     QStringLiteral("=="),
    QStringLiteral("(x)"),
};

} // namespace

QString makeCorpus(int units, unsigned seed)
{
    const auto &words = kWords;
    static const QString blanks[] = {QStringLiteral(" "), QStringLiteral("  "),
                                     QStringLiteral("\t"), QStringLiteral("\u3000"),
                                     QStringLiteral(" \t")};
    std::mt19937 rng(seed);
    QString out;
    out.reserve(units + 64);
    while (out.size() < units) {
        // kind falls in 0..19. A 0 (1 chance in 20) writes an empty line, a 1 adds leading blanks
        // and a 2 adds trailing blanks.
        const unsigned kind = rng() % 20;
        if (kind == 0) { // empty line
            out += QLatin1String("\r\n");
            continue;
        }
        if (kind == 1)
            out += blanks[rng() % 5]; // leading blanks
        // Between 3 and 12 words, each followed by one of the five blanks.
        const int wordsInLine = 3 + int(rng() % 10);
        for (int w = 0; w < wordsInLine; ++w) {
            out += words[rng() % 16];
            out += blanks[rng() % 5];
        }
        if (kind == 2)
            out += QLatin1String("   "); // trailing blanks
        out += QLatin1String("\r\n");
    }
    // The last line can overshoot the target, so the text is cut to exactly units code units.
    out.truncate(units);
    // If the cut falls between '\r' and '\n', the lone '\r' becomes 'x', so every line break in
    // the corpus stays "\r\n".
    if (out.endsWith(u'\r'))
        out[out.size() - 1] = u'x';
    return out;
}

const QString &corpus(int units)
{
    // Caches one corpus per size. std::map nodes never move on insert, so the references returned
    // earlier stay valid as more sizes are added.
    static std::map<int, QString> made;
    auto it = made.find(units);
    if (it == made.end())
        it = made.emplace(units, makeCorpus(units)).first;
    return it->second;
}

QString makeMixedLine(int characters, unsigned seed)
{
    const QString pieces[] = {QStringLiteral("👩🏽\u200D💻"),
                              QStringLiteral("👍🏽"),
                              QStringLiteral("👩\u200D💻"),
                              QStringLiteral("😀"),
                              QStringLiteral("𠮷"),
                              QStringLiteral("e\u0301"),
                              QStringLiteral("葛\U000E0100"),
                              QStringLiteral("か\u3099"),
                              QStringLiteral("あ"),
                              QStringLiteral(" ")};
    QRandomGenerator rng(seed);
    QString line;
    for (int i = 0; i < characters; ++i)
        line += pieces[rng.bounded(int(std::size(pieces)))];
    return line;
}

QString makeShortLines(int count, unsigned seed)
{
    std::mt19937 rng(seed);
    QString out;
    out.reserve(qsizetype(count) * 10);
    QString previous;
    for (int i = 0; i < count; ++i) {
        // From the second line on, one line in four repeats the previous line exactly, including
        // its '\n'.
        if (i > 0 && rng() % 4 == 0) {
            out += previous;
            continue;
        }
        QString line = kWords[rng() % 16];
        // Three lines in four get a number from 0 to 999 appended to the word.
        if (rng() % 4 != 0)
            line += QString::number(rng() % 1000);
        line += u'\n';
        out += line;
        previous = line;
    }
    return out;
}

} // namespace vorlane
