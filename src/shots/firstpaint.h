#pragma once

class QWidget;

namespace vorlane {

// Ends the process as soon as `widget` has been painted once, for measuring start-up to the first
// paint from outside (the exit skips the tear-down, which a user does not wait for).
void exitAfterFirstPaint(QWidget *widget);

} // namespace vorlane
