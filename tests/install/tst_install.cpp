// `cmake --install` into a scratch root puts every file where a Linux desktop looks for it, and
// the desktop entry, the metadata, the icon and the manual pages are sound.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// code stays -1 when the process cannot start, runs out of time or crashes, so any check that
// expects 0 fails in those cases.
struct Run
{
    int code = -1;
    QString out;
    QString err;
};

// The environment of a session without any display.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All three are removed so that no display, and no platform forced through QT_QPA_PLATFORM, is
    // available to the child process.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    return env;
}

Run run(const QString &program, const QStringList &args,
        const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    Run r;
    // Waits up to 120000 ms; both streams are read only after the process has finished.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QString readText(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty string, so the checks that follow fail rather
    // than the read.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The keys of the [Desktop Entry] group, localised ones under "Name[ja]" and the like.
QHash<QString, QString> desktopEntry(const QString &path)
{
    QHash<QString, QString> keys;
    bool inGroup = false;
    for (const QString &line : readText(path).split(u'\n')) {
        // Every group header switches the state, so only keys inside [Desktop Entry] are
        // collected.
        if (line.startsWith(u'['))
            inGroup = line == u"[Desktop Entry]";
        else if (inGroup && line.contains(u'=') && !line.startsWith(u'#'))
            keys.insert(line.section(u'=', 0, 0).trimmed(), line.section(u'=', 1));
    }
    return keys;
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void filesInPlace_data();
    void filesInPlace();
    void desktopEntry();
    void metainfoValidates();
    void iconIsScalable();
    void programsTellTheirVersion_data();
    void programsTellTheirVersion();
    void windowAnswersHelpWithoutADisplay_data();
    void windowAnswersHelpWithoutADisplay();
    void manualPageNamesEveryOption();

private:
    QString path(const QString &relative) const { return m_root.filePath(relative); }
    // The scratch root holds the whole installed tree and is removed when the test object is
    // destroyed.
    QTemporaryDir m_root;
};

// Installs once with DESTDIR pointing at the scratch root and prefix /usr, so every file lands
// under m_root/usr and every later test reads from there.
void TestInstall::initTestCase()
{
    QVERIFY(m_root.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DESTDIR"), m_root.path());
    const Run r = run(QStringLiteral(VORLANE_CMAKE),
                      {QStringLiteral("--install"), QStringLiteral(VORLANE_BUILD_DIR),
                       QStringLiteral("--prefix"), QStringLiteral("/usr")},
                      env);
    // On failure, cmake's own output is shown.
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
}

void TestInstall::filesInPlace_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("executable");
    QTest::newRow("window") << QStringLiteral("usr/bin/vorlane") << true;
    QTest::newRow("runner") << QStringLiteral("usr/bin/vorlane-cli") << true;
    QTest::newRow("desktop entry")
        << QStringLiteral("usr/share/applications/vorlane.desktop") << false;
    QTest::newRow("icon") << QStringLiteral("usr/share/icons/hicolor/scalable/apps/vorlane.svg")
                          << false;
    QTest::newRow("metainfo") << QStringLiteral(
        "usr/share/metainfo/jp.tobarin.vorlane.metainfo.xml")
                              << false;
    QTest::newRow("manual of the runner")
        << QStringLiteral("usr/share/man/man1/vorlane-cli.1.gz") << false;
    QTest::newRow("manual of the window")
        << QStringLiteral("usr/share/man/man1/vorlane.1.gz") << false;
}

void TestInstall::filesInPlace()
{
    QFETCH(QString, file);
    QFETCH(bool, executable);
    const QFileInfo info(path(file));
    QVERIFY2(info.isFile(), qPrintable(file));
    QVERIFY(info.size() > 0);
    // The executable bit must match in both directions: programs must have it and data files must
    // not.
    QCOMPARE(info.isExecutable(), executable);
}

void TestInstall::desktopEntry()
{
    const QString file = path(QStringLiteral("usr/share/applications/vorlane.desktop"));
    const Run r = run(QStringLiteral("desktop-file-validate"), {file});
    // Warnings printed by the validator count as a failure, because standard output must be empty.
    QVERIFY2(r.code == 0 && r.out.isEmpty(), qPrintable(r.out + r.err));

    const QHash<QString, QString> e = ::desktopEntry(file);
    QCOMPARE(e.value(QStringLiteral("Type")), QStringLiteral("Application"));
    // The notepad opens one file: a desktop opening several starts one window for each.
    QCOMPARE(e.value(QStringLiteral("Exec")), QStringLiteral("vorlane %f"));
    QCOMPARE(e.value(QStringLiteral("MimeType")), QStringLiteral("text/plain;"));
    const QStringList categories = e.value(QStringLiteral("Categories")).split(u';');
    QVERIFY(categories.contains(QStringLiteral("Utility")));
    QVERIFY(categories.contains(QStringLiteral("TextEditor")));
    QVERIFY(!e.value(QStringLiteral("Name")).isEmpty());
    // The Japanese name must contain at least one Han, Hiragana or Katakana character.
    QVERIFY(
        e.value(QStringLiteral("Name[ja]"))
            .contains(QRegularExpression(QStringLiteral("\\p{Han}|\\p{Hiragana}|\\p{Katakana}"))));
    // The program and the icon it names are installed under those names.
    QVERIFY(QFileInfo(path(QStringLiteral("usr/bin/")
                           + e.value(QStringLiteral("Exec")).section(u' ', 0, 0)))
                .isExecutable());
    QVERIFY(QFileInfo::exists(path(QStringLiteral("usr/share/icons/hicolor/scalable/apps/")
                                   + e.value(QStringLiteral("Icon")) + QStringLiteral(".svg"))));
}

void TestInstall::metainfoValidates()
{
    const QString file = path(QStringLiteral("usr/share/metainfo/jp.tobarin.vorlane.metainfo.xml"));
    const Run r = run(QStringLiteral("appstreamcli"),
                      {QStringLiteral("validate"), QStringLiteral("--no-net"), file});
    // --no-net keeps the validation from using the network.
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    // It launches the installed desktop entry and names the installed programs.
    const QString xml = readText(file);
    QVERIFY(xml.contains(
        QStringLiteral("<launchable type=\"desktop-id\">vorlane.desktop</launchable>")));
    for (const QString &binary : {QStringLiteral("vorlane"), QStringLiteral("vorlane-cli")}) {
        QVERIFY(xml.contains(QStringLiteral("<binary>%1</binary>").arg(binary)));
        QVERIFY(QFileInfo(path(QStringLiteral("usr/bin/") + binary)).isExecutable());
    }
}

void TestInstall::iconIsScalable()
{
    QFile f(path(QStringLiteral("usr/share/icons/hicolor/scalable/apps/vorlane.svg")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    // The first element must be the svg root.
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QStringLiteral("svg"));
    // The viewBox is split on single spaces, and its width and height are compared as text.
    const QStringList box =
        xml.attributes().value(QStringLiteral("viewBox")).toString().split(u' ');
    QCOMPARE(box.size(), 4);
    QCOMPARE(box.at(2), box.at(3)); // square
    // Reads to the end so that a malformed part anywhere in the file shows up in hasError.
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

void TestInstall::programsTellTheirVersion_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("runner") << QStringLiteral("vorlane-cli");
    QTest::newRow("window") << QStringLiteral("vorlane");
}

void TestInstall::programsTellTheirVersion()
{
    QFETCH(QString, program);
    // The window answers without a display.
    const Run r = run(path(QStringLiteral("usr/bin/") + program), {QStringLiteral("--version")},
                      withoutDisplay());
    QCOMPARE(r.code, 0);
    // The output must be exactly the program name, a space, the version and a newline.
    QCOMPARE(r.out, program + QStringLiteral(" " VORLANE_VERSION "\n"));
}

// --help answers without a display; a path without one is a clear message and status 2, not
// the toolkit's abort (134) in English.
void TestInstall::windowAnswersHelpWithoutADisplay_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("display"); // DISPLAY, or empty for none
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("begins"); // of standard output, or of standard error for status 2
    QTest::newRow("help, English")
        << "C.UTF-8" << QStringList{"--help"} << QString() << 0 << "Usage: vorlane [PATH...]";
    QTest::newRow("help, Japanese")
        << "ja_JP.UTF-8" << QStringList{"--help"} << QString() << 0 << "使い方: vorlane [パス...]";
    QTest::newRow("a file, English") << "C.UTF-8" << QStringList{"note.txt"} << QString() << 2
                                     << "vorlane: cannot open a window: no display";
    QTest::newRow("a file, Japanese") << "ja_JP.UTF-8" << QStringList{"note.txt"} << QString() << 2
                                      << "vorlane: ウィンドウを開けません。";
    // A DISPLAY that no server answers must give the same message and status as no display at all.
    QTest::newRow("a display nobody serves") << "C.UTF-8" << QStringList{"note.txt"} << ":97" << 2
                                             << "vorlane: cannot open a window: no display";
}

void TestInstall::windowAnswersHelpWithoutADisplay()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, args);
    QFETCH(QString, display);
    QFETCH(int, code);
    QFETCH(QString, begins);
    QProcessEnvironment env = withoutDisplay();
    // LANGUAGE is removed and LANG and LC_ALL are both set, so the row's locale alone chooses the
    // language.
    env.remove(QStringLiteral("LANGUAGE"));
    env.insert(QStringLiteral("LANG"), lang);
    env.insert(QStringLiteral("LC_ALL"), lang);
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    const Run r = run(path(QStringLiteral("usr/bin/vorlane")), args, env);
    QCOMPARE(r.code, code);
    // Standard output is checked for status 0 and standard error for any other status.
    QVERIFY2((code == 0 ? r.out : r.err).startsWith(begins), qPrintable(r.out + r.err));
    QVERIFY(!r.out.contains(QStringLiteral("--screenshots")));
    if (code != 0) // one message, none of the toolkit's
        QCOMPARE(r.err.count(u'\n'), 2);
}

void TestInstall::manualPageNamesEveryOption()
{
    const Run page =
        run(QStringLiteral("gzip"),
            {QStringLiteral("-dc"), path(QStringLiteral("usr/share/man/man1/vorlane-cli.1.gz"))});
    QCOMPARE(page.code, 0);
    QVERIFY(page.out.startsWith(QStringLiteral(".TH VORLANE-CLI 1")));
    // Every option of the usage text is described (roff writes a hyphen as "\-").
    const Run help = run(path(QStringLiteral("usr/bin/vorlane-cli")), {QStringLiteral("--help")});
    QCOMPARE(help.code, 0);
    // The usage is the help text up to its first blank line.
    const QString usage = help.out.section(QStringLiteral("\n\n"), 0, 0);
    const QString described = QString(page.out).replace(QStringLiteral("\\-"), QStringLiteral("-"));
    // Only long options match, so short forms such as -h are not required to appear in the page.
    QRegularExpression option(QStringLiteral("--[a-z0-9-]+"));
    int count = 0;
    for (const QRegularExpressionMatch &m : option.globalMatch(usage)) {
        ++count;
        QVERIFY2(described.contains(m.captured()), qPrintable(m.captured()));
    }
    // Requiring at least eight options keeps an empty or truncated usage text from passing.
    QVERIFY(count >= 8);
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
