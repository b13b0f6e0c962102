/*
 * Builds the options dialog and the helpers it uses to fill path and font fields. COptionDlg
 * copies OptionValues into its controls in load() and back in store(), which always accepts. The
 * font, folder and editor buttons open pickers that only fill edit fields, so nothing reaches the
 * values before store(). The chooseFont and defaultFace callbacks are set by registerOptionDialog
 * after construction, and each use checks them first. PathDropEdit lets a local file dropped from
 * outside fill a path field, and editorPicker builds a non-native file dialog that lists folders
 * and executable files.
 */
#include "optiondlg.h"

#include "desk/options.h"
#include "dialogcontrols.h"
#include "filepickers.h"
#include "fontdlg.h"
#include "guidialoghost.h"
#include "ui/desktop/installedfonts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

namespace vorlane {

PathDropEdit::PathDropEdit(bool folderField, QWidget *parent)
    : QLineEdit(parent), m_folderField(folderField)
{
    // m_folderField is passed on to droppedPath with each drop.
    setAcceptDrops(true);
}

void PathDropEdit::dropPath(const QString &path)
{
    setText(droppedPath(path, m_folderField));
}

void PathDropEdit::dragEnterEvent(QDragEnterEvent *event)
{
    // URL drags must be accepted in enter and move alike; a drag refused while moving never
    // reaches dropEvent.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        QLineEdit::dragEnterEvent(event);
}

void PathDropEdit::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        QLineEdit::dragMoveEvent(event);
}

void PathDropEdit::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first URL is used, and only when it is a local file; anything else gets QLineEdit's
    // normal drop handling.
    if (urls.isEmpty() || !urls.first().isLocalFile()) {
        QLineEdit::dropEvent(event);
        return;
    }
    dropPath(urls.first().toLocalFile());
    event->acceptProposedAction();
}

namespace {
// A face as the font chooser lists it: its installed family's name in this locale ("IPA明朝"
// rather than the stored "IPAMincho"); a face nothing installed answers to stays as stored.
QString shownFace(const QString &face)
{
    const QString family = installedFamily(face);
    return family.isEmpty() ? face : family;
}

QPushButton *button(QWidget *parent, int id, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::number(id));
    // Auto-default is off so these helper buttons do not become the default on focus and take the
    // Enter key.
    b->setAutoDefault(false);
    return b;
}
} // namespace

COptionDlg::COptionDlg(OptionValues &values, const DialogContext &context)
    : ToolDialog(values, context.parent, context.viewSelection), m_v(values)
{
    setWindowTitle(QStringLiteral("オプション設定"));
    auto *top = new QVBoxLayout(this);

    auto *tabs = new QGroupBox(QStringLiteral("タブストップ（半角）"), this);
    auto *tabRow = new QHBoxLayout(tabs);
    m_tabs = new QButtonGroup(this);
    // Group ids 0..4 map to tab widths 4, 8, 12, 16 and 20 through 4 * i + 4; store() saves the
    // group id, not the width.
    const int tabIds[5] = {1011, 1020, 1021, 1022, 1023};
    for (int i = 0; i < 5; ++i) {
        auto *r = numberedRadio(tabs, tabIds[i], QStringLiteral("%1文字").arg(4 * i + 4));
        m_tabs->addButton(r, i);
        tabRow->addWidget(r);
    }
    tabRow->addStretch();
    top->addWidget(tabs);

    m_endLineStart = numberedCheck(this, 1053, QStringLiteral("起動時に末尾へスクロールする"));
    m_noConfirm = numberedCheck(this, 1029, QStringLiteral("終了時に変更の保存確認をしない"));
    m_autoCopy = numberedCheck(
        this, 1046, QStringLiteral("ダブルクリックしたときに自動的にコピーする（+Ctrl 切り取り）"));
    m_autoPaste =
        numberedCheck(this, 1097, QStringLiteral("右ダブルクリックしたときに自動的に貼り付ける"));
    m_unicodeMenu = numberedCheck(
        this, 1132, QStringLiteral("右クリックしたときに Unicode制御文字用メニューを出す"));
    m_hex0x = numberedCheck(
        this, 1045, QStringLiteral("数値演算で0xを16進数の先頭とみなす（xは通常乗算記号）"));
    m_caretXor = numberedCheck(
        this, 1058,
        QStringLiteral("数値演算で ^ を累乗でなくビット毎の排他的論理和の演算記号とみなす"));
    // Not in the original dialog: the line ends of the files this program creates.
    m_newFileCrLf = numberedCheck(
        this, 1190, QStringLiteral("新しいファイルの改行を CR LF にする（しないときは LF）"));
    for (QCheckBox *c : {m_endLineStart, m_noConfirm, m_autoCopy, m_autoPaste, m_unicodeMenu,
                         m_hex0x, m_caretXor, m_newFileCrLf})
        top->addWidget(c);

    auto *grid = new QGridLayout;
    const char *fontLabels[2] = {"文字形状確認用第１フォント", "文字形状確認用第２フォント"};
    for (int i = 0; i < 2; ++i) {
        m_font[i] = numberedEdit(this, 1143 + i);
        // Read-only, so a face changes only through load, the choose button or the reset button.
        m_font[i]->setReadOnly(true);
        m_heavy[i] = numberedCheck(this, 1145 + i, QStringLiteral("太字使用"));
        auto *choose = button(this, 1147 + i, QStringLiteral("選択"));
        auto *reset = button(this, 1149 + i, QStringLiteral(" ﾘｾｯﾄ"));
        grid->addWidget(new QLabel(QString::fromUtf8(fontLabels[i]), this), i, 0);
        grid->addWidget(m_font[i], i, 1);
        grid->addWidget(m_heavy[i], i, 2);
        grid->addWidget(choose, i, 3);
        grid->addWidget(reset, i, 4);
        connect(choose, &QPushButton::clicked, this, [this, i] { pickFont(i); });
        connect(reset, &QPushButton::clicked, this, [this, i] {
            // Row i asks defaultFace for face number i + 1; with no callback set, a
            // default-constructed LetterShapeDefault is used.
            const LetterShapeDefault d = defaultFace ? defaultFace(i + 1) : LetterShapeDefault{};
            m_font[i]->setText(shownFace(d.face));
            m_heavy[i]->setChecked(d.heavy);
        });
    }
    top->addLayout(grid);

    auto *editor = new QGridLayout;
    m_lineOption = numberedEdit(this, 1037);
    // true marks the folder field and false the editor field; each flag is handed to droppedPath
    // when something is dropped.
    m_folder = new PathDropEdit(true, this);
    m_folder->setObjectName(QStringLiteral("1038"));
    m_exe = new PathDropEdit(false, this);
    m_exe->setObjectName(QStringLiteral("1041"));
    auto *browseFolder = button(this, 1039, QStringLiteral("参照"));
    auto *browseExe = button(this, 1043, QStringLiteral("参照"));
    editor->addWidget(new QLabel(QStringLiteral("標準テキストエディタの行指定オプション"), this), 0,
                      0);
    editor->addWidget(m_lineOption, 0, 1);
    editor->addWidget(
        new QLabel(QStringLiteral("標準テキストエディタで開くファイルのデフォルトフォルダ"), this),
        1, 0, 1, 3);
    editor->addWidget(m_folder, 2, 0, 1, 2);
    editor->addWidget(browseFolder, 2, 2);
    editor->addWidget(
        new QLabel(QStringLiteral(
                       "テキストエディタのパス （標準テキストエディタを利用しない場合のみ指定）"),
                   this),
        3, 0, 1, 3);
    editor->addWidget(m_exe, 4, 0, 1, 2);
    editor->addWidget(browseExe, 4, 2);
    top->addLayout(editor);
    connect(browseFolder, &QPushButton::clicked, this, &COptionDlg::pickFolder);
    connect(browseExe, &QPushButton::clicked, this, &COptionDlg::pickEditor);

    auto *size = new QGroupBox(QStringLiteral("起動時ウィンドウサイズ（変更時のみ有効）"), this);
    auto *sizeRow = new QHBoxLayout(size);
    m_size = new QButtonGroup(this);
    m_size->addButton(numberedRadio(size, 1050, QStringLiteral("OS標準")), 0);
    m_size->addButton(numberedRadio(size, 1051, QStringLiteral("指定サイズ（現在のサイズに変更）")),
                      1);
    sizeRow->addWidget(m_size->button(0));
    sizeRow->addWidget(m_size->button(1));
    sizeRow->addStretch();
    top->addWidget(size);

    top->addLayout(buttonRow(this, ClosingButtons::OkCancel, {.autoDefault = false}).layout);

    connect(m_autoPaste, &QCheckBox::toggled, this,
            [this](bool on) { m_unicodeMenu->setEnabled(!on); });
    // A click on either size radio marks the size as changed, even on the one already checked, and
    // this dialog never clears the flag.
    connect(m_size, &QButtonGroup::idClicked, this, [this] { m_v.sizeChanged = true; });
}

void COptionDlg::load()
{
    // An out-of-range tabButton matches no button and leaves all five unchecked, which store()
    // then saves as -1.
    if (QAbstractButton *b = m_tabs->button(m_v.tabButton))
        b->setChecked(true);
    m_endLineStart->setChecked(m_v.endLineStart);
    m_noConfirm->setChecked(m_v.noConfirm);
    m_autoCopy->setChecked(m_v.autoCopy);
    m_autoPaste->setChecked(m_v.autoPaste);
    m_unicodeMenu->setChecked(m_v.unicodeMenu);
    m_unicodeMenu->setEnabled(!m_v.autoPaste);
    m_hex0x->setChecked(m_v.hex0x);
    m_caretXor->setChecked(m_v.caretXor);
    m_newFileCrLf->setChecked(m_v.newFileCrLf);
    m_font[0]->setText(shownFace(m_v.font1));
    m_font[1]->setText(shownFace(m_v.font2));
    m_heavy[0]->setChecked(m_v.heavy1);
    m_heavy[1]->setChecked(m_v.heavy2);
    m_lineOption->setText(m_v.lineOption);
    m_folder->setText(m_v.editFolder);
    m_exe->setText(m_v.editExe);
    // Any sizeChoice other than 1 shows as the first radio.
    m_size->button(m_v.sizeChoice == 1 ? 1 : 0)->setChecked(true);
}

bool COptionDlg::store()
{
    m_v.tabButton = m_tabs->checkedId(); // -1 when none is chosen
    m_v.endLineStart = m_endLineStart->isChecked();
    m_v.noConfirm = m_noConfirm->isChecked();
    m_v.autoCopy = m_autoCopy->isChecked();
    m_v.autoPaste = m_autoPaste->isChecked();
    m_v.unicodeMenu = m_unicodeMenu->isChecked();
    m_v.hex0x = m_hex0x->isChecked();
    m_v.caretXor = m_caretXor->isChecked();
    m_v.newFileCrLf = m_newFileCrLf->isChecked();
    // A face shown under its local name is kept as it was stored.
    if (m_font[0]->text() != shownFace(m_v.font1))
        m_v.font1 = m_font[0]->text();
    if (m_font[1]->text() != shownFace(m_v.font2))
        m_v.font2 = m_font[1]->text();
    m_v.heavy1 = m_heavy[0]->isChecked();
    m_v.heavy2 = m_heavy[1]->isChecked();
    m_v.lineOption = m_lineOption->text();
    m_v.editFolder = m_folder->text();
    m_v.editExe = m_exe->text();
    // A missing selection stores 0, like the first radio.
    m_v.sizeChoice = m_size->checkedId() == 1 ? 1 : 0;
    return true;
}

void COptionDlg::pickFont(int which)
{
    if (!chooseFont)
        return;
    const QString caption = which == 0 ? QStringLiteral("文字形状確認用第１フォントの選択")
                                       : QStringLiteral("文字形状確認用第２フォントの選択");
    // The chooser starts from the field's text and bold state; an empty result leaves the field as
    // it is.
    if (const auto face =
            chooseFont(this, caption, m_font[which]->text(), m_heavy[which]->isChecked()))
        m_font[which]->setText(*face);
}

void COptionDlg::pickFolder()
{
    const QString folder = CFolderDialog::pick(
        this, QStringLiteral("標準テキストエディタで開くファイルのデフォルトフォルダ"),
        m_folder->text().trimmed());
    // An empty result leaves the field as it is.
    if (!folder.isEmpty())
        m_folder->setText(folder);
}

namespace {

// Folders and the files the user may run. (The file model's own QDir::Executable filter lists
// nothing in a folder like /usr/bin on Qt 6.4.)
class ProgramFilter : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const auto *files = static_cast<const QFileSystemModel *>(sourceModel());
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        // Folders pass so the user can walk into them; files pass only when QFileInfo reports them
        // executable.
        return info.isDir() || info.isExecutable();
    }
};

} // namespace

// The caller owns the returned dialog, and the proxy model, parented to it, is destroyed with it.
std::unique_ptr<QFileDialog> editorPicker(QWidget *parent, const QString &start)
{
    auto picker =
        std::make_unique<QFileDialog>(parent, QStringLiteral("テキストエディタのパス"), start);
    // Qt uses a proxy model only in its own dialog, so the native one is turned off.
    picker->setOption(QFileDialog::DontUseNativeDialog);
    picker->setFileMode(QFileDialog::ExistingFile);
    // Programs, and the folders to walk through (QDir::Dirs: AllDirs alone only exempts folders
    // from the name filter, it does not list them).
    picker->setFilter(QDir::Dirs | QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    picker->setProxyModel(new ProgramFilter(picker.get()));
    // The * pattern lets every name through, leaving the proxy to decide.
    picker->setNameFilter(QStringLiteral("実行ファイル (*)"));
    return picker;
}

void COptionDlg::pickEditor()
{
    // The start location comes from editorPickerStart, given the current editor path and this
    // program's own path.
    const auto picker = editorPicker(
        this, editorPickerStart(m_exe->text(), QCoreApplication::applicationFilePath()));
    // Only an accepted dialog with a selection replaces the path.
    if (picker->exec() == QDialog::Accepted && !picker->selectedFiles().isEmpty())
        m_exe->setText(picker->selectedFiles().first());
}

void registerOptionDialog(DialogRegistry &registry)
{
    // The callbacks are set in this hook, after the constructor has run, so the constructor must
    // not call them.
    registry.add<OptionValues, COptionDlg>([](COptionDlg &d) {
        d.chooseFont = vorlane::chooseFont;
        d.defaultFace = installedLetterShapeDefault;
    });
}

} // namespace vorlane
