#pragma once

#include <QString>

namespace vorlane {

class CMainFrame;

// Writes pictures of the shown window into `dir` (the note, the edit menu open, the status bar
// showing a character code, the save-as dialog, the print preview), prints their paths and quits
// the application.
void takeScreenshots(CMainFrame &frame, const QString &dir);

// The calculation submenu open beside its popup ("menu-calculation.png").
bool takeCalculationMenuShot(CMainFrame &frame, const QString &dir);
// Every tool dialog with a drawn title bar ("dialog-<name>.png") and all of them on one sheet
// ("dialogs.png").
bool takeToolDialogShots(CMainFrame &frame, const QString &dir);
// Pictures of the letter shape viewer (a kanji, a colour emoji, an HTML colour), the font chooser
// and the character count detail of the note; false when one could not be written.
bool takeInspectionScreenshots(CMainFrame &frame, const QString &dir);
// A window of its own on an EUC-JP file opened as UTF-16: the status bar's offer to re-read it
// ("reread-offer.png"), the File menu with the re-read submenu open ("menu-reread.png"), and the
// text after the offer was taken ("reread-done.png").
bool takeRereadShots(const QString &dir);
// The submenu titled `submenuTitle` of main-menu popup `popupIndex`, open beside it.
bool takeSubmenuShot(CMainFrame &frame, int popupIndex, const QString &submenuTitle,
                     const QString &dir, const QString &name);
// The tool search open over the note with a query in hiragana ("tool-palette.png").
bool takeToolPaletteShot(CMainFrame &frame, const QString &dir);
// The save-as dialog with its list of filters open ("save-as-filters.png").
bool takeSaveAsFiltersShot(CMainFrame &frame, const QString &dir);
// The view's own edit menu (the Unicode menu option) with its control characters open.
bool takeEditMenuShot(CMainFrame &frame, const QString &dir);

} // namespace vorlane
