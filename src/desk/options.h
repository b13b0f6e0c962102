#pragma once

#include "core/dialoghost.h"

namespace vorlane {

class CommandHandlers;
class CVorlaneView;

// The options dialog (COptionDlg): the general settings no other dialog owns.
// Fields: "tabStop" (4, 8, 12, 16 or 20; reads as the stored width when that is none of them),
// the flags "endLineStart", "noConfirm", "autoCopy", "autoPaste", "unicodeMenu", "hex0x",
// "caretXor", "newFileCrLf", "letterShapeHeavy1", "letterShapeHeavy2", the texts
// "letterShapeFont1", "letterShapeFont2", "editorLineOption", "editorEditFolder", "editorEditExe",
// and "windowSize" (0: the system's size, 1: the current size), which marks the size as changed.
class OptionValues : public DescribedValues<OptionValues>
{
public:
    static constexpr const char *kDialogName = "COptionDlg";
    static const FieldTable<OptionValues> &fields();

    int tabButton = 1; // 0-4 for 4, 8, 12, 16, 20 columns; -1: none chosen
    int storedTabStop = 8;
    bool endLineStart = false;
    bool noConfirm = false;
    bool autoCopy = false;
    bool autoPaste = false;
    bool unicodeMenu = false;
    bool hex0x = true;
    bool caretXor = false;
    bool newFileCrLf = false; // new files end their lines with CR LF instead of LF
    QString font1, font2;
    bool heavy1 = false, heavy2 = false;
    QString lineOption;
    QString editFolder;
    QString editExe;
    int sizeChoice = 0; // 0 OS標準, 1 指定サイズ
    bool sizeChanged = false;

    // The tab width OK stores: the chosen button's, or with none chosen the stored width.
    int tabStop() const;
};

// The radio button of a stored tab width (-1 for a width outside 4-23).
int tabButtonOf(int tabStop);
// The folder as stored: blanks cut from both ends and one final separator removed.
QString cleanEditFolder(const QString &folder);

// Where the editor's file picker starts: the folder of the program named in the field (its text
// cut after a first ".exe" when it has one), or of this program when the field is empty.
QString editorPickerStart(const QString &field, const QString &programPath);
// A path dropped on the folder field (`folderField`) or the editor field: a symbolic link gives
// its target; the folder field takes the folder that holds a dropped file.
QString droppedPath(const QString &path, bool folderField);

// ID_OPTIONS: the dialog, then the settings applied and written.
void runOptions(CVorlaneView &view);
void registerOptionsCommand(CommandHandlers &handlers);

} // namespace vorlane
