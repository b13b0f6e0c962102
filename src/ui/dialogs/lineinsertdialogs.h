#pragma once

#include "tooldialog.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace vorlane {

class DialogRegistry;
class EmptyLinesValues;
class InsertValues;
class SearchValues;
class SequentialNumberValues;
struct DialogContext;

// Running numbers: start, least digits, leading zeros, hexadecimal and its lower case.
class CSequentialNumberDlg : public ToolDialog
{
    Q_OBJECT
public:
    CSequentialNumberDlg(SequentialNumberValues &values, const DialogContext &context);
    void load() override;
    bool store() override;

private:
    SequentialNumberValues &m_v;
    QLineEdit *m_start;
    QLineEdit *m_digits;
    QCheckBox *m_zeros;
    QCheckBox *m_hex;
    QCheckBox *m_lower;
};

// A string for every line's start or end.
class CInsertDlg : public ToolDialog
{
    Q_OBJECT
public:
    CInsertDlg(InsertValues &values, const DialogContext &context);
    void load() override;
    bool store() override;

private:
    InsertValues &m_v;
    QLineEdit *m_string;
    QButtonGroup *m_position;
};

// How many empty lines.
class CEmptyLinesDlg : public ToolDialog
{
    Q_OBJECT
public:
    CEmptyLinesDlg(EmptyLinesValues &values, const DialogContext &context);
    void load() override;
    bool store() override;

private:
    EmptyLinesValues &m_v;
    QLineEdit *m_count;
};

// The caption-less one-line input box: Enter accepts, Esc cancels.
class CSearchDlg : public ToolDialog
{
    Q_OBJECT
public:
    CSearchDlg(SearchValues &values, const DialogContext &context);
    void load() override;
    bool store() override;

private:
    SearchValues &m_v;
    QLineEdit *m_text;
};

void registerLineInsertDialogs(DialogRegistry &registry);

} // namespace vorlane
