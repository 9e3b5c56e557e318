/*
 * Checks that sound leaves the player sample for sample as it went in, by comparing what a
 * recording device hears with samples worked out here. The sweep functions make the input and the
 * two G.711 functions its expected decoding. MakeSoundClip packs it into a Matroska file with
 * ffmpeg for the tests that play files through PlayerCore. StreamSound instead packs blocks with
 * StreamSource and feeds the result straight to an FfmpegDecoder. Tests that need clips are
 * skipped where the ffmpeg tools are absent.
 */
#include "ClipTools.h"
#include "CommonTestSupport.h"
#include "FfmpegDecoder.h"
#include "PackerFixture.h"
#include "PlayerCore.h"
#include "RecordingSound.h"
#include "SpinUntil.h"
#include "StreamSource.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

using player_test::RecordingSound;
using player_test::SpinUntil;
using Samples = std::vector<std::int16_t>;
using Bytes = std::vector<std::uint8_t>;

// G.711 expansion as the recommendation gives it, pinned below by values of its tables.
std::int16_t AlawToLinear(std::uint8_t code)
{
    // A-law codes travel with every other bit inverted. 0xD5 becomes 0x80: sign bit set, segment
    // 0, step 0, which gives +8.
    code ^= 0x55;
    int value = (code & 0x0F) << 4;
    const int segment = (code & 0x70) >> 4;
    // Adding 8 lands in the middle of a step, and from segment 1 on the 0x100 restores the implied
    // leading bit.
    value += segment == 0 ? 8 : 0x108;
    // Segments 0 and 1 share a step size, so the doubling starts at 2. 0xAA becomes 0xFF: (240 +
    // 264) << 6 = 32256.
    if (segment > 1) {
        value <<= segment - 1;
    }
    return static_cast<std::int16_t>((code & 0x80) != 0 ? value : -value);
}

std::int16_t UlawToLinear(std::uint8_t code)
{
    // Mu-law codes are stored inverted. 0x80 becomes 0x7F: (120 + 132) << 7 = 32256, less the bias
    // of 132 gives 32124. After the inversion a set top bit means negative.
    code = static_cast<std::uint8_t>(~code);
    int value = (((code & 0x0F) << 3) + 0x84) << ((code & 0x70) >> 4);
    return static_cast<std::int16_t>((code & 0x80) != 0 ? 0x84 - value : value - 0x84);
}

TEST(G711Reference, ExpandsAsTheTablesGive)
{
    // These pin both signs, the value nearest zero and the largest value, so that a mistake in the
    // reference is not taken for one in the player.
    EXPECT_EQ(AlawToLinear(0xD5), 8);
    EXPECT_EQ(AlawToLinear(0x55), -8);
    EXPECT_EQ(AlawToLinear(0xAA), 32256);
    EXPECT_EQ(UlawToLinear(0xFF), 0);
    EXPECT_EQ(UlawToLinear(0x80), 32124);
    EXPECT_EQ(UlawToLinear(0x00), -32124);
}

// A second of samples that sweeps most of the 16-bit range, and G.711 codes through every value.
Samples SweepSamples(std::size_t count)
{
    Samples samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The values run from -30000 to 30000, inside 16 bits. Neighbours lie far apart (-30000,
        // then -27689), so a lost, repeated or shifted sample shows up in the comparison.
        samples[i] = static_cast<std::int16_t>(static_cast<int>(i * 2311 % 60001) - 30000);
    }
    return samples;
}

Bytes SweepCodes(std::size_t count)
{
    Bytes codes(count);
    for (std::size_t i = 0; i < count; ++i) {
        // 7 has no common factor with 256, so any 256 codes in a row contain each value once.
        codes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    return codes;
}

Bytes LittleEndian(const Samples& samples)
{
    Bytes bytes;
    for (const std::int16_t sample : samples) {
        // The low byte goes first whatever the host's byte order: -30000 is 0x8AD0 and is written
        // as D0 8A.
        bytes.push_back(static_cast<std::uint8_t>(sample & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((sample >> 8) & 0xFF));
    }
    return bytes;
}

// How a clip's sound is written: the raw input ffmpeg reads and the samples decoding gives.
struct SoundKind
{
    const char* name;
    const char* rawFormat;
    const char* codec;
    int rate;
    int channels;
};

// The G.711 rows use "copy", so ffmpeg stores the codes as they are and the expected samples
// follow from them directly. The 16-bit row is stored as PCM, which loses nothing.
inline constexpr SoundKind kFileSounds[] = {
    {"s16le_48k_stereo", "s16le", "pcm_s16le", 48000, 2},
    {"alaw_8k", "alaw", "copy", 8000, 1},
    {"mulaw_8k", "mulaw", "copy", 8000, 1},
};

struct SoundClip
{
    std::string path;
    Samples decoded;
};

// A second of 320x240 pictures with a second of the kind's sound, as Matroska.
SoundClip MakeSoundClip(const std::string& folder, const SoundKind& kind)
{
    // One second of interleaved samples: the stereo row needs 48000 * 2 = 96000.
    const std::size_t count = static_cast<std::size_t>(kind.rate * kind.channels);
    SoundClip clip;
    Bytes raw;
    if (std::string(kind.rawFormat) == "s16le") {
        clip.decoded = SweepSamples(count);
        raw = LittleEndian(clip.decoded);
    } else {
        raw = SweepCodes(count);
        for (const std::uint8_t code : raw) {
            clip.decoded.push_back(std::string(kind.rawFormat) == "alaw" ? AlawToLinear(code)
                                                                         : UlawToLinear(code));
        }
    }
    const std::string rawPath = folder + "/" + kind.name + ".raw";
    // The temporary stream is closed at the end of this statement, so the whole file is on disk
    // before ffmpeg reads it.
    std::ofstream(rawPath, std::ios::binary)
        .write(reinterpret_cast<const char*>(raw.data()), static_cast<std::streamsize>(raw.size()));
    clip.path = folder + "/" + kind.name + ".mkv";
    // Both inputs run for the second, so that the muxer cuts neither.
    if (!player_test::Ffmpeg({"-f",       "lavfi",
                              "-i",       "testsrc2=size=320x240:rate=25:duration=1",
                              "-f",       kind.rawFormat,
                              "-ar",      std::to_string(kind.rate),
                              "-ac",      std::to_string(kind.channels),
                              "-i",       rawPath,
                              "-c:v",     "libx264",
                              "-preset",  "ultrafast",
                              "-pix_fmt", "yuv420p",
                              "-c:a",     kind.codec,
                              clip.path})) {
        // An empty path tells the caller that ffmpeg failed; the tests assert on it before
        // playing.
        clip.path.clear();
    }
    return clip;
}

// Players over the FFmpeg ports, heard through a recording device, drawing into a widget.
class SoundPlayer : public testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running at all.
        if (!player_test::ClipToolsAvailable()) {
            GTEST_SKIP() << "ffmpeg and ffprobe are needed to make the clips";
        }
        widget.resize(320, 240);
        widget.show();
    }

    // Plays the file to its end with the sound on and the volume given (percent) or muted after.
    void PlayToEnd(const std::string& path, int volume, bool unmute = true, bool muteAgain = false)
    {
        const int id = core.Open("file://" + path);
        auto player = core.Find(id);
        ASSERT_TRUE(player);
        ASSERT_EQ(player->SetWindow(&widget), 0);
        // Mute and volume are set before Play, so they already hold for the first sample.
        if (unmute) {
            player->SetMute(false);
        }
        if (muteAgain) {
            player->SetMute(true);
        }
        EXPECT_EQ(player->SetVolume(volume), 0);
        ASSERT_EQ(player->Play(), 0);
        // Waits until the player stops by itself. Closing sooner would cut off sound that is still
        // to be played.
        EXPECT_TRUE(SpinUntil([&] { return player->State() == zr::player::kStateStopped; }));
        core.Close(id);
    }

    QTemporaryDir folder;
    const std::string dir = folder.path().toStdString();
    QWidget widget;
    // Declared before the core, as is the widget: the core's ports take the device when they are
    // made, and members are destroyed in reverse order, so both outlive the players.
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    zr::player::PlayerCore core{std::make_unique<zr::player::FfmpegPorts>(sound)};
};

class FileSound : public SoundPlayer, public testing::WithParamInterface<SoundKind>
{};

// Every sample of the clip's sound is heard, at its rate and channels, as decoding gives it; the
// end of the file waits for the device to play out what it still holds.
TEST_P(FileSound, TheClipsSoundIsHeardAsDecoded)
{
    const SoundClip clip = MakeSoundClip(dir, GetParam());
    ASSERT_FALSE(clip.path.empty());
    PlayToEnd(clip.path, 100);
    EXPECT_EQ(sound->Drains(), 1);
    EXPECT_EQ(sound->Rate(), GetParam().rate);
    EXPECT_EQ(sound->Channels(), GetParam().channels);
    // The sizes are asserted first, so a length mismatch ends the test before the whole lists are
    // compared.
    ASSERT_EQ(sound->Samples().size(), clip.decoded.size());
    EXPECT_EQ(sound->Samples(), clip.decoded);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FileSound, testing::ValuesIn(kFileSounds),
                         [](const testing::TestParamInfo<SoundKind>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(SoundPlayer, VolumeScalesTheSamplesAndMuteSilencesThem)
{
    const SoundClip clip = MakeSoundClip(dir, {"s16le_8k", "s16le", "pcm_s16le", 8000, 1});
    ASSERT_FALSE(clip.path.empty());
    // Volume 50 is 32767 of 65535: each sample times 32767 / 65535, toward zero.
    PlayToEnd(clip.path, 50);
    Samples halved;
    for (const std::int16_t sample : clip.decoded) {
        // The product fits in an int, at most 30000 * 32767. Division drops the fraction: -30000
        // gives -14999, not -15000.
        halved.push_back(static_cast<std::int16_t>(sample * 32767 / 65535));
    }
    EXPECT_EQ(sound->Samples(), halved);

    // Never turned on (a player starts muted), or turned on and off again: nothing is heard.
    const std::size_t heard = sound->Samples().size();
    PlayToEnd(clip.path, 100, false);
    PlayToEnd(clip.path, 100, true, true);
    EXPECT_EQ(sound->Samples().size(), heard);
}

TEST_F(SoundPlayer, WithoutASoundDeviceThePicturesPlayAndTheSoundIsReportedMissing)
{
    const SoundClip clip = MakeSoundClip(dir, {"s16le_8k", "s16le", "pcm_s16le", 8000, 1});
    ASSERT_FALSE(clip.path.empty());
    // A separate core whose device is built with false and so has no output; the fixture's own
    // core is not used here.
    zr::player::PlayerCore silent{
        std::make_unique<zr::player::FfmpegPorts>(std::make_shared<RecordingSound>(false))};
    // Capture starts before the player is opened, so messages from opening and from starting are
    // both caught.
    common_test::LogCapture capture;
    const int id = silent.Open(clip.path);
    auto player = silent.Find(id);
    ASSERT_TRUE(player);
    ASSERT_EQ(player->SetWindow(&widget), 0);
    player->SetMute(false);
    ASSERT_EQ(player->Play(), 0);
    ASSERT_TRUE(SpinUntil([&] { return player->State() == zr::player::kStateStopped; }));
    int width = 0;
    int height = 0;
    player->VideoSize(&width, &height);
    // The picture width is known after the end, so the video was handled although the sound had
    // nowhere to go.
    EXPECT_EQ(width, 320);
    std::vector<std::string> texts;
    for (const auto& record : capture.Records()) {
        texts.push_back(record.text);
    }
    // Counted among all the records, since others may be logged too; each of the two messages must
    // come exactly once.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Failed to play sound."), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(),
                         "No sound output is available: the player plays no sound."),
              1);
}

// A pushed stream's sound: the media header names the audio type, the blocks carry the codes.
struct StreamSoundKind
{
    const char* name;
    std::uint16_t headerType;
    std::uint32_t blockCodec;
};

// The S16L row sets header and block apart: its blocks carry the A-law code but hold 16-bit
// samples, so the test passes only if the header's type picks the decoding.
inline constexpr StreamSoundKind kStreamSounds[] = {
    {"PCMA", 0x7111, ZR_CODEC_G711_ALAW},
    {"PCMU", 0x7110, ZR_CODEC_G711_ULAW},
    // 16-bit samples in a program stream from outside, packed here as the A-law stream type.
    {"S16L", 0x7001, ZR_CODEC_G711_ALAW},
};

// The 40-byte media header: "IMKH", 0x0101, 0, 2, H.264, the audio type, mono 16-bit 8000 Hz.
Bytes StreamHeader(std::uint16_t audioType)
{
    Bytes header = player_test::Hex("494D4B48 0101 0000 0200 0100");
    // The audio type goes in low byte first: 0x7111 becomes 11 71.
    header.push_back(static_cast<std::uint8_t>(audioType & 0xFF));
    header.push_back(static_cast<std::uint8_t>(audioType >> 8));
    const Bytes rest = player_test::Hex("01 10 401F0000 00FA0000");
    // The fields fill 24 bytes, and zeros make up the rest of the 40 that a media header has.
    header.insert(header.end(), rest.begin(), rest.end());
    header.resize(40, 0);
    return header;
}

void Collect(const std::uint8_t* bytes, unsigned count, void* user)
{
    auto* stream = static_cast<Bytes*>(user);
    // Appends, because the source may call this several times for one push; the user pointer is
    // the byte list being built.
    stream->insert(stream->end(), bytes, bytes + count);
}

class StreamSound : public testing::TestWithParam<StreamSoundKind>
{};

TEST_P(StreamSound, TheHeadersAudioTypeDecodesThePushedSound)
{
    if (!player_test::ClipToolsAvailable()) {
        GTEST_SKIP() << "ffmpeg is needed to make the pictures";
    }
    QTemporaryDir folder;
    const std::string picture =
        player_test::MakeClip(folder.path().toStdString(), {"key", 320, 240, false, "h264"}, 1);
    const auto units = player_test::ReadAccessUnits(picture);
    ASSERT_EQ(units.size(), 1u);
    const bool pcm = GetParam().headerType == 0x7001;
    Bytes payload;
    Samples expected;
    if (pcm) {
        // 8000 samples make 16000 bytes here, against 8000 bytes for the G.711 rows. Both divide
        // evenly by 160, into 100 and 50 blocks, so the last block does not run past the end.
        expected = SweepSamples(8000);
        payload = LittleEndian(expected);
    } else {
        payload = SweepCodes(8000);
        for (const std::uint8_t code : payload) {
            expected.push_back(GetParam().blockCodec == ZR_CODEC_G711_ALAW ? AlawToLinear(code)
                                                                           : UlawToLinear(code));
        }
    }

    // The stream as a packer makes it: the key picture, then the sound in 160-byte blocks.
    Bytes stream;
    zr::player::StreamSource source(&zr::player::StreamSource::LocalTime);
    // The consumer is added before the first push, so the collected stream includes its very
    // beginning.
    ASSERT_EQ(source.AddConsumer(&Collect, &stream), 1);
    ZR_StreamBlock* key = player_test::MakeBlock(ZR_CODEC_H264, units[0].bytes, true, 0);
    ASSERT_EQ(source.Push(*key), 1);
    ZR_StreamBlockFree(key);
    for (std::size_t at = 0; at < payload.size(); at += 160) {
        ZR_StreamBlock* block =
            player_test::MakeBlock(GetParam().blockCodec,
                                   Bytes(payload.begin() + static_cast<std::ptrdiff_t>(at),
                                         payload.begin() + static_cast<std::ptrdiff_t>(at + 160)),
                                   false, static_cast<std::int64_t>(at) * 125);
        ASSERT_EQ(source.Push(*block), 1);
        ZR_StreamBlockFree(block);
    }

    auto sound = std::make_shared<RecordingSound>();
    zr::player::FfmpegDecoder port(sound);
    // The port is driven without a player, in the order it needs: the mode, then the stream with
    // its header, then sound, then Play, and the data last. With the sound turned on before any
    // data goes in, the first samples are heard too.
    const Bytes header = StreamHeader(GetParam().headerType);
    ASSERT_TRUE(port.SetStreamOpenMode(0));
    ASSERT_TRUE(port.OpenStream(header.data(), header.size(), 2097152));
    ASSERT_TRUE(port.PlaySoundShare());
    ASSERT_TRUE(port.Play());
    ASSERT_TRUE(port.InputData(stream.data(), stream.size()));
    // The wait ends as soon as enough samples have come; the exact comparison below then catches
    // any that are wrong or too many.
    EXPECT_TRUE(SpinUntil([&] { return sound->Samples().size() >= expected.size(); }));
    port.CloseStream();
    EXPECT_EQ(sound->Rate(), 8000);
    EXPECT_EQ(sound->Channels(), 1);
    EXPECT_EQ(sound->Samples(), expected);
}

INSTANTIATE_TEST_SUITE_P(Codes, StreamSound, testing::ValuesIn(kStreamSounds),
                         [](const testing::TestParamInfo<StreamSoundKind>& row) {
                             // GoogleTest puts this into the test's name, so the names in the
                             // table may hold only letters, digits and underscores.
                             return std::string(row.param.name);
                         });

} // namespace
