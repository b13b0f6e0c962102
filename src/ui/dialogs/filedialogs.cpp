/*
 * Implements two file dialogs. CFileDlg chooses which pieces of file information go into
 * FileInfoValues' options; it can also close through a folder-listing button that flags
 * listFolder. CFolderShowDlg edits FolderShowValues: the folder, the file pattern, the date and
 * size ranges, the skipped folder names and the display options. In each dialog, load copies the
 * values into the widgets, and store copies them back without any check and returns true. Every
 * widget carries its control number as its object name.
 */
#include "filedialogs.h"

#include "dialogcontrols.h"
#include "document/fileinfo.h"
#include "document/foldershowvalues.h"
#include "guidialoghost.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorlane {

namespace {

// Sets a widget's object name to its control number and returns the same pointer, so creating and
// naming a widget fit in one expression.
template <typename W>
W *numbered(W *widget, int id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

} // namespace

CFileDlg::CFileDlg(FileInfoValues &values, const DialogContext &context)
    : ToolDialog(values, context.parent, context.viewSelection), m_v(values)
{
    setWindowTitle(QStringLiteral("記入ファイル情報"));
    // Control numbers 1031, 1059, 1034 and 1033 appear in both dialogs here, so these names are
    // unique only within each dialog.
    m_fullPath = numbered(new QCheckBox(QStringLiteral("フルパス"), this), 1031);
    m_slashes = numbered(new QCheckBox(QStringLiteral("\\ を / に変える"), this), 1059);
    m_shortName = numbered(new QCheckBox(QStringLiteral("ショートファイル名"), this), 1032);
    m_time = numbered(new QCheckBox(QStringLiteral("更新日時"), this), 1034);
    m_size = numbered(new QCheckBox(QStringLiteral("ファイルサイズ"), this), 1033);
    m_listFolder = numbered(new QPushButton(QStringLiteral("フォルダ内表示"), this), 1101);
    m_listFolder->setAutoDefault(false);
    // load sets this visibility again from the values each time it runs.
    m_listFolder->setVisible(values.folderButton);

    auto *top = new QVBoxLayout(this);
    top->addWidget(m_fullPath);
    auto *slashRow = new QHBoxLayout;
    // The slash option is indented under full path, the option it depends on.
    slashRow->addSpacing(20);
    slashRow->addWidget(m_slashes);
    top->addLayout(slashRow);
    top->addWidget(m_shortName);
    top->addWidget(m_time);
    top->addWidget(m_size);
    // The folder-listing button sits at the left of the closing row, before the stretch.
    top->addLayout(buttonRow(this, ClosingButtons::OkCancel, {.leading = {m_listFolder}}).layout);

    // The slash option applies only with full paths, so it follows that check. load also sets the
    // enabled state itself, because setChecked emits toggled only when the state changes.
    connect(m_fullPath, &QCheckBox::toggled, m_slashes, &QWidget::setEnabled);
    // listFolder is set before accept, so the code that handles the accepted dialog can tell this
    // button from OK.
    connect(m_listFolder, &QPushButton::clicked, this, [this] {
        m_v.listFolder = true;
        accept();
    });
}

void CFileDlg::load()
{
    const FileInfoOptions &o = m_v.options;
    m_fullPath->setChecked(o.fullPath);
    m_slashes->setChecked(o.slashes);
    m_slashes->setEnabled(o.fullPath);
    m_shortName->setChecked(o.shortName);
    m_time->setChecked(o.time);
    m_size->setChecked(o.size);
    m_listFolder->setVisible(m_v.folderButton);
}

bool CFileDlg::store()
{
    FileInfoOptions &o = m_v.options;
    o.fullPath = m_fullPath->isChecked();
    // slashes is stored even while its check box is disabled.
    o.slashes = m_slashes->isChecked();
    o.shortName = m_shortName->isChecked();
    o.time = m_time->isChecked();
    o.size = m_size->isChecked();
    return true;
}

CFolderShowDlg::CFolderShowDlg(FolderShowValues &values, const DialogContext &context)
    : ToolDialog(values, context.parent, context.viewSelection), m_v(values)
{
    setWindowTitle(QStringLiteral("フォルダ内表示設定"));
    m_folder = numbered(new QLineEdit(this), 1103);
    m_pattern = numbered(new QLineEdit(this), 1106);
    m_dateRange = numbered(
        new QCheckBox(QStringLiteral("更新日時の対象範囲 (yyyy/MM/dd HH:mm:ss)"), this), 1119);
    m_dateFrom = numbered(new QLineEdit(this), 1120);
    m_dateTo = numbered(new QLineEdit(this), 1121);
    m_dateDash = numbered(new QLabel(QStringLiteral("～"), this), 1125);
    m_sizeRange =
        numbered(new QCheckBox(QStringLiteral("ファイルサイズの対象範囲 (bytes)"), this), 1122);
    m_sizeFrom = numbered(new QLineEdit(this), 1123);
    m_sizeTo = numbered(new QLineEdit(this), 1124);
    m_sizeDash = numbered(new QLabel(QStringLiteral("～"), this), 1126);
    m_skip = numbered(new QLineEdit(this), 1105);
    m_tree = numbered(new QRadioButton(QStringLiteral("ツリー表示"), this), 1031);
    m_fullPaths = numbered(new QRadioButton(QStringLiteral("フルパス表示"), this), 1104);
    // The group keeps tree display and full-path display mutually exclusive, so load only needs to
    // check one of them.
    auto *display = new QButtonGroup(this);
    display->addButton(m_tree);
    display->addButton(m_fullPaths);
    m_slashes = numbered(new QCheckBox(QStringLiteral("\\ を / に変える"), this), 1059);
    m_showTime = numbered(new QCheckBox(QStringLiteral("更新日時を表示"), this), 1034);
    m_showSize = numbered(new QCheckBox(QStringLiteral("ファイルサイズを表示"), this), 1033);
    m_onlyFolders =
        numbered(new QCheckBox(QStringLiteral("対象ファイルを含むフォルダのみ表示"), this), 1118);

    auto *grid = new QGridLayout;
    // The grid has four columns: labels in 0, "from" fields in 1, the dash in 2 and "to" fields in
    // 3. Single fields span columns 1 to 3, and row++ on a line's last widget moves to the next
    // grid row.
    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("対象フォルダ"), this), row, 0);
    grid->addWidget(m_folder, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("対象ファイル （ワイルドカード）"), this), row, 0);
    grid->addWidget(m_pattern, row++, 1, 1, 3);
    grid->addWidget(m_dateRange, row++, 0, 1, 4);
    grid->addWidget(m_dateFrom, row, 1);
    grid->addWidget(m_dateDash, row, 2);
    grid->addWidget(m_dateTo, row++, 3);
    grid->addWidget(new QLabel(QStringLiteral("（区切り記号自在 / : ; . , -+*）"), this), row++, 1,
                    1, 3);
    grid->addWidget(m_sizeRange, row++, 0, 1, 4);
    grid->addWidget(m_sizeFrom, row, 1);
    grid->addWidget(m_sizeDash, row, 2);
    grid->addWidget(m_sizeTo, row++, 3);
    grid->addWidget(new QLabel(QStringLiteral("無視フォルダ名 （ ; で区切って複数指定可）"), this),
                    row, 0);
    grid->addWidget(m_skip, row++, 1, 1, 3);
    auto *modes = new QHBoxLayout;
    modes->addWidget(m_tree);
    modes->addWidget(m_fullPaths);
    modes->addWidget(m_slashes);
    modes->addStretch();
    auto *shows = new QHBoxLayout;
    shows->addWidget(m_showTime);
    shows->addWidget(m_showSize);
    shows->addStretch();

    auto *top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(modes);
    top->addLayout(shows);
    top->addWidget(m_onlyFolders);
    top->addLayout(buttonRow(this, ClosingButtons::OkCancel).layout);

    // Both range checks drive updateEnabled, which enables or disables each range's two fields and
    // its dash together.
    connect(m_dateRange, &QCheckBox::toggled, this, &CFolderShowDlg::updateEnabled);
    connect(m_sizeRange, &QCheckBox::toggled, this, &CFolderShowDlg::updateEnabled);
}

void CFolderShowDlg::updateEnabled()
{
    for (QWidget *w : {static_cast<QWidget *>(m_dateFrom), static_cast<QWidget *>(m_dateTo),
                       static_cast<QWidget *>(m_dateDash)})
        w->setEnabled(m_dateRange->isChecked());
    for (QWidget *w : {static_cast<QWidget *>(m_sizeFrom), static_cast<QWidget *>(m_sizeTo),
                       static_cast<QWidget *>(m_sizeDash)})
        w->setEnabled(m_sizeRange->isChecked());
}

void CFolderShowDlg::load()
{
    const FolderShowSettings &s = m_v.settings;
    m_folder->setText(m_v.folder);
    m_pattern->setText(s.filePattern);
    m_dateRange->setChecked(s.dateRange);
    m_dateFrom->setText(s.dateFrom);
    m_dateTo->setText(s.dateTo);
    m_sizeRange->setChecked(s.sizeRange);
    m_sizeFrom->setText(s.sizeFrom);
    m_sizeTo->setText(s.sizeTo);
    m_skip->setText(s.skip);
    (s.fullPaths ? m_fullPaths : m_tree)->setChecked(true);
    m_slashes->setChecked(s.slashes);
    m_showTime->setChecked(s.showTime);
    m_showSize->setChecked(s.showSize);
    m_onlyFolders->setChecked(s.onlyFolders);
    // Called directly because setChecked emits toggled only on a change, so a check that keeps its
    // state would otherwise leave the enabled states stale.
    updateEnabled();
}

bool CFolderShowDlg::store()
{
    FolderShowSettings &s = m_v.settings;
    // The folder is kept on the values themselves and not inside settings.
    m_v.folder = m_folder->text();
    s.filePattern = m_pattern->text();
    s.dateRange = m_dateRange->isChecked();
    s.dateFrom = m_dateFrom->text();
    s.dateTo = m_dateTo->text();
    s.sizeRange = m_sizeRange->isChecked();
    s.sizeFrom = m_sizeFrom->text();
    s.sizeTo = m_sizeTo->text();
    s.skip = m_skip->text();
    // Tree display is stored only as fullPaths being false.
    s.fullPaths = m_fullPaths->isChecked();
    s.slashes = m_slashes->isChecked();
    s.showTime = m_showTime->isChecked();
    s.showSize = m_showSize->isChecked();
    s.onlyFolders = m_onlyFolders->isChecked();
    // Nothing is validated here. Range texts are stored as typed, even while their range is
    // switched off.
    return true;
}

void registerFileDialogs(DialogRegistry &registry)
{
    registry.add<FileInfoValues, CFileDlg>();
    registry.add<FolderShowValues, CFolderShowDlg>();
}

} // namespace vorlane
