/*
 * Checks commandLineAnswer, which is given the arguments, a Japanese flag and a version, and
 * either returns the text to print or returns nothing when the window should start. Each row gives
 * the expected start of that text, or a null string when the window starts.
 */
#include "platform/commandline.h"

#include <QtTest>

using namespace vorlane;

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
};

void TestCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("japanese");
    QTest::addColumn<QString>("startsWith"); // null: the window starts
    QTest::newRow("version") << QStringList{"--version"} << true << "vorlane 20.1\n";
    QTest::newRow("-v") << QStringList{"-v"} << false << "vorlane 20.1\n";
    QTest::newRow("help in Japanese")
        << QStringList{"--help"} << true << "使い方: vorlane [パス...]";
    QTest::newRow("help in English") << QStringList{"-h"} << false << "Usage: vorlane [PATH...]";
    // Help is still answered when it comes after a path.
    QTest::newRow("help after a path") << QStringList{"a.txt", "--help"} << false << "Usage:";
    QTest::newRow("a path named like an option")
        << QStringList{"--", "--help"} << false << QString();
    QTest::newRow("a file") << QStringList{"note.txt"} << true << QString();
    QTest::newRow("nothing") << QStringList{} << true << QString();
}

void TestCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, japanese);
    QFETCH(QString, startsWith);
    const std::optional<QString> answer =
        commandLineAnswer(arguments, japanese, QStringLiteral("20.1"));
    // A null string, not just an empty one, marks rows where the window starts.
    QCOMPARE(answer.has_value(), !startsWith.isNull());
    if (!answer)
        return;
    QVERIFY2(answer->startsWith(startsWith), qPrintable(*answer));
    // Options for developers stay out of the help.
    QVERIFY(!answer->contains(QStringLiteral("screenshots")));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
