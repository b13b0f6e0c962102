#pragma once

#include "core/dialoghost.h"

namespace vorlane {

class SettingsStore;

// Batch replace: its check boxes.
struct ConvertChoices
{
    bool matchCase = false;
    bool separatedOnly = false;
};

// Batch line deletion: where the string stands, and its check boxes.
struct DeleteChoices
{
    enum Position { AtStart = 0, AtEnd = 1, Anywhere = 2 };
    Position position = AtStart;
    bool invert = false;
    bool matchCase = false;
    bool separatedOnly = false;
};

// Deletion between strings: its check boxes.
struct BetweenChoices
{
    bool include = false; // the two strings go too
    bool matchCase = false;
    bool separatedOnly = false;
};

// The choices of the three dialogs, kept while the program runs (not in the profile), off at
// start: the family's state on the view (CVorlaneView::familyState).
struct StringToolChoices
{
    ConvertChoices convert;
    DeleteChoices deleteLines;
    BetweenChoices between;
};

// The values of the three dialogs that rewrite lines by user-given strings. Each opens on the
// strings remembered in the profile and on the choices kept while the program runs; "実行" writes
// both back (accept()), Cancel nothing. An empty required string is refused with the dialog's
// message, the focus then going to its first edit field (kRefusalFocus).

// Batch replace: CConvertDlg, dialog 132.
class ConvertValues : public DescribedValues<ConvertValues>
{
public:
    static constexpr const char *kDialogName = "CConvertDlg";
    static const FieldTable<ConvertValues> &fields();
    static constexpr int kDialogId = 132;
    static constexpr int kOldEdit = 1018;
    static constexpr int kNewEdit = 1019;
    static constexpr int kCaseCheck = 1082;
    static constexpr int kSeparatedCheck = 1083;
    static constexpr int kOkButton = 1;
    static constexpr int kCancelButton = 2;
    static constexpr int kRefusalFocus = kOldEdit;

    // Kept from one use to the next while the program runs; off at start.
    using Choices = ConvertChoices;

    ConvertValues() = default;
    ConvertValues(const SettingsStore &store, const Choices &kept);
    void accept(SettingsStore &store, Choices &kept) const;

    static QString caption();
    static QString oldLabel();
    static QString newLabel();

    QString refusal() const;

    QString oldString;
    QString newString; // empty: the occurrences are deleted
    Choices choices;
};

// Batch line deletion: CDeleteDlg, dialog 133.
class DeleteValues : public DescribedValues<DeleteValues>
{
public:
    static constexpr const char *kDialogName = "CDeleteDlg";
    static const FieldTable<DeleteValues> &fields();
    static constexpr int kDialogId = 133;
    static constexpr int kStringEdit = 1025;
    static constexpr int kString2Edit = 1026;
    static constexpr int kStartRadio = 1023;
    static constexpr int kEndRadio = 1021;
    static constexpr int kAnywhereRadio = 1022;
    static constexpr int kInvertCheck = 1024;
    static constexpr int kCaseCheck = 1082;
    static constexpr int kSeparatedCheck = 1083;
    static constexpr int kOkButton = 1;
    static constexpr int kCancelButton = 2;
    static constexpr int kRefusalFocus = kStringEdit;

    using Position = DeleteChoices::Position;
    static constexpr Position AtStart = DeleteChoices::AtStart;
    static constexpr Position AtEnd = DeleteChoices::AtEnd;
    static constexpr Position Anywhere = DeleteChoices::Anywhere;
    using Choices = DeleteChoices;

    DeleteValues() = default;
    DeleteValues(const SettingsStore &store, const Choices &kept);
    void accept(SettingsStore &store, Choices &kept) const;

    static QString caption();
    static QString stringLabel();
    static QString string2Label();
    static QString positionText(Position p);
    static int positionRadio(Position p);
    static QString invertText();

    QString refusal() const;

    QString string1;
    QString string2; // the alternative ("OR"); may stay empty
    Choices choices;
};

// Deletion between strings: CBetweenTextDlg, dialog 144.
class BetweenTextValues : public DescribedValues<BetweenTextValues>
{
public:
    static constexpr const char *kDialogName = "CBetweenTextDlg";
    static const FieldTable<BetweenTextValues> &fields();
    static constexpr int kDialogId = 144;
    static constexpr int kLeadingEdit = 1098;
    static constexpr int kTrailingEdit = 1099;
    static constexpr int kIncludeCheck = 1100;
    static constexpr int kCaseCheck = 1082;
    static constexpr int kSeparatedCheck = 1083;
    static constexpr int kOkButton = 1;
    static constexpr int kCancelButton = 2;
    static constexpr int kRefusalFocus = kLeadingEdit;

    using Choices = BetweenChoices;

    BetweenTextValues() = default;
    BetweenTextValues(const SettingsStore &store, const Choices &kept);
    void accept(SettingsStore &store, Choices &kept) const;

    static QString caption();
    static QString leadingLabel();
    static QString trailingLabel();
    static QString includeText();

    QString refusal() const;

    QString leading;
    QString trailing;
    Choices choices;
};

} // namespace vorlane
