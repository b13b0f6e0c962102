/*
 * Dialog for the NSpaceValues command: a count choosing which blank of each line, and which side
 * of it to delete. The constructor builds a right-aligned, digits-only count edit and two radios
 * whose group ids are the direction enum values. load() fills them from the values, selecting the
 * count for retyping, and store() writes them back and always accepts.
 */
#include "nspacedialogs.h"

#include "commands/nspacevalues.h"
#include "dialogcontrols.h"
#include "guidialoghost.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace vorlane {

CNSpaceDlg::CNSpaceDlg(NSpaceValues &values, const DialogContext &context)
    : ToolDialog(values, context.parent, context.viewSelection), m_v(values)
{
    setWindowTitle(NSpaceValues::caption());
    m_count = new QLineEdit(this);
    m_count->setObjectName(QString::number(NSpaceValues::kCountEdit));
    m_count->setAlignment(Qt::AlignRight);
    // The pattern admits digits only, and since it is \d* an empty field also passes and reaches
    // setField unchanged.
    m_count->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), m_count));
    auto *countRow = new QHBoxLayout;
    countRow->addWidget(m_count);
    countRow->addWidget(new QLabel(NSpaceValues::countLabel(), this));

    m_direction = new QButtonGroup(this);
    auto *radios = new QVBoxLayout;
    for (const auto &[dir, id] :
         {std::pair{NSpaceValues::DeleteAfter, NSpaceValues::kDeleteAfterRadio},
          std::pair{NSpaceValues::DeleteBefore, NSpaceValues::kDeleteBeforeRadio}}) {
        auto *b = new QRadioButton(NSpaceValues::directionLabel(dir), this);
        b->setObjectName(QString::number(id));
        // Using the enum value as the id lets load() find the radio with button(int(direction)).
        m_direction->addButton(b, int(dir));
        radios->addWidget(b);
    }

    auto *top = new QVBoxLayout(this);
    top->addLayout(countRow);
    top->addLayout(radios);
    top->addLayout(buttonRow(this, ClosingButtons::RunCancel).layout);
}

void CNSpaceDlg::load()
{
    m_count->setText(m_v.countText);
    // A direction with no matching radio leaves both unchecked.
    if (QAbstractButton *b = m_direction->button(int(m_v.direction)))
        b->setChecked(true);
    m_count->selectAll();
    m_count->setFocus();
}

bool CNSpaceDlg::store()
{
    m_v.setField(QStringLiteral("count"), m_count->text());
    // Any id other than DeleteBefore, including -1 when nothing is checked, stores DeleteAfter.
    m_v.direction = m_direction->checkedId() == NSpaceValues::DeleteBefore
                        ? NSpaceValues::DeleteBefore
                        : NSpaceValues::DeleteAfter;
    return true;
}

void registerNSpaceDialog(DialogRegistry &registry)
{
    registry.add<NSpaceValues, CNSpaceDlg>();
}

} // namespace vorlane
