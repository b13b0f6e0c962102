#pragma once

#include <QString>
#include <QStringView>

namespace vorlane {

struct ViewSettings;
class TextMeasurer;

// " N 行，M 列" for offset `at` of `text`, counted as the status bar counts the caret's place
// (the column unit, the column base and the tab stop of `settings`, widths from `measurer`).
QString caretPositionText(QStringView text, int at, const ViewSettings &settings,
                          const TextMeasurer &measurer);

} // namespace vorlane
