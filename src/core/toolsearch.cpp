#include "toolsearch.h"

#include "commandtable.h"
#include "commandwords.h"
#include "menutree.h"

#include <algorithm>
#include <array>

namespace vorlane {

namespace {

// Which run of letters a character belongs to: a change of run begins a word ("行をソート": ソ).
enum class Run : unsigned char { None, Han, Hiragana, Katakana, Other };

Run runOf(char32_t c)
{
    if (!QChar::isLetterOrNumber(c))
        return Run::None;
    switch (QChar::script(c)) {
    case QChar::Script_Han:
        return Run::Han;
    case QChar::Script_Hiragana:
        return Run::Hiragana;
    case QChar::Script_Katakana:
        return Run::Katakana;
    default:
        return Run::Other;
    }
}

// Compatibility forms and case, but kana kept apart (the word starts are found on this form).
QString foldFormAndCase(QStringView text)
{
    return text.toString().normalized(QString::NormalizationForm_KC).toCaseFolded();
}

// Hiragana to katakana, unit for unit: ぁ-ゖ and ゝゞ sit 0x60 below their katakana.
void foldKana(QString &s)
{
    for (QChar &c : s) {
        const char16_t u = c.unicode();
        if ((u >= 0x3041 && u <= 0x3096) || u == 0x309D || u == 0x309E)
            c = QChar(char16_t(u + 0x60));
    }
}

// A folded text with the places where its words begin.
struct Field
{
    QString text;
    std::vector<bool> wordStart;
};

Field foldField(QStringView raw)
{
    Field f;
    f.text = foldFormAndCase(raw);
    f.wordStart.assign(f.text.size(), false);
    Run previous = Run::None;
    for (qsizetype i = 0; i < f.text.size();) {
        const QChar u = f.text[i];
        const bool pair =
            u.isHighSurrogate() && i + 1 < f.text.size() && f.text[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(u, f.text[i + 1]) : u.unicode();
        Run run = runOf(c);
        // The long vowel mark (ー) and the iteration marks continue the word they stand in.
        if (run != Run::None && previous != Run::None
            && QChar::category(c) == QChar::Letter_Modifier)
            run = previous;
        f.wordStart[i] = run != Run::None && run != previous;
        previous = run;
        i += pair ? 2 : 1;
    }
    foldKana(f.text);
    return f;
}

// How well a word of the query sits in a field: the lower the better.
enum Kind : int { Prefix = 0, WordStart = 1, Inside = 2, Absent = 3 };

Kind placeIn(const Field &f, const QString &word)
{
    Kind best = Absent;
    for (qsizetype at = f.text.indexOf(word); at >= 0; at = f.text.indexOf(word, at + 1)) {
        if (at == 0)
            return Prefix;
        best = std::min(best, f.wordStart[at] ? WordStart : Inside);
    }
    return best;
}

} // namespace

QString foldForSearch(QStringView text)
{
    QString s = foldFormAndCase(text);
    foldKana(s);
    return s;
}

QString menuLabel(QStringView itemText)
{
    const qsizetype tab = itemText.indexOf(u'\t');
    const QStringView head = tab < 0 ? itemText : itemText.left(tab);
    QString out;
    out.reserve(head.size());
    for (qsizetype i = 0; i < head.size(); ++i) {
        // "(&A)", with the blank before it: the mnemonic of a Japanese item text.
        if (head[i] == u'(' && i + 3 < head.size() && head[i + 1] == u'&' && head[i + 2] != u'&'
            && head[i + 3] == u')') {
            while (out.endsWith(u' '))
                out.chop(1);
            i += 3;
            continue;
        }
        // "&A" shows as "A", "&&" as "&".
        if (head[i] == u'&') {
            if (++i < head.size())
                out += head[i];
            continue;
        }
        out += head[i];
    }
    return out;
}

QString menuKeyText(QStringView itemText)
{
    const qsizetype tab = itemText.indexOf(u'\t');
    return tab < 0 ? QString() : itemText.mid(tab + 1).toString();
}

std::vector<ToolRow> menuToolRows(int except)
{
    std::vector<ToolRow> rows;
    auto add = [&rows](const CommandInfo &c, const QString &text) {
        const CommandWords *w = findCommandWords(c.name);
        rows.push_back({c.id, menuLabel(text), menuKeyText(text), QString::fromLatin1(c.name),
                        QString::fromLatin1(c.keys), w ? QString::fromUtf8(w->reading) : QString(),
                        w ? QString::fromUtf8(w->english) : QString()});
    };
    for (const CommandInfo &c : commandTable()) {
        if (!c.inMenu() || c.id == except)
            continue;
        QString text = c.itemText();
        if (c.id == ID_CALCULATE_LINE)
            text = fixedCalculateLineText(text);
        add(c, text);
    }
    // Commands only keys reach, listed with the label their words give and the menu's key text.
    for (const CommandInfo &c : commandTable()) {
        const CommandWords *w = findCommandWords(c.name);
        if (c.inMenu() || c.id == except || !w || !w->label)
            continue;
        add(c, QString::fromUtf8(w->label) + u'\t' + c.keyList().join(QStringLiteral(", ")));
    }
    return rows;
}

// The fields of one row (label, key texts, identifier's words, reading, English words), and its
// keys and identifier whole, for a query that is one of them.
struct ToolSearch::Folded
{
    std::array<Field, 5> fields;
    QStringList keys;
};

namespace {

// Every key the command has, as the menu writes it and as the table does ("Ctrl+Enter",
// "Ctrl+Return"); a typed character has no name to match.
QStringList keyNames(const ToolRow &r)
{
    QStringList keys;
    for (const QString &k : r.keyText.split(QStringLiteral(", "), Qt::SkipEmptyParts))
        keys << k;
    for (const QString &k : r.keys.split(u'|', Qt::SkipEmptyParts)) {
        if (!k.startsWith(QLatin1String("Char+")) && !keys.contains(k, Qt::CaseInsensitive))
            keys << k;
    }
    return keys;
}

} // namespace

ToolSearch::ToolSearch(std::vector<ToolRow> rows) : m_rows(std::move(rows))
{
    m_folded.reserve(m_rows.size());
    for (const ToolRow &r : m_rows) {
        const QStringList keys = keyNames(r);
        QString words = r.name;
        if (words.startsWith(QLatin1String("ID_")))
            words.remove(0, 3);
        words.replace(u'_', u' ');
        // The key text as the menu writes it ("Ctrl+Shift+M, Ctrl+¥"), then the other keys.
        QString keyText = r.keyText;
        for (const QString &k : keys) {
            if (!keyText.contains(k, Qt::CaseInsensitive))
                keyText += u' ' + k;
        }
        Folded f{{foldField(r.label), foldField(keyText), foldField(words), foldField(r.reading),
                  foldField(r.english)},
                 {}};
        for (const QString &k : keys)
            f.keys << foldForSearch(k);
        f.keys << foldForSearch(words); // the identifier typed whole, "ID_FILE_SAVE"
        m_folded.push_back(std::move(f));
    }
}

void ToolSearch::setLabel(int row, const QString &label)
{
    m_rows[size_t(row)].label = label;
    m_folded[size_t(row)].fields[0] = foldField(label);
}

ToolSearch::~ToolSearch() = default;
ToolSearch::ToolSearch(ToolSearch &&) noexcept = default;
ToolSearch &ToolSearch::operator=(ToolSearch &&) noexcept = default;

std::vector<int> ToolSearch::find(QStringView query, const QStringList &recent) const
{
    // An identifier typed whole ("ID_TABS_TO") is searched as its words ("tabs to").
    QString q = foldForSearch(query);
    q.replace(u'_', u' ');
    if (q.startsWith(QLatin1String("id ")))
        q.remove(0, 3);
    const QStringList words = q.split(u' ', Qt::SkipEmptyParts);
    const QString whole = words.join(u' ');

    constexpr int kKey = -1;
    constexpr int kRecent = -2;
    std::vector<std::pair<int, int>> ranked; // (rank, row)
    for (int row = 0; row < int(m_rows.size()); ++row) {
        const Folded &f = m_folded[size_t(row)];
        Kind first = Prefix;
        Kind worst = Prefix;
        bool all = true;
        for (qsizetype w = 0; w < words.size() && all; ++w) {
            Kind best = Absent;
            for (const Field &field : f.fields)
                best = std::min(best, placeIn(field, words[w]));
            all = best != Absent;
            if (w == 0)
                first = best;
            worst = std::max(worst, best);
        }
        if (!all)
            continue;
        int rank = first == Prefix ? Prefix : worst == Inside ? Inside : WordStart;
        if (f.keys.contains(whole))
            rank = kKey;
        if (const qsizetype r = recent.indexOf(m_rows[size_t(row)].name); r >= 0)
            rank = kRecent - int(recent.size() - r);
        ranked.emplace_back(rank, row);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<int> out;
    out.reserve(ranked.size());
    for (const auto &r : ranked)
        out.push_back(r.second);
    return out;
}

QStringList withRecent(QStringList recent, const QString &name, int keep)
{
    recent.removeAll(name);
    recent.prepend(name);
    while (recent.size() > keep)
        recent.removeLast();
    return recent;
}

} // namespace vorlane
