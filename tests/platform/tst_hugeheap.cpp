#include "platform/hugeheap.h"

#include <QtTest>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace vorlane;

class TestHugeHeap : public QObject
{
    Q_OBJECT
private slots:
    void switchedByEnvironment_data();
    void switchedByEnvironment();
    void allocationsStillWork();
};

void TestHugeHeap::switchedByEnvironment_data()
{
    QTest::addColumn<QByteArray>("value"); // empty: unset
    QTest::addColumn<bool>("wanted");
    QTest::newRow("unset") << QByteArray() << true;
    QTest::newRow("0 turns it off") << QByteArray("0") << false;
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("other text") << QByteArray("yes") << true;
}

void TestHugeHeap::switchedByEnvironment()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, wanted);
    if (value.isNull())
        qunsetenv("VORLANE_HUGE_HEAP");
    else
        qputenv("VORLANE_HUGE_HEAP", value);
    QCOMPARE(hugeHeapWanted(), wanted);
    if (!wanted)
        QVERIFY(!reserveHugePageHeap(8 << 20)); // switched off: nothing is set up
    qunsetenv("VORLANE_HUGE_HEAP");
}

// Once the heap is set up, buffers of every size still come and go as they did: small ones, ones
// larger than the reserved part, and many of the sizes a note's buffers have.
void TestHugeHeap::allocationsStillWork()
{
    qunsetenv("VORLANE_HUGE_HEAP");
#if defined(__GLIBC__) && defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
    QVERIFY(reserveHugePageHeap(32 << 20));
#else
    reserveHugePageHeap(32 << 20);
#endif
    std::vector<std::pair<char *, std::size_t>> blocks;
    for (std::size_t size : {std::size_t(16), std::size_t(4096), std::size_t(1) << 20,
                             std::size_t(3) << 20, std::size_t(40) << 20, std::size_t(100)}) {
        auto *p = static_cast<char *>(std::malloc(size));
        QVERIFY(p);
        std::memset(p, 0x5A, size);
        blocks.emplace_back(p, size);
    }
    for (const auto &[p, size] : blocks) {
        QCOMPARE(p[0], char(0x5A));
        QCOMPARE(p[size - 1], char(0x5A));
        std::free(p);
    }
    // Freed buffers are given out again.
    void *again = std::malloc(std::size_t(2) << 20);
    QVERIFY(again);
    std::free(again);
}

QTEST_APPLESS_MAIN(TestHugeHeap)
#include "tst_hugeheap.moc"
