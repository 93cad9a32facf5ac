#include "core/calls/call_loader.h"

#include "core/format/calendar.h"
#include "core/platform/progress.h"
#include "support/call_file_writer.h"
#include "support/recording_progress.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <utility>

namespace korvel {
namespace {

using test::MakeFileCalls;
using test::WriteCallFile;

// Costs a cent a second and shows outgoing calls only.
class TestProcessor final : public CallProcessor {
public:
    void Rate(CallRecord& call) const override { call.cost = call.duration * 0.01; }
    bool Accept(const CallRecord& call) const override { return call.direction == kOutgoing; }
};

using test::RecordingProgress;

class CallLoaderTest : public ::testing::Test {
protected:
    int Load(const QString& path, bool refresh = false)
    {
        return LoadCallFile(store_, path, refresh, processor_, progress_);
    }
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    // What the visible totals and the loaded dates must be for the loaded calls: the cost
    // summed in list order, to the bit.
    void ExpectTotalsMatchVisible() const
    {
        int64_t duration = 0;
        double cost = 0;
        for (uint32_t r = 0; r < store_.visibleCount; ++r) {
            duration += store_.Visible(r).duration;
            cost += store_.Visible(r).cost;
        }
        // The total is the 32-bit value of the original and wraps like it.
        EXPECT_EQ(static_cast<int32_t>(static_cast<uint32_t>(duration)), store_.totalDuration);
        EXPECT_EQ(std::bit_cast<uint64_t>(cost), std::bit_cast<uint64_t>(store_.totalCost))
            << cost << " " << store_.totalCost;
        if (store_.count == 0)
            return;
        PackedDate earliest = store_.calls[0].start.date;
        PackedDate latest = earliest;
        for (uint32_t i = 1; i < store_.count; ++i) {
            const PackedDate d = store_.calls[i].start.date;
            if (CompareDate(d, earliest) < 0)
                earliest = d;
            if (CompareDate(d, latest) > 0)
                latest = d;
        }
        EXPECT_EQ(earliest, store_.earliest);
        EXPECT_EQ(latest, store_.latest);
    }

    QTemporaryDir dir_;
    CallStore store_;
    TestProcessor processor_;
    RecordingProgress progress_;
};

TEST_F(CallLoaderTest, ArraysGrowInWholeBlocks)
{
    struct Case {
        uint32_t calls;
        uint32_t capacity;
    } cases[] = {
        {0, 0}, {1, 1024}, {1023, 1024}, {1024, 2048}, {1500, 2048}, {2048, 3072},
    };
    for (const auto& c : cases) {
        store_.Clear();
        ASSERT_TRUE(WriteCallFile(Path("a.kvl"), MakeFileCalls(c.calls)));
        ASSERT_EQ(0, Load(Path("a.kvl")));
        EXPECT_EQ(c.calls, store_.count);
        EXPECT_EQ(c.capacity, store_.calls.capacity()) << c.calls;
        EXPECT_EQ(store_.calls.capacity(), store_.visible.capacity());
    }
}

// Opening several files sizes the arrays once for all of them; loading then fills them in place.
TEST_F(CallLoaderTest, SeveralFilesShareOneArraySizedUpFront)
{
    ASSERT_TRUE(WriteCallFile(Path("a.kvl"), MakeFileCalls(1500)));
    ASSERT_TRUE(WriteCallFile(Path("b.kvl"), MakeFileCalls(600, 7)));
    QFile odd(Path("odd.kvl"));
    ASSERT_TRUE(odd.open(QIODevice::WriteOnly));
    odd.write(QByteArray(64 * 1000 + 1, '\0'));
    odd.close();
    ReserveForCallFiles(store_,
                        {Path("a.kvl"), Path("missing.kvl"), Path("odd.kvl"), Path("b.kvl")});
    EXPECT_EQ(3072u, store_.calls.capacity());
    EXPECT_EQ(store_.calls.capacity(), store_.visible.capacity());
    const CallRecord* const sized = store_.calls.data();
    ASSERT_EQ(0, Load(Path("a.kvl")));
    ASSERT_EQ(0, Load(Path("b.kvl")));
    EXPECT_EQ(sized, store_.calls.data());
    EXPECT_EQ(2100u, store_.count);
    EXPECT_EQ(7, store_.calls[1500].duration);
    ExpectTotalsMatchVisible();
}

// Memory kept from an earlier open is used again unless it is more than twice what is needed.
TEST_F(CallLoaderTest, KeptArraysAreReusedOrGivenBack)
{
    struct Case {
        uint32_t calls;
        uint32_t capacity;
        bool kept;
    } cases[] = {{3000, 5120, true}, {5000, 5120, true}, {1500, 2048, false}, {6000, 6144, false}};
    for (const auto& c : cases) {
        store_.Clear();
        ASSERT_EQ(5120, store_.Reserve(5000));
        store_.ClearKeepingMemory();
        const CallRecord* const before = store_.calls.data();
        ASSERT_TRUE(WriteCallFile(Path("a.kvl"), MakeFileCalls(c.calls)));
        ReserveForCallFiles(store_, {Path("a.kvl")});
        EXPECT_EQ(c.capacity, store_.calls.capacity()) << c.calls;
        EXPECT_EQ(store_.calls.capacity(), store_.visible.capacity());
        if (c.kept) {
            EXPECT_EQ(before, store_.calls.data()) << c.calls;
        }
        ASSERT_EQ(0, Load(Path("a.kvl")));
        EXPECT_EQ(c.calls, store_.count);
        ExpectTotalsMatchVisible();
    }
}

TEST_F(CallLoaderTest, LoadsRatesAndFiltersInFileOrder)
{
    ASSERT_TRUE(WriteCallFile(Path("a.kvl"), MakeFileCalls(3000)));
    ASSERT_EQ(0, Load(Path("a.kvl")));
    EXPECT_EQ(3000u, store_.count);
    EXPECT_EQ(2000u, store_.visibleCount);  // every third call is incoming
    for (uint32_t r = 1; r < store_.visibleCount; ++r)
        EXPECT_LT(store_.visible[r - 1], store_.visible[r]);
    EXPECT_DOUBLE_EQ(store_.calls[5].duration * 0.01, store_.calls[5].cost);
    ExpectTotalsMatchVisible();
    EXPECT_EQ((std::vector<int>{0, 500, 1000, 1500, 2000, 2500}), progress_.steps);
    EXPECT_EQ((PackedDate{2024, 3, 1}), store_.earliest);
    EXPECT_EQ((PackedDate{2024, 3, 3}), store_.latest);
}

TEST_F(CallLoaderTest, BadFilesAreRefused)
{
    EXPECT_EQ(kLoadCannotOpen, Load(Path("missing.kvl")));
    QFile odd(Path("odd.kvl"));
    ASSERT_TRUE(odd.open(QIODevice::WriteOnly));
    odd.write(QByteArray(64 * 3 + 1, '\0'));
    odd.close();
    EXPECT_EQ(kLoadCorrupt, Load(Path("odd.kvl")));
    EXPECT_EQ(0u, store_.count);
}

TEST_F(CallLoaderTest, EscapeKeepsTheCallsBeforeTheStep)
{
    const uint32_t chunk = LoadChunkRecords();
    ASSERT_TRUE(WriteCallFile(Path("a.kvl"), MakeFileCalls(chunk + 8000)));
    // Within the first chunk, past it.
    for (const int cancelAt : {1000, static_cast<int>(chunk / 500 + 3) * 500}) {
        store_.Clear();
        progress_.cancelAt = cancelAt;
        EXPECT_EQ(kLoadCorrupt, Load(Path("a.kvl")));
        EXPECT_EQ(static_cast<uint32_t>(cancelAt), store_.count);
        EXPECT_EQ(cancelAt, progress_.steps.back());
        ExpectTotalsMatchVisible();
    }
}

// Costs whose sum depends on the order of addition, and dates out of order on calls far apart:
// the totals and dates of many calls read in parallel are those of reading them one by one.
TEST_F(CallLoaderTest, ManyCallsAddUpInFileOrder)
{
    class AwkwardCosts final : public CallProcessor {
    public:
        void Rate(CallRecord& call) const override
        {
            const uint32_t d = static_cast<uint32_t>(call.duration);
            call.cost = d % 7 == 0 ? -0.0 : d % 1000 == 3 ? 1e16 : d % 1000 == 4 ? -1e16 : d * 0.1;
        }
        bool Accept(const CallRecord& call) const override { return call.direction == kOutgoing; }
    } awkward;
    const uint32_t n = LoadChunkRecords() + 60000;
    auto calls = MakeFileCalls(n);
    const uint32_t late = (n - 30000) / 3 * 3;          // in the second chunk
    calls[late].start.date = PackedDate{2023, 12, 31};  // incoming: hidden, still the earliest
    calls[late + 1].start.date = PackedDate{2025, 1, 1};
    calls[7].start.date = PackedDate{2024, 2, 29};
    ASSERT_TRUE(WriteCallFile(Path("a.kvl"), calls));
    ASSERT_EQ(0, LoadCallFile(store_, Path("a.kvl"), false, awkward, progress_));
    EXPECT_EQ(n, store_.count);
    EXPECT_EQ(n - (n + 2) / 3, store_.visibleCount);  // every third call is incoming
    for (uint32_t r = 1; r < store_.visibleCount; ++r)
        ASSERT_EQ(store_.visible[r - 1] + (r % 2 ? 1 : 2), store_.visible[r]) << r;
    EXPECT_EQ((PackedDate{2023, 12, 31}), store_.earliest);
    EXPECT_EQ((PackedDate{2025, 1, 1}), store_.latest);
    ExpectTotalsMatchVisible();
}

// The file is cut short while the first records are rated: what was there is taken in, in order.
TEST_F(CallLoaderTest, AFileCutShortWhileReadKeepsItsWholeRecords)
{
    const uint32_t cutAt = LoadChunkRecords() + 20000;  // behind the first chunk
    const QString path = Path("a.kvl");
    class Truncating final : public CallProcessor {
    public:
        Truncating(QString path, uint32_t cutAt)
            : path_(std::move(path))
            , cutAt_(cutAt)
        {}
        void Rate(CallRecord& call) const override
        {
            if (call.duration == 10 && !cut_.exchange(true))
                QFile::resize(path_, qint64{cutAt_} * 64 + 10);
            call.cost = call.duration * 0.01;
        }
        bool Accept(const CallRecord& call) const override { return call.direction == kOutgoing; }

    private:
        QString path_;
        uint32_t cutAt_;
        mutable std::atomic<bool> cut_{false};
    } truncating(path, cutAt);
    ASSERT_TRUE(WriteCallFile(path, MakeFileCalls(cutAt + 50000)));
    EXPECT_EQ(kLoadCorrupt, LoadCallFile(store_, path, false, truncating, progress_));
    EXPECT_EQ(cutAt, store_.count);
    EXPECT_EQ(static_cast<int>((cutAt - 1) / 500 * 500), progress_.steps.back());
    ExpectTotalsMatchVisible();
}

TEST_F(CallLoaderTest, RefreshReadsOnlyWhatIsNew)
{
    const QString path = Path("a.kvl");
    ASSERT_TRUE(WriteCallFile(path, MakeFileCalls(10)));
    ASSERT_EQ(0, Load(path));
    store_.lastPath = path;

    // Unchanged: nothing happens.
    EXPECT_EQ(0, Load(path, true));
    EXPECT_EQ(10u, store_.count);

    // Grown by three: exactly those are appended and counted.
    auto more = MakeFileCalls(3, 1000);
    ASSERT_TRUE(WriteCallFile(path, more, true));
    EXPECT_EQ(0, Load(path, true));
    EXPECT_EQ(13u, store_.count);
    EXPECT_EQ(1000, store_.calls[10].duration);
    ExpectTotalsMatchVisible();

    // Shorter: read again from the start, totals of the reloaded calls only.
    ASSERT_TRUE(WriteCallFile(path, MakeFileCalls(4, 50)));
    EXPECT_EQ(0, Load(path, true));
    EXPECT_EQ(4u, store_.count);
    EXPECT_EQ(50, store_.calls[0].duration);
    ExpectTotalsMatchVisible();
}

}  // namespace
}  // namespace korvel
