/*
 * Checks stream blocks through their C functions: allocation, appending with growth, copying,
 * clearing and release. The bytes of a block lie directly behind its header, so growth can move
 * the whole block and the caller must go on with the pointer that the append returns. Most tests
 * therefore pass a block through an append with release() and reset(), and use the raw pointer
 * where the call has to return it unchanged. Refusals show in the returned value and in the log
 * records captured meanwhile. A heap failure is provoked in a child process, because the limit it
 * needs would also hit the tests that follow.
 */
#include "CommonTestSupport.h"
#include "ZR_Common.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstring>
#include <numeric>
#include <vector>

namespace {

using common_test::LogCapture;

// Frees through the library's own function instead of delete; unique_ptr skips the deleter for a
// null pointer, so a refused allocation needs no special case.
struct BlockDeleter
{
    void operator()(ZR_StreamBlock* block) const { ZR_StreamBlockFree(block); }
};
using Block = std::unique_ptr<ZR_StreamBlock, BlockDeleter>;

// Counts in eight bits, so the values run 1 to 255, then 0, then 1 again from index 256 on.
// Neighbouring bytes differ, which makes a shifted copy fail the comparison.
std::vector<uint8_t> Pattern(size_t count)
{
    std::vector<uint8_t> bytes(count);
    std::iota(bytes.begin(), bytes.end(), uint8_t{1});
    return bytes;
}

// Reads from the data pointer and not from the start of the buffer, so bytes that a test skipped
// by moving data are left out.
std::vector<uint8_t> ValidBytes(const ZR_StreamBlock* block)
{
    return std::vector<uint8_t>(ZR_StreamBlockData(block),
                                ZR_StreamBlockData(block) + ZR_StreamBlockLength(block));
}

TEST(StreamBlock, CapacityIsTheSizeRoundedUpTo256)
{
    struct Case
    {
        unsigned size;
        unsigned capacity;
    };
    // 257 needs a second step of 256 and gives 512. Size 0 still yields a block, one without room,
    // and 16777216 is the largest size accepted, itself a multiple of 256.
    for (const Case& c :
         {Case{0, 0}, Case{1, 256}, Case{256, 256}, Case{257, 512}, Case{16777216, 16777216}}) {
        const Block block(ZR_StreamBlockAlloc(c.size));
        ASSERT_NE(block, nullptr) << c.size;
        EXPECT_EQ(ZR_StreamBlockSize(block.get()), c.capacity) << c.size;
        EXPECT_EQ(ZR_StreamBlockLength(block.get()), 0u);
        EXPECT_EQ(ZR_StreamBlockSpace(block.get()), c.capacity);
        // The address right behind the header: a block and its bytes move together when it grows.
        EXPECT_EQ(ZR_StreamBlockBuffer(block.get()), reinterpret_cast<uint8_t*>(block.get() + 1));
        EXPECT_EQ(ZR_StreamBlockData(block.get()), ZR_StreamBlockBuffer(block.get()));
        EXPECT_EQ(block->reserved, nullptr);
        EXPECT_EQ(block->release, nullptr);
        // An OR is 0 only if all its operands are 0, so one comparison covers several fields.
        EXPECT_EQ(ZR_StreamBlockCodec(block.get()) | ZR_StreamBlockFlags(block.get()), 0u);
        EXPECT_EQ(ZR_StreamBlockPTS(block.get()) | ZR_StreamBlockDTS(block.get()) |
                      ZR_StreamBlockDuration(block.get()) | ZR_StreamBlockTrack(block.get()),
                  0);
    }
}

TEST(StreamBlock, AllocBeyondTheLimitIsRefusedWithOneCriticalRecord)
{
    const LogCapture capture;
    // One byte over the largest size in the table above; the result is null and not a block cut
    // down to the limit.
    EXPECT_EQ(ZR_StreamBlockAlloc(16777217), nullptr);
    const auto records = LogCapture::Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].module, "ZR_Common");
    EXPECT_EQ(records[0].level, ZR_LOG_CRITICAL);
    EXPECT_EQ(records[0].text, "stream block is too large to alloc (16777217 > 16777216)");
}

TEST(StreamBlock, AppendGrowsToTheRoundedLength)
{
    Block block(ZR_StreamBlockAlloc(256));
    const auto bytes = Pattern(300);
    // Ownership is given up before the call, since the old address may be gone afterwards; reset()
    // then takes whichever pointer comes back. 300 bytes exceed 256, and 300 rounded up gives 512.
    block.reset(ZR_StreamBlockAppend(block.release(), bytes.data(), 300));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(ZR_StreamBlockSize(block.get()), 512u);
    EXPECT_EQ(ZR_StreamBlockLength(block.get()), 300u);
    EXPECT_EQ(ZR_StreamBlockBuffer(block.get()), reinterpret_cast<uint8_t*>(block.get() + 1));
    EXPECT_EQ(ValidBytes(block.get()), bytes);

    // Room left: no growth.
    block.reset(ZR_StreamBlockAppend(block.release(), bytes.data(), 212));
    // 300 + 212 = 512 fills the block to its last byte, so an exact fit must not trigger growth.
    EXPECT_EQ(ZR_StreamBlockSize(block.get()), 512u);
    EXPECT_EQ(ZR_StreamBlockSpace(block.get()), 0u);

    // NULL bytes or nothing to add: unchanged.
    ZR_StreamBlock* same = block.get();
    // These calls return the same pointer, so the raw pointer is enough and ownership stays with
    // block throughout.
    EXPECT_EQ(ZR_StreamBlockAppend(same, nullptr, 5), same);
    EXPECT_EQ(ZR_StreamBlockAppend(same, bytes.data(), 0), same);
    // Appending to a null block does not create one.
    EXPECT_EQ(ZR_StreamBlockAppend(nullptr, bytes.data(), 5), nullptr);
    EXPECT_EQ(ZR_StreamBlockLength(same), 512u);
}

TEST(StreamBlock, GrowthKeepsValidBytesThatAProducerMovedDataTo)
{
    Block block(ZR_StreamBlockAlloc(256));
    const auto bytes = Pattern(200);
    block.reset(ZR_StreamBlockAppend(block.release(), bytes.data(), 200));
    // A producer consumed 150 bytes by advancing data: 50 valid bytes from offset 150.
    block->data += 150;
    // Data and length describe the valid range together, so a producer that moves one has to
    // adjust the other.
    block->length = 50;
    // 60 more fit behind capacity minus length, but not behind the valid bytes: growth.
    const auto more = Pattern(100);
    // Capacity minus length is 256 - 50 = 206, but the valid bytes end at offset 200 and leave 256
    // - 200 = 56 behind them, too few for 60.
    block.reset(ZR_StreamBlockAppend(block.release(), more.data(), 60));
    ASSERT_NE(block, nullptr);
    // Data is back at the start of the buffer, followed by the 50 bytes kept and the 60 new ones,
    // 110 in all.
    EXPECT_EQ(ZR_StreamBlockData(block.get()), ZR_StreamBlockBuffer(block.get()));
    EXPECT_EQ(ZR_StreamBlockLength(block.get()), 110u);
    // Values 151 to 200 from the first append, then 1 to 60 from the second.
    std::vector<uint8_t> expected(bytes.begin() + 150, bytes.end());
    expected.insert(expected.end(), more.begin(), more.begin() + 60);
    EXPECT_EQ(ValidBytes(block.get()), expected);
}

TEST(StreamBlock, AppendBeyondTheLimitLeavesTheBlockAsItWas)
{
    const LogCapture capture;
    Block block(ZR_StreamBlockAlloc(ZR_STREAM_BLOCK_MAX_SIZE - 256));
    // One byte longer than the limit, so that even the largest count passed below is backed by
    // real memory.
    const std::vector<uint8_t> big(ZR_STREAM_BLOCK_MAX_SIZE + 1, 0x5A);
    block.reset(ZR_StreamBlockAppend(block.release(), big.data(), ZR_STREAM_BLOCK_MAX_SIZE - 300));
    ASSERT_NE(block, nullptr);
    ZR_StreamBlock* before = block.get();

    // The length is 16776916, and 301 more make 16777217, one over the limit. The record names
    // 16777472 because it reports the size after rounding up to 256.
    EXPECT_EQ(ZR_StreamBlockAppend(before, big.data(), 301), before);
    // Here the count alone is over the limit, which is refused with a message of its own.
    EXPECT_EQ(ZR_StreamBlockAppend(before, big.data(), ZR_STREAM_BLOCK_MAX_SIZE + 1), before);
    EXPECT_EQ(ZR_StreamBlockLength(before), ZR_STREAM_BLOCK_MAX_SIZE - 300);
    EXPECT_EQ(ZR_StreamBlockSize(before), ZR_STREAM_BLOCK_MAX_SIZE - 256);

    const auto records = LogCapture::Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].text, "stream block is too large to realloc (16777472 > 16777216)");
    EXPECT_NE(records[1].text.find("is too large to append to"), std::string::npos);
    EXPECT_EQ(LogCapture::CountAt(ZR_LOG_CRITICAL), 2u);

    // Exactly up to the limit still grows.
    block.reset(ZR_StreamBlockAppend(block.release(), big.data(), 300));
    // 16776916 + 300 is exactly 16777216, so the earlier refusals have not spoiled the block for
    // further growth.
    EXPECT_EQ(ZR_StreamBlockSize(block.get()), ZR_STREAM_BLOCK_MAX_SIZE);
    EXPECT_EQ(ZR_StreamBlockLength(block.get()), ZR_STREAM_BLOCK_MAX_SIZE);
}

TEST(StreamBlock, AppendRefusesAHeaderWhoseDataLiesOutsideItsBuffer)
{
    const LogCapture capture;
    Block block(ZR_StreamBlockAlloc(256));
    // 300 valid bytes cannot lie in a buffer of 256. The append has to notice this from the
    // header, leave the length alone and log once.
    block->length = 300;
    const uint8_t byte = 1;
    EXPECT_EQ(ZR_StreamBlockAppend(block.get(), &byte, 1), block.get());
    EXPECT_EQ(block->length, 300u);
    EXPECT_EQ(LogCapture::CountAt(ZR_LOG_CRITICAL), 1u);
}

#if defined(__SANITIZE_ADDRESS__)
// Tested with a plain if further down, so the body of that test is compiled in both kinds of
// build.
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// In a process of its own (a fresh heap, so that no freed memory can serve the growth): grows a
// block under an address-space limit and exits with 0 when the block came back unchanged and the
// failure was logged once.
[[noreturn]] void GrowUnderAddressSpaceLimit()
{
    const LogCapture capture;
    ZR_StreamBlock* block = ZR_StreamBlockAlloc(256);
    const auto bytes = Pattern(256);
    block = ZR_StreamBlockAppend(block, bytes.data(), 256);
    // Allocated before the limit is set, as the 8 MiB would not fit under it afterwards.
    const std::vector<uint8_t> big(ZR_STREAM_BLOCK_MAX_SIZE / 2, 1);
    long pages = 0;
    // The first number in statm is the size of the whole address space in pages, the quantity that
    // RLIMIT_AS restricts.
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr || std::fscanf(statm, "%ld", &pages) != 1) {
        _exit(3);
    }
    std::fclose(statm);
    // The present size plus 1 MiB: small allocations such as log records still have room, while
    // growing the block to more than 8 MiB does not.
    const rlim_t limit = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (1u << 20);
    const rlimit space{limit, limit};
    if (setrlimit(RLIMIT_AS, &space) != 0) {
        _exit(3);
    }
    ZR_StreamBlock* after = ZR_StreamBlockAppend(block, big.data(), big.size());
    // The pointer is compared first, so the old block is not read if the append returned something
    // else.
    const bool same = after == block && ZR_StreamBlockLength(block) == 256 &&
                      std::memcmp(ZR_StreamBlockData(block), bytes.data(), 256) == 0;
    const auto records = LogCapture::Records();
    const bool logged =
        records.size() == 1 && records[0].text.find("realloc failure") != std::string::npos;
    // Adds 1 for a changed block and 2 for a wrong log, so both together give 3, like the exits
    // above. _exit skips destructors and exit handlers, which would otherwise run under the limit.
    _exit((same ? 0 : 1) + (logged ? 0 : 2));
}

// A failed growth used to return NULL, so that "block = Append(block, ...)" lost the block.
TEST(StreamBlock, FailedGrowthReturnsTheUnchangedBlock)
{
    if (kAddressSanitizer) {
        GTEST_SKIP() << "address-space limits do not work under AddressSanitizer";
    }
    // This style starts the test program anew for the child instead of merely forking, which
    // provides the fresh heap that the growth function relies on.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(GrowUnderAddressSpaceLimit(), ::testing::ExitedWithCode(0), "")
        << "1: block changed or lost, 2: failure not logged once, 3: no limit";
}

TEST(StreamBlock, CopyNeedsRoomAndCopiesHeaderAndBytes)
{
    Block source(ZR_StreamBlockAlloc(512));
    const auto bytes = Pattern(300);
    source.reset(ZR_StreamBlockAppend(source.release(), bytes.data(), 300));
    source->flags = ZR_STREAM_BLOCK_FLAG_KEY_FRAME;
    source->attribute = 9;
    source->codec = ZR_CODEC_H264;
    source->track = 2;
    source->pts = 1000;
    source->dts = 900;
    source->duration = 40000;
    source->spare = 77;

    // 256 bytes of room are too few for 300. The codec set here shows that a refused copy leaves
    // the header of the target alone as well.
    const Block small(ZR_StreamBlockAlloc(256));
    small->codec = ZR_CODEC_JPEG;
    EXPECT_EQ(ZR_StreamBlockCopy(source.get(), small.get()), -1);
    EXPECT_EQ(ZR_StreamBlockLength(small.get()), 0u);
    EXPECT_EQ(ZR_StreamBlockCodec(small.get()), ZR_CODEC_JPEG);
    EXPECT_EQ(ZR_StreamBlockCopy(nullptr, small.get()), -1);
    EXPECT_EQ(ZR_StreamBlockCopy(source.get(), nullptr), -1);

    // Rounded up to 512, so the 300 bytes fit.
    const Block target(ZR_StreamBlockAlloc(300));
    ASSERT_EQ(ZR_StreamBlockCopy(source.get(), target.get()), 0);
    EXPECT_EQ(ValidBytes(target.get()), bytes);
    EXPECT_EQ(ZR_StreamBlockFlags(target.get()), ZR_STREAM_BLOCK_FLAG_KEY_FRAME);
    EXPECT_EQ(target->attribute, 9u);
    EXPECT_EQ(ZR_StreamBlockCodec(target.get()), ZR_FOURCC('a', 'v', 'c', '1'));
    EXPECT_EQ(ZR_StreamBlockTrack(target.get()), 2);
    EXPECT_EQ(ZR_StreamBlockPTS(target.get()), 1000);
    EXPECT_EQ(ZR_StreamBlockDTS(target.get()), 900);
    EXPECT_EQ(ZR_StreamBlockDuration(target.get()), 40000);
    // The source holds 77 here: spare is not among the fields carried over.
    EXPECT_EQ(target->spare, 0u);

    // A header copy needs no room, so a block of capacity 0 will do. The length stays 0, because
    // it describes the bytes of the target itself.
    const Block header(ZR_StreamBlockAlloc(0));
    ZR_StreamBlockCopyHeader(source.get(), header.get());
    // A null source must change nothing; the checks below would fail if it reset the header.
    ZR_StreamBlockCopyHeader(nullptr, header.get());
    EXPECT_EQ(ZR_StreamBlockLength(header.get()), 0u);
    EXPECT_EQ(ZR_StreamBlockPTS(header.get()), 1000);
    EXPECT_EQ(ZR_StreamBlockCodec(header.get()), ZR_CODEC_H264);
}

TEST(StreamBlock, DuplicateIsAnIndependentCopy)
{
    EXPECT_EQ(ZR_StreamBlockDuplicate(nullptr), nullptr);
    Block source(ZR_StreamBlockAlloc(1024));
    const auto bytes = Pattern(257);
    source.reset(ZR_StreamBlockAppend(source.release(), bytes.data(), 257));
    source->codec = ZR_CODEC_G711_ALAW;
    source->dts = -5;
    const Block copy(ZR_StreamBlockDuplicate(source.get()));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), source.get());
    // Sized by the 257 valid bytes, rounded up to 512, and not by the 1024 of the source.
    EXPECT_EQ(ZR_StreamBlockSize(copy.get()), 512u);
    EXPECT_EQ(ValidBytes(copy.get()), bytes);
    EXPECT_EQ(ZR_StreamBlockCodec(copy.get()), ZR_CODEC_G711_ALAW);
    EXPECT_EQ(ZR_StreamBlockDTS(copy.get()), -5);
}

TEST(StreamBlock, ClearKeepsCapacityAndOwnerSoTheBlockRefills)
{
    EXPECT_EQ(ZR_StreamBlockClear(nullptr), nullptr);
    Block block(ZR_StreamBlockAlloc(512));
    const auto bytes = Pattern(400);
    block.reset(ZR_StreamBlockAppend(block.release(), bytes.data(), 400));
    int context = 0;
    block->releaseContext = &context;
    block->codec = ZR_CODEC_MPEG2_PS;
    block->pts = 7;
    EXPECT_EQ(ZR_StreamBlockClear(block.get()), block.get());
    EXPECT_EQ(ZR_StreamBlockLength(block.get()), 0u);
    EXPECT_EQ(ZR_StreamBlockCodec(block.get()), 0u);
    EXPECT_EQ(ZR_StreamBlockPTS(block.get()), 0);
    EXPECT_EQ(ZR_StreamBlockSize(block.get()), 512u);
    // Codec and times are reset, but the owner's context stays, because clearing does not change
    // who owns the block.
    EXPECT_EQ(block->releaseContext, &context);
    ZR_StreamBlock* same = block.get();
    // 400 bytes fit in the capacity kept, so the refill stays at the same address.
    block.reset(ZR_StreamBlockAppend(block.release(), bytes.data(), 400));
    EXPECT_EQ(block.get(), same);
}

// A lambda without captures converts to a plain function pointer but has nowhere to keep a result,
// hence this global.
ZR_StreamBlock* g_released = nullptr;

TEST(StreamBlock, ReleaseCallsTheOwnersFunctionOnly)
{
    ZR_StreamBlockRelease(nullptr);
    const Block plain(ZR_StreamBlockAlloc(16));
    // Without a release function the call leaves the block usable, and freeing it remains the task
    // of plain.
    ZR_StreamBlockRelease(plain.get());
    EXPECT_EQ(ZR_StreamBlockSize(plain.get()), 256u);

    const Block owned(ZR_StreamBlockAlloc(16));
    // Records the pointer and frees nothing, so owned still holds a live block to free at the end.
    owned->release = [](ZR_StreamBlock* block) {
        g_released = block;
    };
    ZR_StreamBlockRelease(owned.get());
    EXPECT_EQ(g_released, owned.get());
}

} // namespace
