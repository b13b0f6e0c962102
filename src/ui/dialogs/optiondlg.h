#pragma once

#include "core/viewsettings.h"
#include "tooldialog.h"

#include <QLineEdit>
#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QFileDialog;
class QCheckBox;

namespace vorlane {

class DialogRegistry;
class OptionValues;
struct DialogContext;

// A path field that takes a dropped file: the first dropped local path, through
// droppedPath().
class PathDropEdit : public QLineEdit
{
    Q_OBJECT
public:
    PathDropEdit(bool folderField, QWidget *parent);
    // The text a drop of `path` puts in the field.
    void dropPath(const QString &path);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool m_folderField;
};

// "オプション設定" (dialog 139).
// The file dialog of "参照" for the text editor's path: programs and folders, from `start`.
std::unique_ptr<QFileDialog> editorPicker(QWidget *parent, const QString &start);

class COptionDlg : public ToolDialog
{
    Q_OBJECT
public:
    COptionDlg(OptionValues &values, const DialogContext &context);
    void load() override;
    bool store() override;

    // The font chooser (caption, face, bold; the chosen face or nothing) and the letter-shape
    // viewer's default faces, for the font buttons.
    std::function<std::optional<QString>(QWidget *, const QString &, const QString &, bool)>
        chooseFont;
    std::function<LetterShapeDefault(int which)> defaultFace;

private:
    void pickFont(int which);
    void pickFolder();
    void pickEditor();

    OptionValues &m_v;
    QButtonGroup *m_tabs;
    QCheckBox *m_endLineStart, *m_noConfirm, *m_autoCopy, *m_autoPaste, *m_unicodeMenu, *m_hex0x,
        *m_caretXor, *m_newFileCrLf = nullptr;
    QLineEdit *m_font[2];
    QCheckBox *m_heavy[2];
    QLineEdit *m_lineOption;
    PathDropEdit *m_folder;
    PathDropEdit *m_exe;
    QButtonGroup *m_size;
};

void registerOptionDialog(DialogRegistry &registry);

} // namespace vorlane
