/*
 * Asks the user what to do about unsaved notes found on start. A modal dialog lists each note's
 * write time, first line and size. Three buttons each record a choice and the current row in a
 * RecoveryAnswer, then accept the dialog. That answer is filled only by a button's click handler,
 * so closing the window any other way returns Later for row 0.
 */
#include "recoverydialog.h"

#include "core/numbertext.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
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
        const QString first = firstLineOf(n.start);
        // The C locale keeps the fixed format free of the user's language settings, while
        // toLocalTime shows the moment in the user's time zone.
        const QString time = QLocale::c().toString(n.written.toLocalTime(), u"yyyy/MM/dd HH:mm:ss");
        // A damaged file is listed so that it can be deleted; a note too large for the window
        // is listed as such and kept.
        const QString size =
            n.broken ? QStringLiteral("壊れています")
                     : QStringLiteral("%1 文字%2")
                           .arg(numberText(quint64(n.length)),
                                n.tooLarge() ? QStringLiteral("（大きすぎます）") : QString());
        // The second column falls back in order: a damaged note shows only its file's name, a note
        // with an empty first line shows its path, and any other note shows its first line.
        auto *item = new QTreeWidgetItem(list, {time,
                                                n.broken          ? QFileInfo(n.fileName).fileName()
                                                : first.isEmpty() ? n.path
                                                                  : first,
                                                size});
        // The tooltip gives the full file name or path that the column may have shortened.
        item->setToolTip(1, n.broken ? n.fileName : n.path);
    }
    // With the first row current, a button pressed without touching the list acts on note 0.
    list->setCurrentItem(list->topLevelItem(0));
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(list);

    RecoveryAnswer answer;
    auto *buttons = new QDialogButtonBox(&dialog);
    // The click handlers capture answer, list and dialog by reference; these live until exec()
    // returns, which is before the function ends.
    auto add = [&](const QString &text, RecoveryAnswer::Kind kind) {
        QPushButton *b = buttons->addButton(text, QDialogButtonBox::ActionRole);
        QObject::connect(b, &QPushButton::clicked, &dialog, [&, kind] {
            answer.kind = kind;
            // indexOfTopLevelItem gives -1 when no row is current, for example with an empty list;
            // std::max turns that into 0.
            answer.index = std::max(0, list->indexOfTopLevelItem(list->currentItem()));
            dialog.accept();
        });
        return b;
    };
    // 復元 is the default button, so Enter restores the selected note.
    add(QStringLiteral("復元"), RecoveryAnswer::Restore)->setDefault(true);
    add(QStringLiteral("破棄"), RecoveryAnswer::Discard);
    add(QStringLiteral("あとで"), RecoveryAnswer::Later);
    layout->addWidget(buttons);
    dialog.resize(680, 260);
    // Escape or the window's close button rejects the dialog, and every note is kept for later.
    if (dialog.exec() != QDialog::Accepted)
        return {RecoveryAnswer::Later, 0};
    return answer;
}

} // namespace vorlane
