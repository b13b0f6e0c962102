// The save-as dialog's filters and byte-order-mark choice, the proposed name, the caption and
// the question before changes are dropped.
#include "core/settingsstore.h"
#include "document/documentsave.h"

#include <QtTest>

using namespace vorlane;

class TestDocumentSave : public QObject
{
    Q_OBJECT
private slots:
    void filtersShowTheCurrentChoiceFirst();
    void evenFilterInvertsTheChoice_data();
    void evenFilterInvertsTheChoice();
    void bomSettingFollowsTheDialog();
    void proposedName_data();
    void proposedName();
    void saveQuestion();
};

// Each pair of UTF-8 filters, plain text then all files, lists the current byte-order-mark choice
// first and its opposite second. Turning the choice off swaps the labels in each pair, and the two
// encoding filters follow unchanged.
void TestDocumentSave::filtersShowTheCurrentChoiceFirst()
{
    const auto on = saveAsFilters(true);
    QCOMPARE(on.size(), 6);
    QCOMPARE(on[0].description, QStringLiteral("テキスト文書 (*.txt)        BOM付きで保存"));
    QCOMPARE(on[1].description, QStringLiteral("テキスト文書 (*.txt)        BOMなしで保存"));
    QCOMPARE(on[2].description, QStringLiteral("すべてのファイル (*.*)        BOM付きで保存"));
    QCOMPARE(on[3].description, QStringLiteral("すべてのファイル (*.*)        BOMなしで保存"));
    QCOMPARE(on[1].pattern, QStringLiteral("*.txt"));
    QCOMPARE(on[3].pattern, QStringLiteral("*.*"));
    const auto off = saveAsFilters(false);
    QCOMPARE(off[0].description, on[1].description);
    QCOMPARE(off[3].description, on[2].description);
    // The encodings come after the four UTF-8 filters and do not depend on the mark.
    QCOMPARE(on[4].description,
             QStringLiteral("すべてのファイル (*.*)        Shift_JIS (CP932)で保存"));
    QCOMPARE(on[5].description, QStringLiteral("すべてのファイル (*.*)        EUC-JPで保存"));
    QCOMPARE(off[4].description, on[4].description);
    // The first four filters all save UTF-8; only indices 4 and 5 pick another encoding.
    QCOMPARE(encodingOfFilter(0), TextEncoding::Utf8);
    QCOMPARE(encodingOfFilter(3), TextEncoding::Utf8);
    QCOMPARE(encodingOfFilter(4), TextEncoding::ShiftJis);
    QCOMPARE(encodingOfFilter(5), TextEncoding::EucJp);
}

// Row names count from 1: filters 1 and 3 (indices 0 and 2) keep the current choice, and filters 2
// and 4 flip it, e.g. on with index 1 gives off.
void TestDocumentSave::evenFilterInvertsTheChoice_data()
{
    QTest::addColumn<bool>("bom");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("after");
    for (int i = 0; i < 4; ++i) {
        QTest::addRow("on, filter %d", i + 1) << true << i << (i % 2 == 0);
        QTest::addRow("off, filter %d", i + 1) << false << i << (i % 2 == 1);
    }
    // The encoding filters leave the mark as it was.
    for (int i = 4; i < 6; ++i) {
        QTest::addRow("on, filter %d", i + 1) << true << i << true;
        QTest::addRow("off, filter %d", i + 1) << false << i << false;
    }
}

void TestDocumentSave::evenFilterInvertsTheChoice()
{
    QFETCH(bool, bom);
    QFETCH(int, index);
    QFETCH(bool, after);
    QCOMPARE(bomAfterFilter(bom, index), after);
}

void TestDocumentSave::bomSettingFollowsTheDialog()
{
    MemorySettingsStore store;
    QVERIFY(bomSetting(store)); // on before any dialog
    // A filter that keeps the setting writes nothing to the store; only a change is stored, as bom
    // 0 after index 3.
    QVERIFY(applySaveAsFilter(store, 0));
    QCOMPARE(store.writeCount(), 0);
    QVERIFY(!applySaveAsFilter(store, 3)); // "BOMなしで保存" on the fourth filter
    QCOMPARE(store.readInt(kOptions, QStringLiteral("bom"), 1), 0);
    QVERIFY(!bomSetting(store));
    QVERIFY(!applySaveAsFilter(store, 2)); // the third filter now shows "BOMなしで保存"
    // With the mark off the labels in each pair are swapped, so index 1 now turns it back on.
    QVERIFY(applySaveAsFilter(store, 1));
    QVERIFY(bomSetting(store));
}

// The title is cut at the first colon, slash or backslash and limited to 256 characters. .txt is
// added unless the kept part already has an extension; a dot after the cut does not count.
void TestDocumentSave::proposedName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("untitled") << "無題"
                              << "無題.txt";
    QTest::newRow("cut at a colon") << "memo: draft"
                                    << "memo.txt";
    QTest::newRow("cut at a slash") << "a/b"
                                    << "a.txt";
    QTest::newRow("cut at a backslash") << "a\\b"
                                        << "a.txt";
    QTest::newRow("at most 256 characters") << QString(300, u'x') << QString(256, u'x') + ".txt";
    QTest::newRow("opened file keeps its extension") << "save16.txt"
                                                     << "save16.txt";
    QTest::newRow("other extension kept") << "data.csv"
                                          << "data.csv";
    QTest::newRow("dot in a cut-off part") << "memo: v1.2"
                                           << "memo.txt";
}

void TestDocumentSave::proposedName()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    QCOMPARE(proposedSaveName(title), name);
}

void TestDocumentSave::saveQuestion()
{
    // The question is asked only when the first argument is true and the second false; both other
    // cases go on without one.
    QCOMPARE(saveModifiedQuestion(true, false), SaveQuestion::Ask);
    QCOMPARE(saveModifiedQuestion(true, true), SaveQuestion::GoOn);
    QCOMPARE(saveModifiedQuestion(false, false), SaveQuestion::GoOn);
    QCOMPARE(saveQuestionText(QStringLiteral("memo.txt")),
             QStringLiteral("memo.txt への変更を保存しますか?"));
    // The caption is the title, a dash and the program name.
    QCOMPARE(windowCaption(QStringLiteral("無題")), QStringLiteral("無題 - vorlane"));
}

QTEST_GUILESS_MAIN(TestDocumentSave)
#include "tst_documentsave.moc"
