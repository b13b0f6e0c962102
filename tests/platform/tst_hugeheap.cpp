#include "platform/hugeheap.h"

#include <QtTest>
#include <cstdint>
#include <cstdlib>

using namespace vorlane;

class TestHugeHeap : public QObject
{
    Q_OBJECT
private slots:
    void firstLargeBufferStartsOnALargePage();
};

// The heap is grown once and the part below its first 2 MiB boundary is set aside, so that the
// next large buffer (a note read in) starts on that boundary, where large pages can back it.
void TestHugeHeap::firstLargeBufferStartsOnALargePage()
{
#if defined(__GLIBC__) && defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
    reserveHugePageHeap(32 << 20);
    void *buffer = std::malloc(1 << 20);
    QVERIFY(buffer);
    constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;
    // The chunk header sits before the boundary; the buffer itself starts on it.
    QCOMPARE(reinterpret_cast<std::uintptr_t>(buffer) % kLargePage, std::uintptr_t(0));
    std::free(buffer);
#else
    QSKIP("the large-page heap is made with the GNU C library's own heap only");
#endif
}

QTEST_APPLESS_MAIN(TestHugeHeap)
#include "tst_hugeheap.moc"
