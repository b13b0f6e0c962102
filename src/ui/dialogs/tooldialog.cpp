/*
 * Base for the tool dialogs: it ties a dialog to a DialogValues object and sizes it once to its
 * contents before it is first shown. OK runs store and then the values' validate, and the dialog
 * closes only if both pass. On show it filters events for every child: right-clicks and context
 * menus are dropped, and line edits gain Ctrl+A select-all and Insert, which pastes the first line
 * of the view's selection. GenericToolDialog is a form of one line edit per field name.
 */
#include "tooldialog.h"

#include "core/dialoghost.h"
#include "dialogcontrols.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <algorithm>

namespace vorlane {

ToolDialog::ToolDialog(DialogValues &values, QWidget *parent,
                       std::function<QString()> viewSelection)
    : QDialog(parent), m_values(values), m_viewSelection(std::move(viewSelection))
{
    setObjectName(values.dialogName());
    // Only a title and a close button; with the size grip off, the fixed size set by fitToContents
    // can't be dragged.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
}

namespace {
constexpr qreal kTitlePoints = 11;
} // namespace

int ToolDialog::captionWidth(const QString &caption)
{
    // Window managers draw titles in a bold face, mostly larger than the dialog font (11 points
    // is common); the icon, the close button and the frame take about three title-bar heights
    // besides.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    // pointSizeF() is -1 for a font sized in pixels, and that font is left as it is.
    if (font.pointSizeF() > 0 && font.pointSizeF() < kTitlePoints)
        font.setPointSizeF(kTitlePoints);
    const QFontMetrics metrics(font);
    // A bar is at least the title text height plus 8 px. For example, a 200 px caption with a 24
    // px bar needs 200 + 3 × 24 = 272 px.
    const int bar = std::max(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight),
                             metrics.height() + 8);
    return metrics.horizontalAdvance(caption) + 3 * bar;
}

void ToolDialog::fitToContents()
{
    // A dialog that fixed its own size keeps it.
    if (!m_fitted && minimumSize() == maximumSize() && !minimumSize().isEmpty()) {
        m_fitted = true;
        return;
    }
    // A line edit for text (no validator, not right-aligned and not holding a number like the
    // number fields): room for about thirty half-width letters.
    static const QRegularExpression number(QStringLiteral("^[0-9.]+$"));
    // 32 widths of 'm'; with a 9 px 'm' that is 288 px.
    const int field = fontMetrics().horizontalAdvance(QLatin1Char('m')) * 32;
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        // Only edits narrower than the target that can still grow that wide are widened.
        if (!edit->validator() && !(edit->alignment() & Qt::AlignRight)
            && !number.match(edit->text()).hasMatch() && edit->minimumWidth() < field
            && edit->maximumWidth() >= field)
            edit->setMinimumWidth(field);
    }
    // Earlier size limits are lifted and the layout is re-run, so the size hint reflects only the
    // contents.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (QLayout *l = layout()) {
        l->setSizeConstraint(QLayout::SetDefaultConstraint);
        l->invalidate();
        l->activate();
    }
    const QSize hint = sizeHint().expandedTo(minimumSizeHint());
    const int captionRoom = windowTitle().isEmpty() ? 0 : captionWidth(windowTitle());
    const int width = std::max(hint.width(), captionRoom);
    const int height =
        hasHeightForWidth() ? std::max(hint.height(), heightForWidth(width)) : hint.height();
    // The size is fixed from here on; m_fitted keeps later shows from refitting.
    setFixedSize(width, height);
    m_fitted = true;
}

void ToolDialog::setVisible(bool visible)
{
    if (visible && !m_fitted)
        fitToContents();
    QDialog::setVisible(visible);
}

void ToolDialog::accept()
{
    // A false store keeps the dialog open without a message; a non-empty validate result is shown
    // as a warning and also keeps it open.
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
    // Filters go on the children that exist at show time; widgets created afterwards aren't
    // filtered.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    QDialog::showEvent(event);
}

void ToolDialog::mousePressEvent(QMouseEvent *event)
{
    // Right-clicks on the dialog itself are dropped, as the filter drops them on children.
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
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            return true;
        break;
    case QEvent::ContextMenu:
        return true;
    case QEvent::KeyPress:
        if (auto *edit = qobject_cast<QLineEdit *>(watched)) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Only Ctrl with no other modifier selects all.
            if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
                edit->selectAll();
                return true;
            }
            if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier) {
                QString s = m_viewSelection ? m_viewSelection() : QString();
                // Only the text before the first CR or LF is inserted; for example, "abc\r\ndef"
                // inserts "abc".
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
    // Everything not consumed above goes on to QDialog's own filtering.
    return QDialog::eventFilter(watched, event);
}

GenericToolDialog::GenericToolDialog(DialogValues &values, QWidget *parent,
                                     std::function<QString()> selection)
    : ToolDialog(values, parent, std::move(selection))
{
    setWindowTitle(values.dialogName());
    auto *form = new QFormLayout(this);
    // Each row's edit is named after its field; load and store look the field up by that name.
    for (const QString &name : values.fieldNames()) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(name);
        form->addRow(name, edit);
        m_edits << edit;
    }
    form->addRow(buttonRow(this, ClosingButtons::OkCancel).layout);
    // The constructor loads at once, so the fields show the current values before anything else is
    // done to the dialog.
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
        // At the first field the values refuse, a warning names that field, focus moves to it, and
        // accept stops. The fields before it have already been written.
        if (!values().setField(e->objectName(), e->text())) {
            QMessageBox::warning(this, windowTitle(), e->objectName());
            e->setFocus();
            return false;
        }
    }
    return true;
}

} // namespace vorlane
