#pragma once

#include "desk/windowtitles.h"
#include "tooldialog.h"

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;

namespace vorlane {

class DialogRegistry;
struct DialogContext;

// "タイトルバー記入" (dialog 136): the titles of the desktop's windows, or the labels inside one of
// them; the chosen lines are written.
class CTitlebarsDlg : public ToolDialog
{
    Q_OBJECT
public:
    // Lists through `lister`, or through the X11 lister when none is given.
    CTitlebarsDlg(TitlebarsValues &values, const DialogContext &context,
                  std::unique_ptr<WindowLister> lister = {});
    ~CTitlebarsDlg() override;
    void load() override;

    QListWidget *list() const { return m_list; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

private:
    void fill(int select);
    void updateButtons();
    void write();

    TitlebarsValues &m_v;
    std::unique_ptr<WindowLister> m_lister;
    TitleListModel m_model;
    QListWidget *m_list;
    QLabel *m_note;
    QPushButton *m_selectAll;
    QPushButton *m_write;
    QPushButton *m_detect;
};

void registerTitlebarsDialog(DialogRegistry &registry);

} // namespace vorlane
