#pragma once

class QString;

namespace vorlane {

class CommandHandlers;
class CVorlaneView;

// Inserts `text` at the start of the caret's line (a line is never split). With a selection the
// time lines replace it, while the calendar (`keepSelection`) goes to the start of the line that
// holds the caret end and leaves the selected text. The calendar also counts a lone CR as a line
// end.
void insertAtLineStart(CVorlaneView &view, const QString &text, bool keepSelection);

void insertDateTime(CVorlaneView &view);
void insertElapsed(CVorlaneView &view);
void insertCalendar(CVorlaneView &view);

// ID_INSERT_DATE_TIME, ID_INSERT_ELAPSED, ID_INSERT_CALENDAR.
void registerTimeCommands(CommandHandlers &handlers);

} // namespace vorlane
