/*
 * Four small dialogs that edit command values objects: running numbers, a string added at each
 * line's start or end, a count of empty lines, and a one-line search text. Each follows the same
 * cycle. The constructor builds numbered controls and a closing button row, load() copies the
 * values into the controls, and store() copies them back and answers whether the dialog may close.
 * Three of them return what acceptOrRefuse answers, passing it the edit involved, while the search
 * box always accepts. registerLineInsertDialogs ties each values type to its dialog class.
 */
#include "lineinsertdialogs.h"

#include "commands/lineinsertvalues.h"
#include "core/searchvalues.h"
#include "dialogcontrols.h"
#include "guidialoghost.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorlane {

// ---- CSequentialNumberDlg ----

CSequentialNumberDlg::CSequentialNumberDlg(SequentialNumberValues &values,
                                           const DialogContext &context)
    : ToolDialog(values, context.parent, context.viewSelection), m_v(values)
{
    using V = SequentialNumberValues;
    setWindowTitle(V::caption());
    auto *top = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_start = numberedEdit(this, V::kStartEdit);
    m_digits = numberedEdit(this, V::kDigitsEdit, true);
    form->addRow(V::startLabel(), m_start);
    form->addRow(V::digitsLabel(), m_digits);
    top->addLayout(form);
    m_zeros = numberedCheck(this, V::kZerosCheck, V::zerosText());
    m_hex = numberedCheck(this, V::kHexCheck, V::hexText());
    m_lower = numberedCheck(this, V::kLowerCheck, V::lowerText());
    top->addWidget(m_zeros);
    top->addWidget(m_hex);
    top->addWidget(m_lower);
    // The button row is built last so it sits below the checkboxes.
    top->addLayout(buttonRow(this, ClosingButtons::RunCancel).layout);
    // Lower case means something only for hexadecimal numbers.
    connect(m_hex, &QCheckBox::toggled, m_lower, &QWidget::setEnabled);
}

void CSequentialNumberDlg::load()
{
    m_start->setText(m_v.startText);
    m_digits->setText(m_v.digitsText);
    m_zeros->setChecked(m_v.zeros);
    m_hex->setChecked(m_v.hex);
    m_lower->setChecked(m_v.lower);
    // Set explicitly because setChecked above emits toggled only when the state changes, so the
    // connection alone would not fix the enable state when hex keeps its previous value.
    m_lower->setEnabled(m_v.lowerEnabled());
    // Focus goes to the start number, the first field of the form.
    m_start->setFocus();
}

bool CSequentialNumberDlg::store()
{
    m_v.startText = m_start->text();
    // The digit count goes through setField by name, unlike the start text, and m_digits is the
    // edit handed to acceptOrRefuse.
    m_v.setField(QStringLiteral("digits"), m_digits->text());
    m_v.zeros = m_zeros->isChecked();
    m_v.hex = m_hex->isChecked();
    m_v.lower = m_lower->isChecked();
    return acceptOrRefuse(this, m_digits);
}

// ---- CInsertDlg ----

CInsertDlg::CInsertDlg(InsertValues &values, const DialogContext &context)
    : ToolDialog(values, context.parent, context.viewSelection), m_v(values)
{
    setWindowTitle(InsertValues::caption());
    auto *top = new QVBoxLayout(this);
    top->addWidget(new QLabel(InsertValues::stringLabel(), this));
    m_string = numberedEdit(this, InsertValues::kStringEdit);
    top->addWidget(m_string);
    m_position = new QButtonGroup(this);
    // The group ids are the Position enum values, so store() can convert checkedId straight back
    // to a Position.
    const std::pair<InsertValues::Position, int> radios[] = {
        {InsertValues::LineStart, InsertValues::kStartRadio},
        {InsertValues::LineEnd, InsertValues::kEndRadio}};
    for (const auto &[position, id] : radios) {
        auto *radio = numberedRadio(this, id, InsertValues::positionText(position));
        m_position->addButton(radio, int(position));
        top->addWidget(radio);
    }
    top->addLayout(buttonRow(this, ClosingButtons::RunCancel).layout);
}

void CInsertDlg::load()
{
    m_string->setText(m_v.string);
    // A position with no matching button leaves both radios unchecked.
    if (QAbstractButton *b = m_position->button(int(m_v.position)))
        b->setChecked(true);
    m_string->setFocus();
}

bool CInsertDlg::store()
{
    m_v.string = m_string->text();
    // checkedId is -1 when no radio is checked; the max turns that into Position(0) rather than a
    // negative enum value.
    m_v.position = InsertValues::Position(std::max(0, m_position->checkedId()));
    return acceptOrRefuse(this, m_string);
}

// ---- CEmptyLinesDlg ----

CEmptyLinesDlg::CEmptyLinesDlg(EmptyLinesValues &values, const DialogContext &context)
    : ToolDialog(values, context.parent, context.viewSelection), m_v(values)
{
    setWindowTitle(EmptyLinesValues::caption());
    auto *top = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_count = numberedEdit(this, EmptyLinesValues::kCountEdit, true);
    form->addRow(EmptyLinesValues::countLabel(), m_count);
    top->addLayout(form);
    top->addLayout(buttonRow(this, ClosingButtons::RunCancel).layout);
}

void CEmptyLinesDlg::load()
{
    m_count->setText(m_v.countText);
    m_count->setFocus();
    // Selecting the whole count lets typing replace it at once.
    m_count->selectAll();
}

bool CEmptyLinesDlg::store()
{
    m_v.setField(QStringLiteral("count"), m_count->text());
    return acceptOrRefuse(this, m_count);
}

// ---- CSearchDlg ----

CSearchDlg::CSearchDlg(SearchValues &values, const DialogContext &context)
    : ToolDialog(values, context.parent, context.viewSelection), m_v(values)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint); // no caption
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(2, 2, 2, 2);
    m_text = numberedEdit(this, SearchValues::kTextEdit);
    top->addWidget(m_text);
    // Return in the edit accepts directly; Escape reaches QDialog's reject.
    connect(m_text, &QLineEdit::returnPressed, this, &ToolDialog::accept);
    // Dialog units: a quarter of the average character width, an eighth of the character height.
    const QFontMetrics fm = fontMetrics();
    // Width and height come from dialog units, but the height is never less than the edit's size
    // hint plus 4, which covers the 2-pixel margins above and below. E.g. if the units give 20
    // pixels and the edit wants 24, the box is 28 high.
    setFixedSize(SearchValues::kWidthDialogUnits * fm.averageCharWidth() / 4,
                 std::max(SearchValues::kHeightDialogUnits * fm.height() / 8,
                          m_text->sizeHint().height() + 4));
}

void CSearchDlg::load()
{
    m_text->setText(m_v.text);
    m_text->selectAll();
    m_text->setFocus();
}

bool CSearchDlg::store()
{
    m_v.text = m_text->text();
    // Any text, empty included, is accepted.
    return true;
}

void registerLineInsertDialogs(DialogRegistry &registry)
{
    registry.add<SequentialNumberValues, CSequentialNumberDlg>();
    registry.add<InsertValues, CInsertDlg>();
    registry.add<EmptyLinesValues, CEmptyLinesDlg>();
    registry.add<SearchValues, CSearchDlg>();
}

} // namespace vorlane
