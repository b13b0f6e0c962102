#pragma once

#include "document/namedencodings.h"

#include <QString>
#include <QStringList>

namespace vorlane {

class SettingsStore;

// The document's own strings.
struct DocumentStrings
{
    static QString windowTitle() { return QStringLiteral("vorlane"); }
    static QString untitled() { return QStringLiteral("無題"); }
    // The open dialog's filters.
    static QString openFilter()
    {
        return QStringLiteral("テキスト文書 (*.txt);;すべてのファイル (*)");
    }
    static QString defaultExtension() { return QStringLiteral(".txt"); }
    static QString saveAsTitle() { return QStringLiteral("名前を付けて保存"); }
};

// The main window's caption: the document title, " - " and the window title.
QString windowCaption(const QString &documentTitle);

// The name the save-as dialog proposes: the title cut before its first ":", "/" or "\", at most
// 256 characters, with ".txt" when it has no extension of its own.
QString proposedSaveName(const QString &documentTitle);

// Where the open and save-as dialogs start: the note's folder; for a note without a file the last
// folder a note was opened from or saved to, else the home folder. A folder that is gone counts
// as none, so a dialog never starts wherever a file dialog happened to be last.
QString fileDialogFolder(const QString &notePath, const QString &lastFolder, const QString &home);

// The filters of the save-as dialog ("description (pattern)" pairs): four UTF-8 ones, the first
// showing the current byte-order-mark choice, then Shift_JIS and EUC-JP.
struct SaveFilter
{
    QString description;
    QString pattern;
};
QList<SaveFilter> saveAsFilters(bool withBom);

// The byte-order-mark choice after the save-as dialog was accepted with filter `index` (0-based):
// the second and fourth filters invert it.
bool bomAfterFilter(bool withBom, int index);

// The encoding filter `index` saves in.
TextEncoding encodingOfFilter(int index);

// The byte-order-mark choice: the `bom` setting (on unless set off). A document starts with it,
// so a save before any save-as dialog writes the mark the last dialog chose.
bool bomSetting(const SettingsStore &store);

// The choice after the save-as dialog, opened showing `withBom`, was accepted with filter `index`:
// inverted for the second and fourth filters, and then written to the `bom` setting at once.
bool applySaveAsFilter(SettingsStore &store, bool withBom, int index);
// The same for a dialog that showed the `bom` setting.
bool applySaveAsFilter(SettingsStore &store, int index);

// What closing or replacing a modified document does before it goes on.
enum class SaveQuestion {
    GoOn, // nothing to ask: not modified, or changes are dropped without a question
    Ask,  // ask saveQuestionText(); Yes saves (and goes on only when the save succeeded)
};
SaveQuestion saveModifiedQuestion(bool modified, bool noConfirm);
QString saveQuestionText(const QString &documentTitle);

// The question before the first save over a file read as Shift_JIS or EUC-JP: Yes writes UTF-8,
// No the file's own encoding.
QString overwriteLegacyQuestion(TextEncoding read);

// The status pane's notice when another program changed or removed the open file, and the
// question before a save over it.
QString changedOnDiskNotice();
// The question before a save over a read-only file.
QString overwriteReadOnlyQuestion(const QString &path);
QString overwriteChangedQuestion();

} // namespace vorlane
