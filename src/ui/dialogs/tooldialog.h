#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;

namespace vorlane {

class DialogValues;

// The base of every tool dialog: bound to a values struct, it swallows the right mouse button (no
// context menu opens inside it), gives its line edits Ctrl+A (select all) and Insert (the view's
// selection up to its first line break), and on OK refuses values that do not validate. It has a
// title and a close button only, and when first shown it takes a fixed size that shows its
// controls and its caption whole, with text fields wide enough for a line of text.
class ToolDialog : public QDialog
{
    Q_OBJECT
public:
    ToolDialog(DialogValues &values, QWidget *parent, std::function<QString()> viewSelection);

    DialogValues &values() const { return m_values; }

    // Subclasses fill their controls from the values and write them back; false from store()
    // keeps the dialog open.
    virtual void load() {}
    virtual bool store() { return true; }

    void accept() override;
    void setVisible(bool visible) override;

    // Widens the text fields and fixes the size as described above; runs when the dialog is first
    // shown, and again when called (after the controls changed).
    void fitToContents();

    // The width the title bar needs to show `caption` whole, with the icon and the close button.
    static int captionWidth(const QString &caption);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    DialogValues &m_values;
    std::function<QString()> m_viewSelection;
    bool m_fitted = false;
};

// The dialog shown for values whose Qt dialog is not registered: one line edit per field.
class GenericToolDialog : public ToolDialog
{
    Q_OBJECT
public:
    GenericToolDialog(DialogValues &values, QWidget *parent, std::function<QString()> selection);
    void load() override;
    bool store() override;

private:
    QList<QLineEdit *> m_edits;
};

} // namespace vorlane
