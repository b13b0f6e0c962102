#pragma once

#include "document/filetools.h"
#include "document/foldersearchthread.h"

#include <QDialog>

class QPushButton;

namespace vorlane {

class TextMeasurer;

// "フォルダ内を検索中": walks the tree on a worker thread while it shows, so the window stays
// responsive; "中断" stops the walk. Enter and Esc do nothing: the dialog closes when the walk
// has ended, accepted, or rejected when it was stopped.
class CFileSearchingDlg : public QDialog
{
    Q_OBJECT
public:
    CFileSearchingDlg(const FolderSearchRequest &request, const TextMeasurer &measurer,
                      QWidget *parent = nullptr);

    FolderSearchThread &search() { return m_search; }
    QPushButton *stopButton() const { return m_stop; }
    // After exec(): the listing and whether it was stopped.
    const FolderListing &listing() const { return m_listing; }

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void walkEnded();

    const TextMeasurer &m_measurer;
    FolderSearchThread m_search;
    QPushButton *m_stop;
    FolderListing m_listing;
    bool m_ended = false;
};

// The window's folder search: the progress dialog over `parent`.
FolderSearchRunner dialogFolderSearch(QWidget *parent, const TextMeasurer &measurer);

} // namespace vorlane
