#pragma once

#include <QFileDialog>
#include <optional>

namespace vorlane {

// The folder picker: a folder browser that starts in `initialFolder` ("CURRENT_DIR" stands for
// the current directory). A typed name that is not a folder asks "フォルダーがありません。":
// OK goes back to browsing, Cancel closes the picker.
class CFolderDialog : public QFileDialog
{
    Q_OBJECT
public:
    CFolderDialog(QWidget *owner, const QString &title, const QString &initialFolder);

    // The chosen folder (a symbolic link gives its target), or an empty string.
    QString folder() const;
    // Runs the picker; an empty string when it was cancelled.
    static QString pick(QWidget *owner, const QString &title, const QString &initialFolder);

    // Answers the missing-folder question instead of a message box (tests): true for OK.
    std::function<bool(const QString &message)> askMissing;

    void accept() override;
};

// The save-as dialog: "名前を付けて保存" with the four byte-order-mark filters, the first showing
// the current choice. Gives the path and the index of the chosen filter.
struct SaveAsChoice
{
    QString path;
    int filterIndex = 0;
};
class SaveAsDialog : public QFileDialog
{
    Q_OBJECT
public:
    // Starts in `folder` with `proposedName` in the name field.
    SaveAsDialog(QWidget *parent, const QString &proposedName, bool withBom,
                 const QString &folder = QString());
    SaveAsChoice choice() const;
};

} // namespace vorlane
