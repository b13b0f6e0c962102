/*
 * Lists the notes found unsaved, one row per note showing its write time in local time, its first
 * line (or its path when that line is empty) and its character count. The function returns which
 * of three buttons was pressed, together with the selected row. Closing the dialog any other way
 * counts as Later for row 0.
 */
#include "recoverydialog.h"

#include "core/numbertext.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vorlane {

RecoveryAnswer askAboutLeftNotes(QWidget *parent, const QList<LeftNote> &notes)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("RecoveryDialog"));
    dialog.setWindowTitle(QStringLiteral("vorlane"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(
        new QLabel(QStringLiteral("保存されていないメモが見つかりました。"), &dialog));

    auto *list = new QTreeWidget(&dialog);
    list->setRootIsDecorated(false);
    list->setHeaderLabels(
        {QStringLiteral("時刻"), QStringLiteral("先頭行"), QStringLiteral("大きさ")});
    for (const LeftNote &n : notes) {
        const QString first = firstLineOf(n.note.text);
        auto *item = new QTreeWidgetItem(
            list, {QLocale::c().toString(n.note.written.toLocalTime(), u"yyyy/MM/dd HH:mm:ss"),
                   first.isEmpty() ? n.note.path : first,
                   QStringLiteral("%1 文字").arg(numberText(quint64(n.note.text.size())))});
        item->setToolTip(1, n.note.path);
    }
    // Preselects the first row. With no notes, currentItem is null, indexOfTopLevelItem gives -1,
    // and std::max turns that into 0.
    list->setCurrentItem(list->topLevelItem(0));
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(list);

    RecoveryAnswer answer;
    auto *buttons = new QDialogButtonBox(&dialog);
    auto add = [&](const QString &text, RecoveryAnswer::Kind kind) {
        QPushButton *b = buttons->addButton(text, QDialogButtonBox::ActionRole);
        // kind is captured by value because add's argument ends when add returns; answer, list and
        // dialog are captured by reference because they live until exec returns.
        QObject::connect(b, &QPushButton::clicked, &dialog, [&, kind] {
            answer.kind = kind;
            answer.index = std::max(0, list->indexOfTopLevelItem(list->currentItem()));
            dialog.accept();
        });
        return b;
    };
    add(QStringLiteral("復元"), RecoveryAnswer::Restore)->setDefault(true);
    add(QStringLiteral("破棄"), RecoveryAnswer::Discard);
    add(QStringLiteral("あとで"), RecoveryAnswer::Later);
    layout->addWidget(buttons);
    dialog.resize(560, 260);
    if (dialog.exec() != QDialog::Accepted)
        return {RecoveryAnswer::Later, 0};
    return answer;
}

} // namespace vorlane
