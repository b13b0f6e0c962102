/*
 * A base dialog over a DialogValues object. It stores field values and validates them before
 * closing, blocks right clicks and context menus on itself and its children, and gives line edits
 * Ctrl+A select-all and an Insert key that pastes the view's selection. accept first asks the
 * subclass to store its fields, then asks the values for a refusal message. GenericToolDialog
 * builds one line edit per field name, fills the edits with load and writes them back with store.
 */
#include "tooldialog.h"

#include "core/dialoghost.h"

#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>

namespace vorlane {

ToolDialog::ToolDialog(DialogValues &values, QWidget *parent,
                       std::function<QString()> viewSelection)
    : QDialog(parent), m_values(values), m_viewSelection(std::move(viewSelection))
{
    setObjectName(values.dialogName());
}

void ToolDialog::accept()
{
    // A failing store has already warned and focused the field. A non-empty refusal from validate
    // is shown as a warning and keeps the dialog open.
    if (!store())
        return;
    const QString refusal = m_values.validate();
    if (!refusal.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), refusal);
        return;
    }
    QDialog::accept();
}

void ToolDialog::showEvent(QShowEvent *event)
{
    // The filters are installed at show time, so children that the subclass constructor adds are
    // covered.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    QDialog::showEvent(event);
}

void ToolDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        return;
    QDialog::mousePressEvent(event);
}

void ToolDialog::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}

bool ToolDialog::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Right-button presses, releases and double clicks are swallowed; other buttons pass on.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            return true;
        break;
    case QEvent::ContextMenu:
        return true;
    case QEvent::KeyPress:
        if (auto *edit = qobject_cast<QLineEdit *>(watched)) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
                edit->selectAll();
                return true;
            }
            if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier) {
                // Insert pastes only the first line of the view's selection, so "abc\r\ndef"
                // inserts "abc". The key is consumed even when nothing is inserted.
                QString s = m_viewSelection ? m_viewSelection() : QString();
                const qsizetype br = s.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
                if (br >= 0)
                    s.truncate(br);
                if (!s.isEmpty()) // nothing selected in the view: the field stays as it is
                    edit->insert(s);
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

GenericToolDialog::GenericToolDialog(DialogValues &values, QWidget *parent,
                                     std::function<QString()> selection)
    : ToolDialog(values, parent, std::move(selection))
{
    setWindowTitle(values.dialogName());
    auto *form = new QFormLayout(this);
    // Each field's name serves as its row label and as the edit's object name, and load and store
    // use that name as the key.
    for (const QString &name : values.fieldNames()) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(name);
        form->addRow(name, edit);
        m_edits << edit;
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ToolDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ToolDialog::reject);
    form->addRow(buttons);
    load();
}

void GenericToolDialog::load()
{
    for (QLineEdit *e : m_edits)
        e->setText(values().field(e->objectName()));
}

bool GenericToolDialog::store()
{
    for (QLineEdit *e : m_edits) {
        // Storing stops at the first field that setField rejects, with a warning that names the
        // field.
        if (!values().setField(e->objectName(), e->text())) {
            QMessageBox::warning(this, windowTitle(), e->objectName());
            e->setFocus();
            return false;
        }
    }
    return true;
}

} // namespace vorlane
