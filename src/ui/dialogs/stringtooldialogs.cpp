/*
 * Builds three string-tool dialogs the same way: convert a string, delete lines, and delete text
 * between two strings. Each uses numbered edits, radios and check boxes from dialogcontrols, takes
 * its captions, labels and ids from its values class, and ends with a Run/Cancel row. load copies
 * the values' strings and choices into the widgets and focuses the first field. store copies them
 * back and leaves the outcome to acceptOrRefuse with that first field. registerStringToolDialogs
 * ties each values class to its dialog.
 */
#include "stringtooldialogs.h"

#include "commands/stringtoolvalues.h"
#include "core/dialogfields.h"
#include "dialogcontrols.h"
#include "guidialoghost.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorlane {

namespace {

// The case and separated-words check boxes every string dialog ends with.
void addMatchOptions(QWidget *dialog, QVBoxLayout *top, QCheckBox *&matchCase,
                     QCheckBox *&separated)
{
    // The ConvertValues ids serve all three dialogs, so the case and separated-words boxes carry
    // the same object names in each.
    matchCase = numberedCheck(dialog, ConvertValues::kCaseCheck, matchCaseText());
    separated = numberedCheck(dialog, ConvertValues::kSeparatedCheck, separatedOnlyText());
    top->addWidget(matchCase);
    top->addWidget(separated);
}

// Puts the label on its own line above the edit.
void addLabelled(QWidget *dialog, QVBoxLayout *top, const QString &label, QLineEdit *edit)
{
    top->addWidget(new QLabel(label, dialog));
    top->addWidget(edit);
}

} // namespace

// ---- CConvertDlg ----

CConvertDlg::CConvertDlg(ConvertValues &values, const DialogContext &context)
    : ToolDialog(values, context.parent, context.viewSelection), m_v(values)
{
    setWindowTitle(ConvertValues::caption());
    auto *top = new QVBoxLayout(this);
    m_old = numberedEdit(this, ConvertValues::kOldEdit);
    m_new = numberedEdit(this, ConvertValues::kNewEdit);
    addLabelled(this, top, ConvertValues::oldLabel(), m_old);
    addLabelled(this, top, ConvertValues::newLabel(), m_new);
    // The match options come after the dialog's own controls and just before the buttons, as in
    // the other two dialogs.
    addMatchOptions(this, top, m_case, m_separated);
    top->addLayout(buttonRow(this, ClosingButtons::RunCancel).layout);
}

void CConvertDlg::load()
{
    m_old->setText(m_v.oldString);
    m_new->setText(m_v.newString);
    m_case->setChecked(m_v.choices.matchCase);
    m_separated->setChecked(m_v.choices.separatedOnly);
    m_old->setFocus();
}

bool CConvertDlg::store()
{
    // Every field is written into the values before acceptOrRefuse is asked. The values therefore
    // hold the entered text even when the dialog stays open.
    m_v.oldString = m_old->text();
    m_v.newString = m_new->text();
    m_v.choices.matchCase = m_case->isChecked();
    m_v.choices.separatedOnly = m_separated->isChecked();
    // ToolDialog::accept stops at a false result here; on true it runs the values' validate and
    // only then closes.
    return acceptOrRefuse(this, m_old);
}

// ---- CDeleteDlg ----

CDeleteDlg::CDeleteDlg(DeleteValues &values, const DialogContext &context)
    : ToolDialog(values, context.parent, context.viewSelection), m_v(values)
{
    setWindowTitle(DeleteValues::caption());
    auto *top = new QVBoxLayout(this);
    m_string = numberedEdit(this, DeleteValues::kStringEdit);
    m_string2 = numberedEdit(this, DeleteValues::kString2Edit);
    top->addWidget(new QLabel(DeleteValues::stringLabel(), this));
    // The second string's label sits between the two edits on one row.
    auto *strings = new QGridLayout;
    strings->addWidget(m_string, 0, 0);
    strings->addWidget(new QLabel(DeleteValues::string2Label(), this), 0, 1);
    strings->addWidget(m_string2, 0, 2);
    top->addLayout(strings);

    m_position = new QButtonGroup(this);
    // Each position's button-group id is its enum value, so load finds the radio through
    // button(int(position)) and store casts checkedId() back.
    for (const auto p : {DeleteValues::AtStart, DeleteValues::AtEnd, DeleteValues::Anywhere}) {
        auto *radio =
            numberedRadio(this, DeleteValues::positionRadio(p), DeleteValues::positionText(p));
        m_position->addButton(radio, int(p));
        top->addWidget(radio);
    }
    m_invert = numberedCheck(this, DeleteValues::kInvertCheck, DeleteValues::invertText());
    top->addWidget(m_invert);
    addMatchOptions(this, top, m_case, m_separated);
    top->addLayout(buttonRow(this, ClosingButtons::RunCancel).layout);
}

void CDeleteDlg::load()
{
    m_string->setText(m_v.string1);
    m_string2->setText(m_v.string2);
    // A stored position with no radio leaves every radio unchecked.
    if (QAbstractButton *b = m_position->button(int(m_v.choices.position)))
        b->setChecked(true);
    m_invert->setChecked(m_v.choices.invert);
    m_case->setChecked(m_v.choices.matchCase);
    m_separated->setChecked(m_v.choices.separatedOnly);
    m_string->setFocus();
}

bool CDeleteDlg::store()
{
    m_v.string1 = m_string->text();
    m_v.string2 = m_string2->text();
    // With no radio checked, checkedId() is -1 and std::max turns it into position 0.
    m_v.choices.position = DeleteValues::Position(std::max(0, m_position->checkedId()));
    m_v.choices.invert = m_invert->isChecked();
    m_v.choices.matchCase = m_case->isChecked();
    m_v.choices.separatedOnly = m_separated->isChecked();
    return acceptOrRefuse(this, m_string);
}

// ---- CBetweenTextDlg ----

CBetweenTextDlg::CBetweenTextDlg(BetweenTextValues &values, const DialogContext &context)
    : ToolDialog(values, context.parent, context.viewSelection), m_v(values)
{
    setWindowTitle(BetweenTextValues::caption());
    auto *top = new QVBoxLayout(this);
    m_leading = numberedEdit(this, BetweenTextValues::kLeadingEdit);
    m_trailing = numberedEdit(this, BetweenTextValues::kTrailingEdit);
    addLabelled(this, top, BetweenTextValues::leadingLabel(), m_leading);
    addLabelled(this, top, BetweenTextValues::trailingLabel(), m_trailing);
    m_include =
        numberedCheck(this, BetweenTextValues::kIncludeCheck, BetweenTextValues::includeText());
    top->addWidget(m_include);
    addMatchOptions(this, top, m_case, m_separated);
    top->addLayout(buttonRow(this, ClosingButtons::RunCancel).layout);
}

void CBetweenTextDlg::load()
{
    m_leading->setText(m_v.leading);
    m_trailing->setText(m_v.trailing);
    m_include->setChecked(m_v.choices.include);
    m_case->setChecked(m_v.choices.matchCase);
    m_separated->setChecked(m_v.choices.separatedOnly);
    m_leading->setFocus();
}

bool CBetweenTextDlg::store()
{
    m_v.leading = m_leading->text();
    m_v.trailing = m_trailing->text();
    m_v.choices.include = m_include->isChecked();
    m_v.choices.matchCase = m_case->isChecked();
    m_v.choices.separatedOnly = m_separated->isChecked();
    // As in the other dialogs, the leading field is what acceptOrRefuse is given.
    return acceptOrRefuse(this, m_leading);
}

// Each add pairs a values class with the dialog that edits it.
void registerStringToolDialogs(DialogRegistry &registry)
{
    registry.add<ConvertValues, CConvertDlg>();
    registry.add<DeleteValues, CDeleteDlg>();
    registry.add<BetweenTextValues, CBetweenTextDlg>();
}

} // namespace vorlane
