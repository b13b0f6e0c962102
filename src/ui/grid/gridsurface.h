#pragma once

#include "core/editsurface.h"

#include <QObject>

namespace vorlane {

class GridEdit;

// The edit surface over the grid view: the text, the selection and the undo are the view's
// model; lines are the view's display rows (a row of a wrapped line, a whole line otherwise).
class GridSurface : public QObject, public EditSurface
{
    Q_OBJECT
public:
    explicit GridSurface(GridEdit *edit);

    QString text() const override;
    int length() const override;
    bool load(const QString &text) override;

    Selection selection() const override;
    void setSelection(int anchor, int caret) override;
    void scrollCaret() override;

    bool replaceSelection(const QString &text) override;
    bool typeText(const QString &text) override;

    bool undo() override;
    void forgetUndo() override;
    bool canUndo() const override;

    int lineCount() const override;
    int lineStart(int line) const override;
    int lineLength(int line) const override;
    int lineFromOffset(int offset) const override;
    int firstVisibleLine() const override;
    void scrollLines(int count) override;

    GridEdit *widget() const { return m_edit; }

private:
    GridEdit *m_edit;
};

} // namespace vorlane
