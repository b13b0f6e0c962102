#pragma once

#include "ui/window/recoverycontroller.h"

namespace vorlane {

// "保存されていないメモが見つかりました。": the time, first line and size of each note, and
// 復元 (the selected note), 破棄 (the selected note) and あとで (keep them all).
RecoveryAnswer askAboutLeftNotes(QWidget *parent, const QList<LeftNote> &notes);

} // namespace vorlane
