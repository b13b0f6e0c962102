#pragma once

#include <QString>
#include <functional>

namespace vorlane {

class DialogHost;

// The document: the note's file path, its modified flag and the byte-order-mark choice. The text
// itself lives in the edit surface.
class CVorlaneDoc
{
public:
    QString path;          // empty for an untitled note
    bool modified = false; // set by every change of the text
    bool bom = true;       // write a byte-order mark when saving
    bool noConfirm = false; // drop changes without asking

    QString title() const; // the file name, or "無題"
    QString caption() const; // "<title> - vorlane"

    // Asks whether to save the changes before they are lost; true to go on. Yes runs `save`
    // (going on only when it succeeded), No drops the changes, Cancel stops.
    bool SaveModified(DialogHost &dialogs, const std::function<bool()> &save) const;

    // A fresh untitled note.
    void reset();
};

} // namespace vorlane
