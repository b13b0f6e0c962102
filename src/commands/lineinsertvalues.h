#pragma once

#include "core/dialoghost.h"

namespace vorlane {

class SettingsStore;

// Running numbers at the line starts: CSequentialNumberDlg, dialog 140. Opens afresh every time
// on start 1, one digit, no leading zeros, decimal. Lower case only applies to (and its check box
// is enabled only with) hexadecimal.
class SequentialNumberValues : public DescribedValues<SequentialNumberValues>
{
public:
    static constexpr const char *kDialogName = "CSequentialNumberDlg";
    static const FieldTable<SequentialNumberValues> &fields();
    static constexpr int kDialogId = 140;
    static constexpr int kStartEdit = 1042;  // our own number: the dialog's edits are unnumbered
    static constexpr int kDigitsEdit = 1043; // likewise
    static constexpr int kZerosCheck = 1044;
    static constexpr int kHexCheck = 1151;
    static constexpr int kLowerCheck = 1152;
    static constexpr int kOkButton = 1;
    static constexpr int kCancelButton = 2;
    static constexpr int kMinDigits = 1;
    static constexpr int kMaxDigits = 10;

    static QString caption();
    static QString startLabel();
    static QString digitsLabel();
    static QString zerosText();
    static QString hexText();
    static QString lowerText();

    bool lowerEnabled() const { return hex; }
    // The start number is checked before the digit count.
    QString validate() const override;
    // Only meaningful once validate() is empty.
    int digits() const { return digitsText.toInt(); }

    QString startText = QStringLiteral("1");
    QString digitsText = QStringLiteral("1");
    bool zeros = false;
    bool hex = false;
    bool lower = false;
};

// A string added at every line's start or end: CInsertDlg, dialog 134. The string is remembered
// in the profile (written on "実行" only); the position opens on the line start every time.
class InsertValues : public DescribedValues<InsertValues>
{
public:
    static constexpr const char *kDialogName = "CInsertDlg";
    static const FieldTable<InsertValues> &fields();
    static constexpr int kDialogId = 134;
    static constexpr int kStringEdit = 1026;
    static constexpr int kStartRadio = 1023;
    static constexpr int kEndRadio = 1020;
    static constexpr int kOkButton = 1;
    static constexpr int kCancelButton = 2;
    static constexpr int kRefusalFocus = kStringEdit;

    enum Position { LineStart = 0, LineEnd = 1 };

    InsertValues() = default;
    explicit InsertValues(const SettingsStore &store);
    void accept(SettingsStore &store) const;

    static QString caption();
    static QString stringLabel();
    static QString positionText(Position p);

    QString refusal() const;

    QString string;
    Position position = LineStart;
};

// Empty lines inserted above the caret's line: CEmptyLinesDlg, dialog 152; 1 at each opening.
class EmptyLinesValues : public DescribedValues<EmptyLinesValues>
{
public:
    static constexpr const char *kDialogName = "CEmptyLinesDlg";
    static const FieldTable<EmptyLinesValues> &fields();
    static constexpr int kDialogId = 152;
    static constexpr int kCountEdit = 1014;
    static constexpr int kOkButton = 1;
    static constexpr int kCancelButton = 2;
    static constexpr int kMinCount = 1;
    static constexpr int kMaxCount = 1000;

    static QString caption();
    static QString countLabel();

    int count() const { return countText.toInt(); }

    QString countText = QStringLiteral("1");
};

} // namespace vorlane
