#pragma once

namespace vorlane {

// The view's timers by name, as the timer host starts and stops them and hands them back to
// CVorlaneView::onTimer.
enum ViewTimer : int {
    kStatusTimer = 1,    // ends a status message
    kSelectionTimer = 2, // looks at the selection once a mouse or key change has settled
    kAlarmTimer = 3,     // the alarm's time has come
    kCountdownTimer = 4, // the alarm's next countdown step in the title
};

} // namespace vorlane
