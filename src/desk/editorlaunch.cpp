/*
 * Opens the file named by the selection in an external editor. launchEditor takes the program from
 * the settings. Without one, it asks systemEditorLookup, which runs systemTextEditor once per run;
 * that reads the text/plain default from the mimeapps.list files, then desktop entries, then
 * xdg-mime. editorTarget turns the selection into a file and an optional line. editorArguments
 * turns those and the line option into arguments that follow any arguments from the desktop entry.
 * The process is started detached, with no shell.
 */
#include "editorlaunch.h"

#include "core/commandids.h"
#include "core/dialoghost.h"
#include "core/vorlaneview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <optional>

namespace vorlane {

bool isExistingFile(const QString &path)
{
    // A trailing separator is refused before the file system is asked, so a folder written as
    // "dir/" never counts as a file.
    if (path.isEmpty() || path.endsWith(u'/') || path.endsWith(u'\\'))
        return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

EditorTarget editorTarget(const QString &selection, const QString &folder)
{
    QString t = selection.trimmed();
    // One trailing colon is dropped, so "name:" names the file.
    if (t.endsWith(u':'))
        t.chop(1);
    // Text that spans lines or holds tabs is not a file name. The empty target makes the editor
    // start without a file.
    if (t.isEmpty() || t.contains(u'\r') || t.contains(u'\n') || t.contains(u'\t'))
        return {};
    if (!folder.isEmpty() && QFileInfo(t).isRelative())
        t = folder + u'/' + t;
    // The whole text is tried as a path first, so a file whose name really ends in ")" wins over
    // the line form.
    if (isExistingFile(t))
        return {t, {}};
    if (!t.endsWith(u')'))
        return {};
    const qsizetype o = t.lastIndexOf(u'(');
    // o must leave room for at least one digit and the ")". For "a(7)", the size is 4 and o = 1,
    // which passes 1 <= 4 - 3.
    if (o < 1 || o > t.size() - 3)
        return {};
    const qsizetype close = t.size() - 1;
    qsizetype i = o + 1;
    while (i < close && t[i] >= u'0' && t[i] <= u'9')
        ++i;
    if (i == o + 1 || (i < close && t[i] != u','))
        return {};
    const QString line = t.mid(o + 1, i - o - 1);
    QString file = t.left(o);
    // Blanks before "(" are cut, so "main.cpp (40)" names main.cpp.
    while (!file.isEmpty() && file.back().isSpace())
        file.chop(1);
    if (!isExistingFile(file))
        return {};
    return {file, line};
}

namespace {

QString fileArgument(const QString &file)
{
    // A relative name that begins like an option ("-n", "+!cmd") would be read as one.
    if (file.startsWith(u'-') || file.startsWith(u'+'))
        return QStringLiteral("./") + file;
    return file;
}

} // namespace

QStringList editorArguments(const EditorTarget &target, const QString &lineOption)
{
    // An empty file means editorTarget found nothing, so the editor gets no file argument at all.
    if (target.file.isEmpty())
        return {};
    const QString file = fileArgument(target.file);
    if (target.line.isEmpty() || lineOption.isEmpty())
        return {file};
    static const QStringList separators{"/", ":", ",", ";", "*", "?", "<", ">", "|"};
    QString piece = lineOption + target.line;
    // With "(" the piece becomes "(120)".
    if (lineOption.endsWith(u'('))
        piece += u')';
    if (separators.contains(lineOption))
        return {file + piece};
    QStringList args{file};
    args += piece.split(u' ', Qt::SkipEmptyParts);
    return args;
}

namespace {

QStringList xdgDirs(const char *homeVar, const QString &homeDefault, const char *dirsVar,
                    const QString &dirsDefault)
{
    // Each variable falls back to its default only when it is unset or empty. The home folder
    // comes first, then the colon-separated system folders.
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString home = env.value(QString::fromLatin1(homeVar));
    if (home.isEmpty())
        home = QDir::homePath() + homeDefault;
    QString dirs = env.value(QString::fromLatin1(dirsVar));
    if (dirs.isEmpty())
        dirs = dirsDefault;
    return QStringList{home} + dirs.split(u':', Qt::SkipEmptyParts);
}

// The desktop file id named first for text/plain in the mimeapps.list files, in the order of
// the XDG rules (desktop-specific lists before the general one, configuration before data).
QString defaultTextPlainEntry(const QStringList &configDirs, const QStringList &dataDirs)
{
    QStringList lists;
    // XDG_CURRENT_DESKTOP may hold several names separated by colons. Each gives a lowercase
    // "<name>-mimeapps.list", checked before the plain list in the same folder.
    const QStringList desktops = QProcessEnvironment::systemEnvironment()
                                     .value(QStringLiteral("XDG_CURRENT_DESKTOP"))
                                     .toLower()
                                     .split(u':', Qt::SkipEmptyParts);
    for (const QString &dir : configDirs) {
        for (const QString &d : desktops)
            lists << dir + u'/' + d + QStringLiteral("-mimeapps.list");
        lists << dir + QStringLiteral("/mimeapps.list");
    }
    for (const QString &dir : dataDirs)
        lists << dir + QStringLiteral("/applications/mimeapps.list");
    for (const QString &path : lists) {
        if (!QFileInfo::exists(path))
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        bool inDefaults = false;
        while (!f.atEnd()) {
            // Only lines inside a [Default Applications] section count; each new section header
            // resets the flag.
            const QString line = QString::fromUtf8(f.readLine()).trimmed();
            if (line.startsWith(u'[')) {
                inDefaults = line == u"[Default Applications]";
            } else if (inDefaults && line.startsWith(QLatin1String("text/plain"))) {
                // 10 is the length of "text/plain". Requiring "=" right after it keeps a key such
                // as "text/plainx" from matching.
                const QString rest = line.mid(10).trimmed();
                if (!rest.startsWith(u'='))
                    continue;
                // The first non-empty id in the first file that lists one wins, and later files
                // are not read.
                for (const QString &id : rest.mid(1).split(u';', Qt::SkipEmptyParts)) {
                    if (!id.trimmed().isEmpty())
                        return id.trimmed();
                }
            }
        }
    }
    return {};
}

// The path of a desktop entry: "a-b.desktop" may also live as "a/b.desktop".
QString desktopEntryPath(const QString &id, const QStringList &dataDirs)
{
    for (const QString &dir : dataDirs) {
        const QString base = dir + QStringLiteral("/applications/");
        if (QFileInfo::exists(base + id))
            return base + id;
        QString nested = id;
        // Hyphens turn into slashes one at a time from the left, and each step keeps the earlier
        // ones. "a-b-c.desktop" tries "a/b-c.desktop", then "a/b/c.desktop".
        for (qsizetype at = nested.indexOf(u'-'); at >= 0; at = nested.indexOf(u'-', at + 1)) {
            nested[at] = u'/';
            if (QFileInfo::exists(base + nested))
                return base + nested;
        }
    }
    return {};
}

// The Exec value of a desktop entry, split by its quoting rules.
QStringList execArguments(const QString &entryPath)
{
    QFile f(entryPath);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QString exec;
    bool inEntry = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(u'['))
            inEntry = line == u"[Desktop Entry]";
        else if (inEntry && line.startsWith(QLatin1String("Exec="))) {
            // Only the first Exec line of the [Desktop Entry] section is used. With none, exec
            // stays empty and so does the result.
            exec = line.mid(5);
            break;
        }
    }
    QStringList args;
    QString cur;
    // `any` records a quote in the current word, so "" yields an empty argument instead of
    // nothing. Inside quotes a backslash takes the next character as it is; outside, blanks split.
    // `"my ed" -n %f` gives my ed, -n and %f.
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == u'\\' && i + 1 < exec.size())
                cur += exec[++i];
            else if (c == u'"')
                quoted = false;
            else
                cur += c;
        } else if (c == u'"') {
            quoted = any = true;
        } else if (c == u' ' || c == u'\t') {
            if (any || !cur.isEmpty())
                args << cur;
            cur.clear();
            any = false;
        } else {
            cur += c;
        }
    }
    if (any || !cur.isEmpty())
        args << cur;
    return args;
}

QString xdgMimeDefault()
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (tool.isEmpty())
        return {};
    QProcess p;
    p.start(tool,
            {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")});
    // An xdg-mime that has not finished after three seconds is killed and counts as no answer.
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(1000);
        return {};
    }
    // Of several ids separated by ";", only the first is kept.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed().section(u';', 0, 0);
}

} // namespace

QStringList systemTextEditor()
{
    const QStringList configDirs = xdgDirs("XDG_CONFIG_HOME", QStringLiteral("/.config"),
                                           "XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    const QStringList dataDirs =
        xdgDirs("XDG_DATA_HOME", QStringLiteral("/.local/share"), "XDG_DATA_DIRS",
                QStringLiteral("/usr/local/share:/usr/share"));
    QString id = defaultTextPlainEntry(configDirs, dataDirs);
    if (id.isEmpty())
        id = xdgMimeDefault();
    if (id.isEmpty())
        return {};
    const QString entry = desktopEntryPath(id, dataDirs);
    QStringList exec = entry.isEmpty() ? QStringList() : execArguments(entry);
    // Field codes and all after the first of them go: the file is added by the launch.
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec[i].startsWith(u'%')) {
            exec = exec.mid(0, i);
            break;
        }
    }
    if (exec.isEmpty())
        return {};
    // A bare program name is looked up on PATH. If it is not found it stays bare, and
    // launchEditor's file check then shows the not-found message.
    if (!exec[0].contains(u'/')) {
        const QString found = QStandardPaths::findExecutable(exec[0]);
        if (!found.isEmpty())
            exec[0] = found;
    }
    return exec;
}

std::function<QStringList()> &systemEditorLookup()
{
    // The default lookup computes its answer on the first call and keeps it in a function-local
    // static, so later launches reuse it. Assigning another function to the returned reference
    // skips the lookup.
    static std::function<QStringList()> lookup = [] {
        static const QStringList found = systemTextEditor();
        return found;
    };
    return lookup;
}

void launchEditor(CVorlaneView &view)
{
    const ViewSettings &s = view.settings();
    QStringList editor;
    // A configured program is taken as one whole path, with no arguments split from it.
    if (!s.editorEditExe.isEmpty())
        editor = {s.editorEditExe};
    else
        editor = systemEditorLookup()();
    if (editor.isEmpty())
        return;

    EditorTarget target;
    const Selection sel = view.surface().selection();
    // Without a selection the target stays empty, and the editor opens with no file.
    if (!sel.isEmpty())
        target = editorTarget(view.surface().text().mid(sel.start, sel.end - sel.start),
                              s.editorEditFolder);

    // takeFirst leaves the desktop entry's own arguments in `editor`; they come before the file
    // and line arguments.
    const QString program = editor.takeFirst();
    // A missing program, or one that is a folder, gets the message with its path.
    if (!isExistingFile(program)) {
        view.dialogs().message(QStringLiteral("テキストエディタが見つかりません\r\n") + program);
        return;
    }
    // Started without a shell: the file name reaches the editor as one argument, whatever it
    // holds. A failure to start is not reported.
    QProcess::startDetached(program, editor + editorArguments(target, s.editorLineOption));
}

void registerEditorCommand(CommandHandlers &handlers)
{
    handlers.bind(ID_LAUNCH_EDITOR, launchEditor);
}

} // namespace vorlane
