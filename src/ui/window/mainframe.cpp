/*
 * Builds and runs the notepad's main window. The GridEdit is the central widget, and a GridSurface
 * over it, the dialog host, the timer host and a FrameWindowPort are handed to a CVorlaneView as
 * its ports. Every menu item, shortcut and palette button goes through dispatch, which tells the
 * recipe recorder, runs the command in the view and refreshes the check state. Text, selection and
 * input signals are folded into one queued updateStatus, which fills the line pane and the
 * counting pane. The document steps (startUp, newNote, openFile, save, reread, closing) each end
 * by refreshing the caption and the file watch and by telling the recovery controller, when there
 * is one.
 */
#include "mainframe.h"

#include "ui/grid/gridedit.h"
#include "ui/grid/gridsurface.h"

#include "framewindowport.h"

#include "compose/allcommands.h"
#include "core/columns.h"
#include "core/commandids.h"
#include "core/menutree.h"
#include "core/settingsstore.h"
#include "core/viewsettings.h"
#include "core/vorlaneview.h"
#include "desk/alarm.h"
#include "display/caretposition.h"
#include "display/statusbarsettings.h"
#include "display/statustext.h"
#include "displaywindow.h"
#include "document/documentsave.h"
#include "document/framecommands.h"
#include "document/startup.h"
#include "document/textfile.h"
#include "filechangewatch.h"
#include "fontmeasurer.h"
#include "menustyle.h"
#include "printing.h"
#include "qtports.h"
#include "reciperecorder.h"
#include "recoverycontroller.h"
#include "rereadmenu.h"
#include "toolpalette.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/installedfonts.h"
#include "ui/dialogs/filepickers.h"
#include "ui/dialogs/filesearchingdlg.h"
#include "ui/dialogs/guidialoghost.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>

namespace vorlane {

namespace {

// The counting pane is as wide as this text.
const QString kIndicatorTemplate =
    QStringLiteral("選択範囲 文字数 99,999 (99,999.5) (ｺｰﾄﾞ FFFFF(FFFF)FFFFF)");

// The status bar: a right click opens its settings dialog.
class CClickStatusBar : public QStatusBar
{
public:
    explicit CClickStatusBar(CMainFrame &frame) : QStatusBar(&frame), m_frame(frame) {}

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        // The base handler still runs after the dialog.
        if (e->button() == Qt::RightButton)
            m_frame.runStatusBarDialog();
        QStatusBar::mousePressEvent(e);
    }

private:
    CMainFrame &m_frame;
};

// The key as the table writes it: Shift+Tab, not Backtab; the keypad's Enter as Return.
QKeyCombination combinationOf(const QKeyEvent *key)
{
    // The table writes Shift+Tab, which arrives as Backtab with Shift held; mapped to Tab it keeps
    // Shift and matches. The keypad's Enter comes as Enter with the keypad modifier, and with both
    // normalised it matches Return.
    int k = key->key();
    if (k == Qt::Key_Backtab)
        k = Qt::Key_Tab;
    if (k == Qt::Key_Enter)
        k = Qt::Key_Return;
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    return QKeyCombination(mods, Qt::Key(k));
}

} // namespace

// Order matters here: the measurer comes from the edit, the window port must exist before the view
// that receives it, and the view must exist before the edit is attached to it and the display
// window is made.
CMainFrame::CMainFrame(SettingsStore &store, Clipboard &clipboard, DocumentIo io, QWidget *parent)
    : QMainWindow(parent), m_store(store), m_clipboard(clipboard), m_io(std::move(io))
{
    setObjectName(QStringLiteral("CMainFrame"));
    const QFont font = viewFont();
    m_edit = new GridEdit(font, this);
    // The view's measurer: the column tools and the status bar measure as the view draws.
    m_measurer = &m_edit->measurer();
    m_edit->setObjectName(QStringLiteral("view"));
    m_surface = std::make_unique<GridSurface>(m_edit);
    m_dialogs = std::make_unique<GuiDialogHost>(this);
    // The dialogs read the view's selection as the surface text between its start and end.
    m_dialogs->setViewSelection([this] {
        const Selection sel = m_surface->selection();
        return m_surface->text().mid(sel.start, sel.end - sel.start);
    });
    // Each timer tick goes to the view by id, then queues one status refresh.
    m_timers = new QtTimerHost(
        [this](int id) {
            m_view->onTimer(id);
            scheduleStatusUpdate();
        },
        this);
    m_window = new FrameWindowPort(*this);
    m_view = std::make_unique<CVorlaneView>(CVorlaneView::Ports{*m_surface, store, *m_measurer,
                                                                clipboard, *m_dialogs, *m_timers,
                                                                m_window, this},
                                            installedLetterShapeDefault);
    m_edit->attach(*this, *m_view);
    setUpView(*m_view);
    registerFrameCommands(m_view->handlers());
    m_view->addObserver(this);
    // Only the file hooks the DocumentIo left empty are filled.
    fillFileHooks();
    m_doc.readSettings(store);
    setCentralWidget(m_edit);
    applyViewSettings();
    m_display = std::make_unique<DisplayWindow>(*m_edit, *m_surface, *m_view);

    const int w = readIntSetting(store, "wndWidth");
    const int h = readIntSetting(store, "wndHeight");
    // The stored size is used only when both values are positive; anything else gives 800×600
    // here. showWindow then maximizes when both are negative.
    if (w > 0 && h > 0)
        resize(w, h);
    else
        resize(800, 600);

    auto *bar = new CClickStatusBar(*this);
    setStatusBar(bar);
    m_linePane = new QLabel(bar);
    m_linePane->setObjectName(QStringLiteral("pane0"));
    m_indicatorPane = new QLabel(bar);
    m_indicatorPane->setObjectName(QStringLiteral("ID_INDICATOR_SELECTION"));
    // The width of the template text plus 8 pixels, fixed, so the pane does not resize as the
    // counts change.
    m_indicatorPane->setFixedWidth(
        m_indicatorPane->fontMetrics().horizontalAdvance(kIndicatorTemplate) + 8);
    bar->addWidget(m_linePane, 1);
    bar->addPermanentWidget(m_indicatorPane);
    // A notice too long for the room beside the counting pane gets the whole bar while it shows.
    connect(bar, &QStatusBar::messageChanged, this, [this, bar](const QString &message) {
        // Room is the bar width less the counting pane and three font heights. For an 800-pixel
        // bar, a 400-pixel pane and 16-pixel lines it is 352, and a wider message hides the pane
        // until the message clears.
        const int room = bar->width() - m_indicatorPane->width() - 3 * bar->fontMetrics().height();
        m_indicatorPane->setVisible(message.isEmpty()
                                    || bar->fontMetrics().horizontalAdvance(message) <= room);
    });

    buildMenus();
    // While a recipe is recorded, the status bar says so and the menu item ends the recording.
    m_recipes = new RecipeRecorder(*m_view, *m_dialogs, this);
    auto *recordingPane = new QLabel(QStringLiteral("● 記録中"), bar);
    recordingPane->setObjectName(QStringLiteral("recordingPane"));
    recordingPane->hide();
    bar->addPermanentWidget(recordingPane);
    connect(m_recipes, &RecipeRecorder::recordingChanged, this,
            [this, recordingPane](bool recording) {
                recordingPane->setVisible(recording);
                // The item text flips between the two labels, both keeping F9.
                action(ID_RECIPE_RECORD)
                    ->setText(recording ? QStringLiteral("記録終了\tF9")
                                        : QStringLiteral("記録開始\tF9"));
            });
    m_reread = new RereadMenu(popup(0), action(ID_FILE_SAVE_AS), bar,
                              [this](TextEncoding e) { reread(e); });
    // These three signals are merged into one queued refresh. A composition change refreshes at
    // once.
    connect(m_edit, &GridEdit::selectionChanged, this, &CMainFrame::scheduleStatusUpdate);
    connect(m_edit, &GridEdit::textChanged, this, &CMainFrame::scheduleStatusUpdate);
    connect(m_edit, &GridEdit::inputHandled, this, &CMainFrame::scheduleStatusUpdate);
    connect(m_edit, &GridEdit::compositionChanged, this, &CMainFrame::updateStatus);
    connect(m_edit, &GridEdit::contextMenuWanted, this,
            [this](const QPoint &at) { m_contextMenu->exec(at); });
    connect(m_edit, &GridEdit::filesDropped, this, &CMainFrame::dropFiles);
    showCaption();
    // The watch starts only now that the frame is fully built.
    m_window->watchInput();
    // The watch is given a check on the document and a notice that shows for ten seconds.
    m_fileWatch = new FileChangeWatch(
        this, [this] { return m_doc.changedOnDisk(); },
        [this] { statusBar()->showMessage(changedOnDiskNotice(), 10000); });
}

void CMainFrame::watchFile()
{
    // Called after each load, save or reread, so the watch follows the document's current path.
    m_fileWatch->watch(m_doc.path);
}

CMainFrame::~CMainFrame()
{
    // The recovery controller goes first: its restore callback uses the surface and the view.
    m_recovery.reset();
    // The view talks to the surface until it goes.
    m_view.reset();
}

void CMainFrame::fillFileHooks()
{
    // One folder-search runner is shared by both hooks.
    const FolderSearchRunner search = dialogFolderSearch(this, *m_measurer);
    if (!m_io.folderListing) {
        m_io.folderListing = [this, search](const QString &folder) {
            return folderListingText(folder, m_fileTools, *m_dialogs, search,
                                     listingGuideColumn(m_view->settings()));
        };
    }
    if (!m_io.fileInfoText) {
        m_io.fileInfoText = [this, search](const QStringList &files) {
            return FileInfoText(files, m_fileTools, *m_dialogs, search,
                                listingGuideColumn(m_view->settings()));
        };
    }
}

QString CMainFrame::fileInfoText(const QStringList &files)
{
    // Without a hook the text is empty, and dropFiles then inserts nothing.
    return m_io.fileInfoText ? m_io.fileInfoText(files) : QString();
}

void CMainFrame::dropFiles(const QStringList &paths)
{
    const QString text = fileInfoText(paths);
    if (text.isEmpty())
        return;
    const Selection sel = m_surface->selection();
    // With no selection, the text goes at the position dropInsertPosition picks from the caret.
    // With a selection, the selection is replaced.
    if (sel.start == sel.end) {
        const int at = dropInsertPosition(m_surface->text(), sel.caret());
        m_surface->setSelection(at, at);
    }
    m_surface->replaceSelection(text);
    m_surface->scrollCaret();
    scheduleStatusUpdate();
}

void CMainFrame::applyViewSettings()
{
    const ViewSettings &s = m_view->settings();
    m_edit->setTabStop(s.tabStop);
    m_edit->setWrapping(s.wordWrap);
}

void CMainFrame::buildMenus()
{
    // One action per table entry. Its data holds the command id, and dispatch and the menu
    // refreshes read it back.
    for (const CommandInfo &c : commandTable()) {
        auto *a = new QAction(this);
        QString text = c.inMenu() ? c.itemText() : QString::fromLatin1(c.name);
        if (c.id == ID_CALCULATE_LINE)
            text = fixedCalculateLineText(text);
        a->setText(text);
        a->setStatusTip(c.promptText());
        a->setData(c.id);
        a->setObjectName(QString::fromLatin1(c.name));
        QList<QKeySequence> keys;
        for (const QString &k : c.keyList()) {
            // Entries written as Char+ are left out of the shortcuts.
            if (!k.startsWith(QLatin1String("Char+")))
                keys << QKeySequence(k, QKeySequence::PortableText);
        }
        a->setShortcuts(keys);
        for (const QKeySequence &k : keys) {
            // Only single-chord sequences serve as accelerator lookups, and the first action to
            // claim a chord keeps it.
            if (k.count() == 1 && !m_keyActions.contains(k[0]))
                m_keyActions.insert(k[0], a);
        }
        a->setShortcutContext(Qt::WindowShortcut);
        a->setCheckable(c.check != CheckRule::None);
        // Every trigger goes through dispatch, so the recorder and the check state follow.
        connect(a, &QAction::triggered, this, [this, id = c.id] { dispatch(id); });
        addAction(a);
        m_actions.insert(c.id, a);
    }

    // Each menu, submenus included, refreshes its items' enabled and checked state just before it
    // shows; Submenu and Popup nodes are both filled recursively.
    std::function<void(QMenu *, const MenuNode &)> fill = [&](QMenu *menu, const MenuNode &node) {
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { updateMenuActions(menu); });
        for (const MenuNode &n : node.children) {
            switch (n.kind) {
            case MenuNode::Item:
                menu->addAction(m_actions.value(n.command->id));
                break;
            case MenuNode::Separator:
                menu->addSeparator();
                break;
            case MenuNode::Submenu:
            case MenuNode::Popup:
                fill(menu->addMenu(n.title), n);
                break;
            }
        }
    };
    const std::vector<MenuNode> tree = buildMainMenu();
    for (const MenuNode &popup : tree) {
        QMenu *m = menuBar()->addMenu(popup.title);
        m_popups << m;
        fill(m, popup);
    }
    // The context menu repeats the edit popup, with the same commands.
    m_contextMenu = new QMenu(QStringLiteral("編集"), this);
    if (const MenuNode *edit = editPopup(tree))
        fill(m_contextMenu, *edit);
    // Menus keep room after their key texts.
    auto *menuStyle = new MenuStyle;
    // A widget does not take ownership of a style, so the frame owns it. It is applied after the
    // context menu exists so that menu gets it too.
    menuStyle->setParent(this);
    for (QMenu *menu : findChildren<QMenu *>())
        menu->setStyle(menuStyle);
}

QMenu *CMainFrame::popup(int index) const
{
    // Null for an index past the last popup.
    return m_popups.value(index);
}

void CMainFrame::updateAction(QAction *a) const
{
    const int id = a->data().toInt();
    a->setEnabled(m_view->canRun(id));
    if (a->isCheckable())
        a->setChecked(m_view->isChecked(id));
}

void CMainFrame::updateMenuActions(QMenu *menu) const
{
    for (QAction *a : menu->actions()) {
        // Separators and submenu entries carry no command id.
        if (!a->isSeparator() && !a->menu())
            updateAction(a);
    }
}

bool CMainFrame::isAccelerator(const QKeyEvent *key) const
{
    return m_keyActions.contains(combinationOf(key));
}

bool CMainFrame::prepareAccelerator(const QKeyEvent *key)
{
    // The action's enabled state is refreshed before the shortcut decides, so a disabled command's
    // key does nothing.
    QAction *a = m_keyActions.value(combinationOf(key));
    if (a)
        updateAction(a);
    return a != nullptr;
}

bool CMainFrame::dispatch(int id)
{
    // The recorder is null until the constructor makes it, after the menus.
    if (m_recipes)
        m_recipes->beforeCommand(id);
    const bool ran = m_view->execute(id);
    if (m_recipes)
        m_recipes->afterCommand(id, ran);
    if (QAction *a = m_actions.value(id); a && a->isCheckable())
        a->setChecked(m_view->isChecked(id));
    scheduleStatusUpdate();
    return ran;
}

void CMainFrame::recipeCommand(int id)
{
    m_recipes->command(id);
}

QPrinter &CMainFrame::printer()
{
    if (!m_printer)
        m_printer = newNotePrinter();
    return *m_printer;
}

void CMainFrame::print()
{
    printNote(this, printer(), m_edit, m_doc.title());
}

void CMainFrame::printPreview()
{
    previewNote(this, printer(), m_edit, m_doc.title());
}

void CMainFrame::printSetup()
{
    pageSetup(this, printer());
}

void CMainFrame::exitApp()
{
    close();
}

void CMainFrame::exitNow()
{
    // Clearing the flag keeps closeEvent from offering to save; the armed-alarm question can still
    // stop the close. The close is queued so it runs after the current command returns.
    m_doc.modified = false;
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void CMainFrame::toggleStatusBar()
{
    m_statusBarShown = !m_statusBarShown;
    statusBar()->setVisible(m_statusBarShown);
}

void CMainFrame::about()
{
    showAboutDialog(this);
}

void CMainFrame::showToolPalette()
{
    // Made once, on first use, with callbacks for whether a command can run, running it through
    // dispatch and looking up its menu text.
    if (!m_palette) {
        m_palette = new ToolPalette(m_edit, m_store,
                                    {[this](int id) { return m_view->canRun(id); },
                                     [this](int id) { return dispatch(id); },
                                     [this](int id) {
                                         const QAction *a = m_actions.value(id);
                                         return a ? a->text() : QString();
                                     }},
                                    ID_TOOL_PALETTE);
    }
    m_palette->open();
}

void CMainFrame::showCaption()
{
    // "[*]" is where the toolkit shows the modified flag: a '*' while changes are unsaved.
    setWindowTitle(windowCaption(m_doc.title() + QStringLiteral("[*]")));
    setWindowModified(m_doc.modified);
    // Dialogs later start in the folder of the last named file.
    if (!m_doc.path.isEmpty())
        m_lastFolder = QFileInfo(m_doc.path).absolutePath();
}

QString CMainFrame::dialogFolder() const
{
    return fileDialogFolder(m_doc.path, m_lastFolder, QDir::homePath());
}

void CMainFrame::onTextChanged()
{
    m_doc.modified = true;
    // The window flag is set only when it is not already set.
    if (!isWindowModified())
        setWindowModified(true);
    if (m_recovery)
        m_recovery->noteChanged();
    if (m_recipes)
        m_recipes->textChanged();
    // On a non-empty text, each command that enabledAfterChange allows and the view has a handler
    // for is enabled at once, without waiting for a menu to open.
    if (m_surface->length() > 0) {
        const bool guide = m_view->settings().showLine;
        for (const CommandInfo &c : commandTable()) {
            if (enabledAfterChange(c, guide) && m_view->hasHandler(c.id))
                m_actions.value(c.id)->setEnabled(true);
        }
    }
    scheduleStatusUpdate();
}

bool CMainFrame::startUp(const QStringList &arguments, QString *error)
{
    const StartupResult r = fillNote(planStartup(arguments), *m_view, m_doc, m_io);
    if (!r.ok) {
        if (error)
            *error = r.error;
        return false;
    }
    m_scrollPending = r.scrollPending;
    showCaption();
    watchFile();
    // One pass over every action once the first note is in.
    for (QAction *a : m_actions)
        updateAction(a);
    updateStatus();
    noteGuessedEncoding();
    return true;
}

void CMainFrame::noteGuessedEncoding()
{
    // Each notice stays ten seconds.
    if (m_doc.guessedUtf16)
        statusBar()->showMessage(guessedUtf16Notice(), 10000);
    if (m_reread)
        m_reread->noteLoad(!m_doc.path.isEmpty(), m_doc.reader, m_doc.suggestedEncoding);
}

void CMainFrame::reread(TextEncoding encoding)
{
    // Only a note with a file can be reread, and only after the document confirms the encoding.
    if (m_doc.path.isEmpty() || !m_doc.confirmReread(encoding, *m_dialogs))
        return;
    QString error;
    if (m_doc.Reread(encoding, *m_view, m_io, &error) != LoadResult::Status::Loaded) {
        m_dialogs->message(error);
        return;
    }
    showCaption();
    statusBar()->clearMessage();
    watchFile();
    noteGuessedEncoding();
    if (m_recovery)
        m_recovery->noteSettled();
    updateStatus();
}

void CMainFrame::showWindow()
{
    // Stored sizes of -1 and -1 maximize the window; 0 and 0 show it normally at the 800×600 set
    // by the constructor.
    if (readIntSetting(m_store, "wndWidth") < 0 && readIntSetting(m_store, "wndHeight") < 0)
        showMaximized();
    else
        show();
    // A message given before the window showed could not hide the panes yet (they were not
    // visible); given again, it does (the same text again alone would change nothing).
    const QString pending = statusBar()->currentMessage();
    if (!pending.isEmpty()) {
        statusBar()->clearMessage();
        statusBar()->showMessage(pending, 10000);
    }
    // Queued until the window has shown, and run through dispatch like any other command.
    QTimer::singleShot(0, this, [this] { dispatch(ID_STARTUP_SCROLL); });
}

void CMainFrame::startupScroll()
{
    // Runs once per load that asked for it.
    if (!m_scrollPending)
        return;
    m_scrollPending = false;
    QScrollBar *bar = m_edit->verticalScrollBar();
    // Scrolling by the bar's maximum takes the view to the end of the text.
    m_surface->scrollLines(bar->maximum());
    m_view->RefreshVisible();
}

void CMainFrame::newNote()
{
    // Unsaved changes are offered for saving first; a cancel keeps the current note.
    if (!m_doc.SaveModified(*m_dialogs, [this] { return save(false); }))
        return;
    // A new note starts as the program does without an argument: from the clipboard.
    m_scrollPending = fillNote(StartupPlan{}, *m_view, m_doc, m_io).scrollPending;
    showCaption();
    watchFile();
    noteGuessedEncoding();
    if (m_recovery)
        m_recovery->noteSettled();
    // The window is already shown here, so the scroll runs now and is not queued.
    startupScroll();
}

void CMainFrame::openFile()
{
    if (!m_doc.SaveModified(*m_dialogs, [this] { return save(false); }))
        return;
    const QString path = QFileDialog::getOpenFileName(this, QString(), dialogFolder(),
                                                      DocumentStrings::openFilter());
    if (path.isEmpty())
        return;
    const StartupResult r = fillNote({StartupPlan::File, path}, *m_view, m_doc, m_io);
    // A failed open is reported, but the caption, the watch and the notices are refreshed all the
    // same.
    if (!r.ok)
        m_dialogs->message(r.error);
    showCaption();
    watchFile();
    noteGuessedEncoding();
    if (m_recovery)
        m_recovery->noteSettled();
}

bool CMainFrame::save(bool askName)
{
    QString path = m_doc.path;
    // The name is asked for when forced or when the note has no file yet.
    if (askName || path.isEmpty()) {
        SaveAsDialog dialog(this, proposedSaveName(m_doc.title()), m_doc.bom, dialogFolder());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        const SaveAsChoice choice = dialog.choice();
        if (choice.path.isEmpty())
            return false;
        m_doc.applySaveAsFilter(m_store, choice.filterIndex);
        path = choice.path;
    }
    if (!m_doc.confirmOverwrite(path, *m_dialogs))
        return false;
    const QString text = m_surface->text();
    // The document save receives a function that turns a character offset in the saved text into
    // caret-position text.
    const QString failure = m_doc.OnSaveDocument(path, text, m_io, [this, &text](qsizetype at) {
        return caretPositionText(text, int(at), m_view->settings(), *m_measurer);
    });
    if (!failure.isEmpty()) {
        m_dialogs->warning(failure);
        return false;
    }
    showCaption();
    watchFile();
    if (m_reread) // the note may have got its file just now
        m_reread->noteLoad(true, m_doc.reader, std::nullopt);
    if (m_recovery)
        m_recovery->noteSettled();
    return true;
}

void CMainFrame::shrinkWindow()
{
    const QString text = m_surface->text();
    if (text.isEmpty())
        return;
    const int w = m_measurer->referenceWidth();
    const int h = m_measurer->lineHeight();
    // Lines are split at CRLF, and each line's width is rounded up to whole reference widths with
    // at least 26 columns. With 8-pixel columns, a 100-pixel line counts (100+7)/8 = 13.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    int cols = 26;
    const ColumnMeasure columns(*m_measurer, m_view->settings().tabStop);
    for (const QString &line : lines)
        cols = std::max(cols, (columns.MeasureTextWidth(line) + w - 1) / w);
    const int s = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const bool wrap = m_view->settings().wordWrap;
    const int needW = w * cols + s;
    // The horizontal scroll bar's height is added only when lines are not wrapped.
    const int needH = h * int(lines.size()) + 1 + (wrap ? 0 : s);
    const int viewW = m_edit->width();
    const int viewH = m_edit->height();
    // The window only shrinks: if the view is already smaller than the text needs, nothing
    // changes.
    if (viewW < needW || viewH < needH)
        return;
    const int extra = m_view->settings().showLineNumber ? 59 : 9;
    // Negative coordinates are pulled back to 0 before resizing.
    const QPoint at(std::max(0, x()), std::max(0, y()));
    move(at);
    resize(needW + (width() - viewW) + extra, needH + (height() - viewH) + 7);
}

void CMainFrame::toggleAlwaysOnTop()
{
    m_alwaysOnTop = !m_alwaysOnTop;
    const bool visible = isVisible();
    // Changing a window flag hides a visible window, so it is shown and raised again.
    setWindowFlag(Qt::WindowStaysOnTopHint, m_alwaysOnTop);
    if (visible) {
        show();
        raise();
    }
}

void CMainFrame::scheduleStatusUpdate()
{
    // Any number of calls before the event loop runs again yield one updateStatus.
    if (m_statusPending)
        return;
    m_statusPending = true;
    QTimer::singleShot(0, this, [this] {
        m_statusPending = false;
        updateStatus();
    });
}

bool CMainFrame::statusBarImeOpen() const
{
    // Qt tells whether an input panel is shown and, through the edit, whether a composition is
    // open; not whether a desktop input method is switched on.
    return QGuiApplication::inputMethod()->isVisible() || m_edit->isComposing();
}

void CMainFrame::updateStatus()
{
    if (isWindowModified() != m_doc.modified) // saved, loaded, or let go
        setWindowModified(m_doc.modified);
    QStatusBar *bar = statusBar();
    const bool ime = statusBarImeOpen();
    // The bar is tinted while an input method is open. Its autoFillBackground setting records the
    // current state, so the palette is touched only on a change.
    if (bar->autoFillBackground() != ime) {
        QPalette p = bar->palette();
        p.setColor(QPalette::Window,
                   ime ? QColor(0xF0, 0xB0, 0xB0) : palette().color(QPalette::Window));
        bar->setPalette(p);
        bar->setAutoFillBackground(ime);
    }
    const int code = m_view->statusMessageCode();
    // A nonzero code from the view puts its message in the counting pane instead of the counts,
    // and the line pane is left as it was. A null message leaves the pane unchanged.
    if (code != 0) {
        const QString message = statusMessageText(code);
        if (!message.isNull())
            m_indicatorPane->setText(message);
        return;
    }
    const QString text = m_surface->text();
    const Selection sel = m_surface->selection();
    const ViewSettings &s = m_view->settings();
    // A column unit of 1 or 2 is kept; any other value counts as 0.
    const int unit = (s.columnCharacter == 1 || s.columnCharacter == 2) ? s.columnCharacter : 0;
    const FontMeasurer &m = *m_measurer;
    // The caret's line as the view measured it: a prefix of a long line costs a lookup.
    const GridEdit &edit = *m_edit;
    auto prefixWidth = [&text, &edit](QStringView l) {
        // The view passed in must point into text, because its offset is found by pointer
        // subtraction.
        const int from = int(l.data() - text.constData());
        return edit.lineX(from + int(l.size())) - edit.lineX(from);
    };
    m_linePane->setText(
        lineColumnText(text, sel.caret(), unit, s.columnBaseZero, prefixWidth, m.referenceWidth()));
    m_indicatorPane->setText(indicatorText(
        text, sel.start, sel.end, m_counting, [&m](QStringView r) { return m.width(r); },
        &m_edit->unitCounts()));
}

void CMainFrame::runStatusBarDialog()
{
    QInputMethod *im = QGuiApplication::inputMethod();
    const bool imeWasOpen = statusBarImeOpen();
    // An open input method is hidden during the dialog and shown again after it.
    if (imeWasOpen)
        im->hide();
    runStatusBarSettings(*m_view, m_counting);
    if (imeWasOpen)
        im->show();
    updateStatus();
}

void CMainFrame::closeEvent(QCloseEvent *event)
{
    // A close while an alarm is armed asks first; a no keeps the window open.
    if (alarmState(*m_view).armed
        && !m_dialogs->ask(QStringLiteral("アラーム待ち状態ですが、終了しますか？"))) {
        event->ignore();
        return;
    }
    if (!m_doc.SaveModified(*m_dialogs, [this] { return save(false); })) {
        event->ignore();
        return;
    }
    // Saved, or the changes were let go: either way the user chose, and the copy goes.
    if (m_recovery)
        m_recovery->noteClosed();
    event->accept();
}

void CMainFrame::startRecovery(const QString &folder)
{
    RecoveryController::Note note;
    note.modified = [this] { return m_doc.modified; };
    note.text = [this] { return m_surface->text(); };
    note.path = [this] { return m_doc.path; };
    // A restored note replaces the text with no undo history and the caret at the start, takes the
    // stored path and counts as modified, so it still has to be saved.
    note.restore = [this](const RecoveryNote &n) {
        if (!m_surface->load(n.text))
            return false;
        m_surface->forgetUndo();
        m_surface->setSelection(0, 0);
        m_doc.path = n.path;
        m_doc.modified = true;
        m_view->RecheckWholeText();
        showCaption();
        scheduleStatusUpdate();
        return true;
    };
    note.report = [this](const QString &message) { statusBar()->showMessage(message, 10000); };
    note.warn = [this](const QString &message) { m_dialogs->warning(message); };
    // An empty folder means the store's default folder.
    m_recovery = std::make_unique<RecoveryController>(
        std::move(note), folder.isEmpty() ? RecoveryStore::defaultFolder() : folder);
}

void CMainFrame::offerRecovery()
{
    // Nothing is offered when recovery was never started.
    if (m_recovery)
        m_recovery->offerLeftNotes(this);
}

} // namespace vorlane
