/*
 * Backs the window-title insertion. A WindowLister supplies the top-level windows and a window's
 * control labels, and TitleListModel keeps the sorted titles and the labels of one chosen window
 * and turns selected rows into text. insertWindowTitles runs the dialog and puts its text over the
 * selection. Title bytes are decoded by their property type, and control characters are stripped
 * and line breaks turned into CR LF before any text reaches the note. open must run first, or
 * rows, toggleLabels and writeText see an empty list.
 */
#include "windowtitles.h"

#include "core/commandids.h"
#include "core/vorlaneview.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace vorlane {

void sortByCodeUnits(std::vector<WindowText> &list)
{
    std::stable_sort(list.begin(), list.end(), [](const WindowText &a, const WindowText &b) {
        // stable_sort keeps equal titles in the lister's order, and the code-unit compare puts
        // uppercase before lowercase with no locale rules.
        return QStringView(a.text).compare(QStringView(b.text), Qt::CaseSensitive) < 0;
    });
}

QString shownText(const WindowText &entry)
{
    // Only the exact placeholder becomes "-"; any other text passes through unchanged.
    return entry.text == kNoTitle ? QStringLiteral("-") : entry.text;
}

QString withoutControls(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool control =
            (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || (u >= 0x7F && u <= 0x9F);
        if (!control)
            out += c;
    }
    return out;
}

namespace {

std::optional<QString> strictUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // With the error check, an invalid sequence makes the decode fail instead of yielding
    // replacement characters, which lets the caller fall back to Latin-1.
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

QString decodeTitleBytes(const QByteArray &bytes, TitleType type)
{
    if (type == TitleType::Utf8String)
        return QString::fromUtf8(bytes);
    // Only bytes that include a non-ASCII byte are tried as strict UTF-8. Pure ASCII, or bytes
    // that fail strict UTF-8, go to Latin-1, which decodes every byte.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0; });
    if (!ascii) {
        if (const auto text = strictUtf8(bytes))
            return *text;
    }
    return QString::fromLatin1(bytes);
}

QString titlesText(const QStringList &texts)
{
    QString joined;
    for (const QString &t : texts)
        joined += withoutControls(t) + QStringLiteral("\r\n");
    // The order matters: CR LF first becomes LF so it is not doubled, then a lone CR becomes LF,
    // and then every LF becomes CR LF. The title "a\rb" comes out as "a\r\nb\r\n".
    joined.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    joined.replace(u'\r', u'\n');
    joined.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return joined;
}

void TitleListModel::open()
{
    // Clearing first means that when windows cannot be listed, the model ends up in title mode
    // with an empty list.
    clear();
    if (!m_lister.unavailableReason().isEmpty())
        return;
    m_titles = m_lister.topLevelWindows();
    sortByCodeUnits(m_titles);
}

void TitleListModel::clear()
{
    m_titles.clear();
    m_labels.clear();
    m_labelMode = false;
    m_labelsKnown = false;
    m_rememberedRow = -1;
}

QStringList TitleListModel::rows() const
{
    QStringList out;
    for (const WindowText &w : m_labelMode ? m_labels : m_titles)
        out << shownText(w);
    return out;
}

QString TitleListModel::caption() const
{
    return m_labelMode ? QStringLiteral("表示ラベル記入") : QStringLiteral("タイトルバー記入");
}

QString TitleListModel::detectButtonText() const
{
    return m_labelMode ? QStringLiteral("前へ戻る") : QStringLiteral("ラベル検出");
}

int TitleListModel::toggleLabels(int selectedRow)
{
    // Leaving label mode hands back the row remembered on entry, so the window's title can be
    // selected again.
    if (m_labelMode) {
        m_labelMode = false;
        m_labels.clear();
        return m_rememberedRow;
    }
    // An out-of-range row leaves title mode unchanged and selects nothing.
    if (selectedRow < 0 || selectedRow >= int(m_titles.size()))
        return -1;
    m_labelMode = true;
    m_rememberedRow = selectedRow;
    const auto labels = m_lister.controlLabels(m_titles[size_t(selectedRow)].handle);
    // When the lister returns nothing, labelsKnown stays false and labelsUnavailable reports it.
    // Empty texts and the placeholder are filtered out of the labels.
    m_labelsKnown = labels.has_value();
    m_labels.clear();
    if (labels) {
        for (const WindowText &w : *labels) {
            if (!w.text.isEmpty() && w.text != kNoTitle)
                m_labels.push_back(w);
        }
    }
    return -1;
}

QString TitleListModel::writeText(const QList<int> &selectedRows) const
{
    const QStringList all = rows();
    QList<int> sorted = selectedRows;
    // Rows are written in list order whatever order they were selected in. Rows out of range are
    // skipped, and a row given twice is written twice.
    std::sort(sorted.begin(), sorted.end());
    QStringList chosen;
    for (int r : sorted) {
        if (r >= 0 && r < all.size())
            chosen << all[r];
    }
    return titlesText(chosen);
}

const FieldTable<TitlebarsValues> &TitlebarsValues::fields()
{
    using V = TitlebarsValues;
    static const FieldTable<V> table = {textField<V>("text", &V::text)};
    return table;
}

void insertWindowTitles(CVorlaneView &view)
{
    TitlebarsValues v;
    // Cancelling the dialog, or getting empty text from it, inserts nothing. When replaceSelection
    // refuses the text, the capacity report is shown instead.
    if (!view.dialogs().run(v) || v.text.isEmpty())
        return;
    if (!view.surface().replaceSelection(v.text))
        view.reportCapacityExceeded();
}

void registerWindowTitlesCommand(CommandHandlers &handlers)
{
    handlers.bind(ID_INSERT_WINDOW_TITLES, insertWindowTitles);
    handlers.describeDialog<TitlebarsValues>({ID_INSERT_WINDOW_TITLES});
}

} // namespace vorlane
