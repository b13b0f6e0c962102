/*
 * Shows a modal progress dialog while a FolderSearchThread walks a folder tree. Showing the dialog
 * starts the walk, the 中断 button asks the walk to stop, and the thread's finished signal collects
 * the listing and ends the dialog. Until that signal arrives, Enter, Esc and the close box are
 * swallowed, so walkEnded() is the only way the dialog ends. dialogFolderSearch() wraps all this
 * in a runner that blocks in exec() and hands back the listing.
 */
#include "filesearchingdlg.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlane {

CFileSearchingDlg::CFileSearchingDlg(const FolderSearchRequest &request,
                                     const TextMeasurer &measurer, QWidget *parent)
    : QDialog(parent), m_measurer(measurer), m_search(request)
{
    setObjectName(QStringLiteral("CFileSearchingDlg"));
    setWindowTitle(QStringLiteral("フォルダ内を検索中"));
    setModal(true);
    m_stop = new QPushButton(QStringLiteral("中断"), this);
    m_stop->setObjectName(QStringLiteral("1102"));
    m_stop->setAutoDefault(false);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_stop);
    row->addStretch();
    auto *top = new QVBoxLayout(this);
    top->addWidget(
        new QLabel(QStringLiteral("ファイル数が多いと長時間かかることがあります。"), this));
    top->addLayout(row);
    connect(m_stop, &QPushButton::clicked, this, [this] { m_search.stop(); });
    connect(&m_search, &FolderSearchThread::finished, this, &CFileSearchingDlg::walkEnded);
}

void CFileSearchingDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_search.start(); // once; later shows do nothing
}

void CFileSearchingDlg::walkEnded()
{
    // Set first so that reject() and closeEvent() stop refusing once the walk is over.
    m_ended = true;
    // finish() builds the listing with the measurer; a stopped walk ends the dialog as Rejected, a
    // completed one as Accepted.
    m_listing = m_search.finish(m_measurer);
    done(m_listing.stopped ? QDialog::Rejected : QDialog::Accepted);
}

void CFileSearchingDlg::reject()
{
    // Esc and the close box: the walk decides when the dialog ends.
    if (m_ended)
        QDialog::reject();
}

void CFileSearchingDlg::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void CFileSearchingDlg::closeEvent(QCloseEvent *event)
{
    if (!m_ended)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

FolderSearchRunner dialogFolderSearch(QWidget *parent, const TextMeasurer &measurer)
{
    // The runner keeps a reference to `measurer`, so the measurer must outlive the returned
    // function.
    return [parent, &measurer](const FolderSearchRequest &request) {
        // At start-up the main window is not shown yet: a window of its own.
        CFileSearchingDlg dialog(request, measurer,
                                 parent && parent->isVisible() ? parent : nullptr);
        dialog.exec();
        return dialog.listing();
    };
}

} // namespace vorlane
