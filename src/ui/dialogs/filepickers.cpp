#include "filepickers.h"

#include "document/documentsave.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace vorlane {

CFolderDialog::CFolderDialog(QWidget *owner, const QString &title, const QString &initialFolder)
    : QFileDialog(owner, title)
{
    setObjectName(QStringLiteral("CFolderDialog"));
    setFileMode(QFileDialog::Directory);
    setOption(QFileDialog::ShowDirsOnly);
    // The widget-based browser, so that a typed name can be checked before it is taken.
    setOption(QFileDialog::DontUseNativeDialog);
    setDirectory(initialFolder == u"CURRENT_DIR" ? QDir::currentPath() : initialFolder);
}

QString CFolderDialog::folder() const
{
    const QStringList chosen = selectedFiles();
    if (chosen.isEmpty())
        return {};
    const QFileInfo info(chosen.first());
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

void CFolderDialog::accept()
{
    const QStringList chosen = selectedFiles();
    const QString name = chosen.isEmpty() ? QString() : chosen.first();
    if (name.isEmpty())
        return;
    if (!QFileInfo(name).isDir()) {
        const QString message = QStringLiteral("フォルダーがありません。\r\n") + name;
        const bool ok = askMissing ? askMissing(message)
                                   : QMessageBox::warning(this, windowTitle(), message,
                                                          QMessageBox::Ok | QMessageBox::Cancel)
                                         == QMessageBox::Ok;
        if (!ok)
            reject();
        return;
    }
    QFileDialog::accept();
}

QString CFolderDialog::pick(QWidget *owner, const QString &title, const QString &initialFolder)
{
    CFolderDialog dialog(owner, title, initialFolder);
    return dialog.exec() == QDialog::Accepted ? dialog.folder() : QString();
}

SaveAsDialog::SaveAsDialog(QWidget *parent, const QString &proposedName, bool withBom,
                           const QString &folder)
    : QFileDialog(parent, DocumentStrings::saveAsTitle(), folder)
{
    setObjectName(QStringLiteral("SaveAsDialog"));
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setDefaultSuffix(QStringLiteral("txt"));
    // The dialog reads a filter's pattern only from a trailing "(…)", which the descriptions do
    // not have: each gets its pattern appended, hidden from view, and the choice is mapped back
    // by its place in the list.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::HideNameFilterDetails);
    const QList<SaveFilter> filters = saveAsFilters(withBom);
    QStringList named;
    for (const SaveFilter &f : filters)
        named << f.description + QStringLiteral(" (") + f.pattern + u')';
    setNameFilters(named);
    // The dialog folds the blanks of a filter's text; the list shows the descriptions as they are
    // (with hidden details the chosen filter is taken by its place, not by its text).
    if (auto *combo = findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
        for (int i = 0; i < combo->count() && i < filters.size(); ++i)
            combo->setItemText(i, filters.at(i).description);
    }
    selectNameFilter(nameFilters().first());
    selectFile(proposedName);
}

SaveAsChoice SaveAsDialog::choice() const
{
    SaveAsChoice c;
    const QStringList chosen = selectedFiles();
    c.path = chosen.isEmpty() ? QString() : chosen.first();
    if (const auto *combo = findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
        c.filterIndex = std::max(0, combo->currentIndex());
    else
        c.filterIndex = std::max(0, int(nameFilters().indexOf(selectedNameFilter())));
    return c;
}

} // namespace vorlane
