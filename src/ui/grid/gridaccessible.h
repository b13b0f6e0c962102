#pragma once

class QObject;
class QAccessibleInterface;
class QString;

namespace vorlane {

// Makes the grid view known to the desktop's accessibility tools as an editable text (its text,
// caret, selection and character positions), as the toolkit's own edit fields are.
QAccessibleInterface *gridEditAccessible(const QString &className, QObject *object);

} // namespace vorlane
