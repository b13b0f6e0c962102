/*
 * runCountDetail counts the text, builds CountDlgValues and runs them through the view's dialog
 * host; shownFields turns the stored counts into one named field per row.
 */
#include "countdetail.h"

#include "core/vorlaneview.h"

namespace vorlane {

InformationValues::Fields CountDlgValues::shownFields() const
{
    Fields fields;
    const QStringList rows = countRowTexts(counts);
    for (int i = 0; i < rows.size(); ++i)
        fields.append({QStringLiteral("row%1").arg(i + 1), rows[i]});
    return fields;
}

void runCountDetail(CVorlaneView &view)
{
    const QString text = view.surface().text();
    const Selection sel = view.surface().selection();
    CountDlgValues values;
    // A selection whose start is not below its end counts the whole text.
    if (sel.start < sel.end) {
        values.counts = countCharacters(QStringView(text).mid(sel.start, sel.end - sel.start));
        values.counts.selection = true;
    } else {
        values.counts = countCharacters(text);
    }
    view.dialogs().run(values);
}

} // namespace vorlane
