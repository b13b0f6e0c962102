#pragma once

#include "core/dialoghost.h"

namespace vorlane {

// The values of CNSpaceDlg (dialog 138, "N個目のスペース・タブ以降(前)を削除"): which blank of
// every line (1 to 99) and whether the text from it on (0, "以降を削除") or up to it
// (1, "以前を削除") is deleted. Made afresh for every use, so it always opens on 1 and 0.
class NSpaceValues : public DescribedValues<NSpaceValues>
{
public:
    static constexpr const char *kDialogName = "CNSpaceDlg";
    static const FieldTable<NSpaceValues> &fields();
    static constexpr int kDialogId = 138;
    static constexpr int kCountEdit = 1035;
    static constexpr int kDeleteAfterRadio = 1036;
    static constexpr int kDeleteBeforeRadio = 1021;
    static constexpr int kOkButton = 1;
    static constexpr int kCancelButton = 2;
    static constexpr int kMinCount = 1;
    static constexpr int kMaxCount = 99;

    enum Direction { DeleteAfter = 0, DeleteBefore = 1 };

    // The texts of the dialog's caption and labels.
    static QString caption();
    static QString countLabel();
    static QString directionLabel(Direction d);

    // The count as typed (digits, possibly empty or out of range until validated).
    QString countText = QStringLiteral("1");
    Direction direction = DeleteAfter;

    // The accepted count; only meaningful once validate() is empty.
    int count() const { return countText.toInt(); }
};

} // namespace vorlane
