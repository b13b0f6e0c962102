#pragma once

#include "tooldialog.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace vorlane {

class BetweenTextValues;
class ConvertValues;
class DeleteValues;
class DialogRegistry;
struct DialogContext;

// "文字指定一括変換 (削除)": the old and the new string, case and separated words.
class CConvertDlg : public ToolDialog
{
    Q_OBJECT
public:
    CConvertDlg(ConvertValues &values, const DialogContext &context);
    void load() override;
    bool store() override;

private:
    ConvertValues &m_v;
    QLineEdit *m_old;
    QLineEdit *m_new;
    QCheckBox *m_case;
    QCheckBox *m_separated;
};

// "文字指定一括行削除": two strings, where they must stand, invert, case and separated words.
class CDeleteDlg : public ToolDialog
{
    Q_OBJECT
public:
    CDeleteDlg(DeleteValues &values, const DialogContext &context);
    void load() override;
    bool store() override;

private:
    DeleteValues &m_v;
    QLineEdit *m_string;
    QLineEdit *m_string2;
    QButtonGroup *m_position;
    QCheckBox *m_invert;
    QCheckBox *m_case;
    QCheckBox *m_separated;
};

// "行ごとの指定文字間削除": the leading and the trailing string, whether they go too, case and
// separated words.
class CBetweenTextDlg : public ToolDialog
{
    Q_OBJECT
public:
    CBetweenTextDlg(BetweenTextValues &values, const DialogContext &context);
    void load() override;
    bool store() override;

private:
    BetweenTextValues &m_v;
    QLineEdit *m_leading;
    QLineEdit *m_trailing;
    QCheckBox *m_include;
    QCheckBox *m_case;
    QCheckBox *m_separated;
};

void registerStringToolDialogs(DialogRegistry &registry);

} // namespace vorlane
