#pragma once

#include "tooldialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vorlane {

class FileInfoValues;
class FolderShowValues;
class DialogRegistry;
struct DialogContext;

// "記入ファイル情報": the options of the file information lines, and for a single folder the
// button that lists it instead.
class CFileDlg : public ToolDialog
{
    Q_OBJECT
public:
    CFileDlg(FileInfoValues &values, const DialogContext &context);
    void load() override;
    bool store() override;

private:
    FileInfoValues &m_v;
    QCheckBox *m_fullPath;
    QCheckBox *m_slashes;
    QCheckBox *m_shortName;
    QCheckBox *m_time;
    QCheckBox *m_size;
    QPushButton *m_listFolder;
};

// "フォルダ内表示設定": what a folder listing shows and how.
class CFolderShowDlg : public ToolDialog
{
    Q_OBJECT
public:
    CFolderShowDlg(FolderShowValues &values, const DialogContext &context);
    void load() override;
    bool store() override;

private:
    void updateEnabled();

    FolderShowValues &m_v;
    QLineEdit *m_folder;
    QLineEdit *m_pattern;
    QCheckBox *m_dateRange;
    QLineEdit *m_dateFrom;
    QLineEdit *m_dateTo;
    QLabel *m_dateDash;
    QCheckBox *m_sizeRange;
    QLineEdit *m_sizeFrom;
    QLineEdit *m_sizeTo;
    QLabel *m_sizeDash;
    QLineEdit *m_skip;
    QRadioButton *m_tree;
    QRadioButton *m_fullPaths;
    QCheckBox *m_slashes;
    QCheckBox *m_showTime;
    QCheckBox *m_showSize;
    QCheckBox *m_onlyFolders;
};

void registerFileDialogs(DialogRegistry &registry);

} // namespace vorlane
