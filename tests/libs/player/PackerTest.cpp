/*
 * Pushes hand-made blocks into a StreamSource and compares the program stream pieces it hands out
 * with expected bytes. The Packer fixture registers a recorder as consumer, so each Push leaves
 * its pieces there in order: a pack header, with a map for key frames, and then the PES packets,
 * while audio gives PES packets alone. A fixed clock keeps the map's time bytes the same in each
 * run. The SourceTable tests reach sources through their ids and check the id range, the return
 * codes and the dump file.
 */
#include "CommonTestSupport.h"
#include "PackerFixture.h"
#include "StreamSourceTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using player_test::Concat;
using player_test::Hex;
using player_test::MakeBlock;
using player_test::PieceRecorder;
using player_test::Unit;
using zr::player::StreamSource;

namespace {

// The real 320x240, 25 frames per second SPS of an encoder, and a PPS.
const std::vector<std::uint8_t> kSps = Hex("00000001 6742c00dda0507ec0440000003004000000c83c50aa8");
const std::vector<std::uint8_t> kPps = Hex("00000001 68ce3c80");

zr::player::MapTime FixedTime()
{
    return {2024, 5, 17, 13, 45, 30};
}

class Packer : public testing::Test
{
protected:
    Packer() { source.AddConsumer(&PieceRecorder::Consume, &recorder); }

    // Pushes one block and frees it whatever the outcome. The tests expect 1 when the block was
    // packed and 0 when it was held back.
    int Push(std::uint32_t codec, const std::vector<std::uint8_t>& bytes, bool key,
             std::int64_t pts)
    {
        ZR_StreamBlock* block = MakeBlock(codec, bytes, key, pts);
        const int result = source.Push(*block);
        ZR_StreamBlockFree(block);
        return result;
    }

    // Each piece fits the buffer and each PES, stuffing included, is a multiple of 4 bytes.
    void ExpectSoundPieces() const
    {
        for (const auto& piece : recorder.pieces) {
            EXPECT_LE(piece.size(), 5120u);
            // Pack headers are left out because they have no length field at bytes 4 and 5.
            if (piece.size() > 4 && piece[3] != 0xBA) {
                EXPECT_EQ(piece.size() % 4, 0u);
                // The PES length counts what follows its own 6 bytes: a 44-byte piece says 0x0026,
                // which is 38.
                EXPECT_EQ(piece[4] * 256u + piece[5], piece.size() - 6);
            }
        }
    }

    // The piece starts with the header and carries the payload behind it.
    static void ExpectPes(const std::vector<std::uint8_t>& piece,
                          const std::vector<std::uint8_t>& header,
                          const std::vector<std::uint8_t>& payload)
    {
        // A wrong size ends the helper here, so the iterators below stay inside the piece.
        ASSERT_EQ(piece.size(), header.size() + payload.size());
        EXPECT_EQ(std::vector<std::uint8_t>(piece.begin(), piece.begin() + header.size()), header);
        EXPECT_TRUE(std::equal(payload.begin(), payload.end(), piece.begin() + header.size()));
    }

    StreamSource source{&FixedTime};
    PieceRecorder recorder;
};

TEST_F(Packer, NothingBeforeTheFirstKeyFrame)
{
    // A non-key slice, audio and an unknown codec marked as key frame each return 0, and none of
    // them starts the stream.
    EXPECT_EQ(Push(ZR_CODEC_H264, Unit(200, 0x41), false, 0), 0);
    EXPECT_EQ(Push(ZR_CODEC_G711_ALAW, std::vector<std::uint8_t>(160, 0xD5), false, 0), 0);
    EXPECT_EQ(Push(ZR_FOURCC('X', 'Y', 'Z', 'W'), Unit(200, 0x65), true, 0), 0);
    EXPECT_TRUE(recorder.pieces.empty());
}

TEST_F(Packer, AKeyFrameGivesThePackHeaderWithItsMapAndThreePes)
{
    const std::vector<std::uint8_t> slice = Unit(3000, 0x65);
    ASSERT_EQ(
        Push(ZR_CODEC_H264, Concat({kSps, kPps, Unit(12, 0x06, false), slice}), true, 1000000), 1);
    // The 12-byte unit of type 6 gets no piece: there are the header with its map, the SPS, the
    // PPS and the slice.
    ASSERT_EQ(recorder.pieces.size(), 4u);
    // SCR 90000, counter 1; the map with the SPS's size and frame time and the fixed clock.
    EXPECT_EQ(recorder.pieces[0],
              Hex("000001BA 4400 16FC 8401 000003 FE FFFF 00000001"
                  "000001BC 005A E0FF 0024 400E 484B 0001 18 58B6D7A0 07 FFFFFFFF 4112 484B"
                  "00000000000000000000000000000000 002C 1BE0 0010 420E 0000A021 0140 00F0"
                  "121FFF00 1C21 90C0 000C 430A 0000FE00 7D0303E8 03FF BDBD0000 BFBF0000"
                  "00000000"));
    // The time stamp is 1000000 microseconds at 90 kHz, so 90000, spread over 21 0005 BF21 with
    // marker bits. Stuffing is one to four bytes, never none: 9 header bytes, 5 of time stamp and
    // 26 of SPS make 40, already a multiple of 4, and still 4 are added.
    ExpectPes(recorder.pieces[1], Hex("000001E0 0026 8C 80 09 21 0005 BF21 FFFFFFFC"), kSps);
    ExpectPes(recorder.pieces[2], Hex("000001E0 000E 8C 00 03 FFFFFC"), kPps);
    ExpectPes(recorder.pieces[3], Hex("000001E0 0BBE 8C 00 03 FFFFFC"), slice);
    ExpectSoundPieces();
}

TEST_F(Packer, ALongNonKeySliceIsCutIntoThreePieces)
{
    // A key frame has to open the stream first; its pieces are cleared so that only the long slice
    // is checked.
    ASSERT_EQ(Push(ZR_CODEC_H264, Concat({kSps, kPps, Unit(100, 0x65)}), true, 0), 1);
    recorder.pieces.clear();
    const std::vector<std::uint8_t> slice = Unit(12000, 0x41);
    ASSERT_EQ(Push(ZR_CODEC_H264, slice, false, 1040000), 1);
    ASSERT_EQ(recorder.pieces.size(), 4u);
    // SCR 93600 and the second pack header.
    EXPECT_EQ(recorder.pieces[0], Hex("000001BA 4400 176D 0401 000003 FE FFFF 00000002"));
    // A piece holds at most 5120 bytes. The first spends 9 on the header, 5 on the time stamp and
    // 2 on stuffing, leaving 5104. The middle one has no time stamp and leaves 5109, so the last
    // starts at 10213.
    const std::vector<std::uint8_t> first(slice.begin(), slice.begin() + 5104);
    const std::vector<std::uint8_t> middle(slice.begin() + 5104, slice.begin() + 10213);
    const std::vector<std::uint8_t> last(slice.begin() + 10213, slice.end());
    ASSERT_EQ(last.size(), 1787u);
    ExpectPes(recorder.pieces[1], Hex("000001E0 13FA 8C 80 07 21 0005 DB41 FFFD"), first);
    // The flag byte is 8C where a slice starts and 88 where it continues.
    ExpectPes(recorder.pieces[2], Hex("000001E0 13FA 88 00 02 FFFF"), middle);
    ExpectPes(recorder.pieces[3], Hex("000001E0 0702 88 00 04 FFFFFFFA"), last);
    ExpectSoundPieces();
}

TEST_F(Packer, EverySliceOfAMultiSliceAccessUnitIsPacked)
{
    // Key slices after 3- and 4-byte start codes, the second longer than one PES.
    const std::vector<std::uint8_t> keyA = Unit(300, 0x65, false);
    const std::vector<std::uint8_t> keyB = Unit(6000, 0x65);
    ASSERT_EQ(Push(ZR_CODEC_H264, Concat({kSps, kPps, keyA, keyB}), true, 0), 1);
    // Header with map, SPS, PPS, keyA in one piece and keyB in two.
    ASSERT_EQ(recorder.pieces.size(), 6u);
    ExpectPes(recorder.pieces[3], Hex("000001E0 0132 8C 00 03 FFFFFC"), keyA);
    // keyB has no time stamp even in its first piece, as the SPS already carried the picture's, so
    // 5109 bytes fit instead of 5104.
    ExpectPes(recorder.pieces[4], Hex("000001E0 13FA 8C 00 02 FFFD"),
              std::vector<std::uint8_t>(keyB.begin(), keyB.begin() + 5109));
    ExpectPes(recorder.pieces[5], Hex("000001E0 0382 88 00 04 FFFFFFFA"),
              std::vector<std::uint8_t>(keyB.begin() + 5109, keyB.end()));

    recorder.pieces.clear();
    const std::vector<std::uint8_t> sliceA = Unit(100, 0x41, false);
    const std::vector<std::uint8_t> sliceB = Unit(200, 0x41);
    ASSERT_EQ(Push(ZR_CODEC_H264, Concat({sliceA, sliceB}), false, 40000), 1);
    // A non-key picture brings no map, SPS or PPS, just the pack header and one PES per slice.
    ASSERT_EQ(recorder.pieces.size(), 3u);
    EXPECT_EQ(recorder.pieces[0][3], 0xBA);
    // PTS 3600: the first slice opens the picture, the second follows without a time stamp.
    ExpectPes(recorder.pieces[1], Hex("000001E0 006E 8C 80 07 21 0001 1C21 FFFD"), sliceA);
    ExpectPes(recorder.pieces[2], Hex("000001E0 00CE 8C 00 03 FFFFFD"), sliceB);
    ExpectSoundPieces();
}

TEST_F(Packer, NoPieceOutgrowsItsBuffer)
{
    ASSERT_EQ(Push(ZR_CODEC_H264, Concat({kSps, kPps, Unit(100, 0x65)}), true, 0), 1);
    recorder.pieces.clear();
    // Audio longer than one PES continues in a second packet without a time stamp.
    std::vector<std::uint8_t> audio(6000);
    for (std::size_t i = 0; i < audio.size(); ++i) {
        // The cast wraps the values at 256, so the bytes vary and a cut at the wrong offset would
        // show.
        audio[i] = static_cast<std::uint8_t>(i * 7);
    }
    ASSERT_EQ(Push(ZR_CODEC_G711_ULAW, audio, false, 0), 1);
    // Audio gets no pack header of its own; both pieces are PES packets of stream C0.
    ASSERT_EQ(recorder.pieces.size(), 2u);
    ExpectPes(recorder.pieces[0], Hex("000001C0 13FA 8C 80 07 21 0001 0001 FFFC"),
              std::vector<std::uint8_t>(audio.begin(), audio.begin() + 5104));
    ExpectPes(recorder.pieces[1], Hex("000001C0 0386 8C 00 03 FFFFFC"),
              std::vector<std::uint8_t>(audio.begin() + 5104, audio.end()));
    // An SPS or PPS longer than one PES is refused; the slice after it still goes out.
    recorder.pieces.clear();
    ASSERT_EQ(
        Push(ZR_CODEC_H264, Concat({Unit(6000, 0x67), Unit(5200, 0x68), Unit(50, 0x65)}), true, 0),
        1);
    ASSERT_EQ(recorder.pieces.size(), 2u);
    // 20 bytes of pack header and 96 of map: the key frame still gets its map although the SPS was
    // refused.
    EXPECT_EQ(recorder.pieces[0].size(), 116u);
    EXPECT_EQ(recorder.pieces[1][3], 0xE0);
    ExpectSoundPieces();
}

TEST_F(Packer, AJpegPictureTakesItsSizeFromItsFrameHeader)
{
    // The frame header gives the height first, 01E0 for 480, then the width, 0280 for 640; the map
    // checked below has the width first.
    std::vector<std::uint8_t> picture =
        Hex("FFD8 FFC0 000B 08 01E0 0280 01 01 11 00 FFDA 0008 0101 00003F00");
    picture.resize(12000, 0x5A);
    // The block is not marked as a key frame, yet it opens the stream and gets a map.
    ASSERT_EQ(Push(ZR_CODEC_JPEG, picture, false, 2000000), 1);
    ASSERT_EQ(recorder.pieces.size(), 4u);
    const std::vector<std::uint8_t>& map = recorder.pieces[0];
    ASSERT_EQ(map.size(), 116u);
    // The first 20 bytes are the pack header. Byte 48 of the map is the stream type, where H.264
    // has 0x1B.
    EXPECT_EQ(map[20 + 48], 0xB1);
    EXPECT_EQ(std::vector<std::uint8_t>(map.begin() + 20 + 58, map.begin() + 20 + 68),
              Hex("0280 01E0 121FFF00 1C21"));
    // PTS 180000.
    ExpectPes(recorder.pieces[1], Hex("000001E0 13FA 8C 80 07 21 000B 7E41 FFFD"),
              std::vector<std::uint8_t>(picture.begin(), picture.begin() + 5104));
    // The middle piece has no time stamp, so its header data is just two stuffing bytes, the
    // second at index 10.
    EXPECT_EQ(recorder.pieces[2][8], 2);
    EXPECT_EQ(recorder.pieces[2][10], 0xFF);
    ExpectPes(recorder.pieces[3], Hex("000001E0 0702 88 00 04 FFFFFFFE"),
              std::vector<std::uint8_t>(picture.begin() + 10213, picture.end()));
    ExpectSoundPieces();
}

TEST_F(Packer, ThePackCounterGrowsByOnePerHeader)
{
    ASSERT_EQ(Push(ZR_CODEC_H264, Concat({kSps, kPps, Unit(100, 0x65)}), true, 0), 1);
    ASSERT_EQ(Push(ZR_CODEC_H264, Unit(100, 0x41), false, 40000), 1);
    ASSERT_EQ(Push(ZR_CODEC_H264, Unit(100, 0x41), false, 80000), 1);
    std::vector<std::uint32_t> counters;
    for (const auto& piece : recorder.pieces) {
        // Only pack headers carry the counter, as a big-endian number in their last four bytes, 16
        // to 19.
        if (piece[3] == 0xBA) {
            counters.push_back(static_cast<std::uint32_t>(piece[16] << 24 | piece[17] << 16 |
                                                          piece[18] << 8 | piece[19]));
        }
    }
    EXPECT_EQ(counters, (std::vector<std::uint32_t>{1, 2, 3}));
}

TEST(SourceTable, IdsFromOneTo256AndTheLowestFreeOneAgain)
{
    zr::player::StreamSourceTable table(&FixedTime);
    for (int id = 1; id <= 256; ++id) {
        ASSERT_EQ(table.Create(), id);
    }
    // All 256 ids are taken, and 0 stands for no id.
    EXPECT_EQ(table.Create(), 0);
    table.Destroy(5);
    // Ids outside 1 to 256 are ignored: the next id given out is 5, the one really freed.
    table.Destroy(0);
    table.Destroy(257);
    EXPECT_EQ(table.Create(), 5);

    PieceRecorder recorder;
    // 1 means added, 0 refused, for a repeated pair or a null callback or user, and -1 that no
    // source has the id.
    EXPECT_EQ(table.AddConsumer(3, &PieceRecorder::Consume, &recorder), 1);
    EXPECT_EQ(table.AddConsumer(3, &PieceRecorder::Consume, &recorder), 0);
    EXPECT_EQ(table.AddConsumer(3, nullptr, &recorder), 0);
    EXPECT_EQ(table.AddConsumer(3, &PieceRecorder::Consume, nullptr), 0);
    table.Destroy(7);
    EXPECT_EQ(table.AddConsumer(7, &PieceRecorder::Consume, &recorder), -1);
    ZR_StreamBlock* block = MakeBlock(ZR_CODEC_H264, Concat({kSps, kPps, Unit(64, 0x65)}), true, 0);
    EXPECT_EQ(table.Push(7, *block), -1);
    EXPECT_EQ(table.Push(300, *block), -1);
    EXPECT_EQ(table.Push(3, *block), 1);
    ZR_StreamBlockFree(block);
    // One key frame gives four pieces; had the repeated registration counted, there would be
    // eight.
    EXPECT_EQ(recorder.pieces.size(), 4u);
}

TEST(SourceTable, ADumpFileHoldsTheWholeStream)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("dump.ps").toStdString();
    zr::player::StreamSourceTable table(&FixedTime);
    const int id = table.Create(path);
    PieceRecorder recorder;
    // The consumer is added before the first push, so the recorder sees the stream from its start,
    // just as the dump does.
    ASSERT_EQ(table.AddConsumer(id, &PieceRecorder::Consume, &recorder), 1);
    ZR_StreamBlock* block = MakeBlock(ZR_CODEC_H264, Concat({kSps, kPps, Unit(64, 0x65)}), true, 0);
    EXPECT_EQ(table.Push(id, *block), 1);
    ZR_StreamBlockFree(block);
    // The source is destroyed before the file is read, so the comparison sees the dump in its
    // final state.
    table.Destroy(id);
    const std::string dump = common_test::ReadWholeFile(path);
    EXPECT_EQ(std::vector<std::uint8_t>(dump.begin(), dump.end()), recorder.Joined());
}

} // namespace
