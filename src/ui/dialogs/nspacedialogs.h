#pragma once

#include "tooldialog.h"

class QButtonGroup;
class QLineEdit;

namespace vorlane {

class DialogRegistry;
class NSpaceValues;
struct DialogContext;

// "N個目のスペース・タブ以降(前)を削除": which blank of each line, and which side of it goes.
class CNSpaceDlg : public ToolDialog
{
    Q_OBJECT
public:
    CNSpaceDlg(NSpaceValues &values, const DialogContext &context);
    void load() override;
    bool store() override;

private:
    NSpaceValues &m_v;
    QLineEdit *m_count;
    QButtonGroup *m_direction;
};

void registerNSpaceDialog(DialogRegistry &registry);

} // namespace vorlane
