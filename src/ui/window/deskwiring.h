#pragma once

namespace vorlane {

class CMainFrame;

// Connects the alarm, the options and the other desk tools of the view to the main window: the
// title, bringing the window to the front, the alarm colour and its dismissal by a key, a click
// or a wheel turn, the tones, the tab stops and the window size.
void connectDeskTools(CMainFrame &frame);

} // namespace vorlane
