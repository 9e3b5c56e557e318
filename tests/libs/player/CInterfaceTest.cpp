/*
 * Pins down what the C interface of the player answers when there is nothing to play: before Init,
 * for an id that was not opened, and for functions that only log. One table of calls with their
 * expected answers serves the first two cases, and a log capture checks the messages that go with
 * them. The core is shared by the whole process, so the fixture shuts it down around each test.
 * The path functions are tested through a helper that also frees their results.
 */
#include "CommonTestSupport.h"
#include "ZR_Player.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// C linkage makes the linker look for the plain name, as a C source defines it.
extern "C" int PlayerHeaderEventsInC(void);

namespace {

using common_test::LogCapture;

// Every export that needs the core, with the answer it gives without one and for an unknown id.
struct Answer
{
    const char* name;
    // A double can hold the int, float and time answers alike, so one table fits them. The
    // expected values are small whole numbers, which compare exactly.
    std::function<double()> call;
    double notInitialised;
    double unknownId;
};

// Open hands out ids from 1, and the test that relies on an unknown id opens no player, so 77 has
// none behind it.
constexpr int kUnknown = 77;

std::vector<Answer> Answers()
{
    // Static, because the calls run after this function has returned and still pass the addresses
    // of these two.
    static int window = 0;
    static ZR_StreamBlock block{};
    auto callback = [](int, intptr_t) {
    };
    // Turns the lambda, which captures nothing, into a plain function pointer, so the add and
    // delete calls pass the same callback.
    const ZR_PlayerEventCallback plain = callback;
    // Captured by value in a mutable lambda, so each stored call writes to its own copies and not
    // to these locals, which are gone by then.
    int width = 0;
    int height = 0;
    // Wraps a function that returns nothing. The made-up answer -12345 stands in both columns, so
    // comparing it proves only that the call came back; the log checks in the tests do the rest.
    auto none = [](auto body) {
        return [body] {
            body();
            return -12345.0;
        };
    };
    return {
        {"Play", [] { return ZR_PlayerPlay(kUnknown); }, -1, -1},
        {"Snapshot", [] { return ZR_PlayerSnapshot(kUnknown, "/nonexistent/a.bmp"); }, -1, -1},
        {"GetTotalTime", [] { return static_cast<double>(ZR_PlayerGetTotalTime(kUnknown)); }, 0, 0},
        {"GetTime", [] { return static_cast<double>(ZR_PlayerGetTime(kUnknown)); }, 0, 0},
        {"GetPosition", [] { return ZR_PlayerGetPosition(kUnknown); }, 0, 0},
        {"GetRate", [] { return ZR_PlayerGetRate(kUnknown); }, 0, 0},
        {"SetRate", [] { return ZR_PlayerSetRate(kUnknown, 2.0f); }, -1, -1},
        {"GetScale", [] { return ZR_PlayerGetScale(kUnknown); }, 0, 0},
        {"GetVideoSize",
         [width, height]() mutable { return ZR_PlayerGetVideoSize(kUnknown, &width, &height); }, -1,
         -1},
        {"IsPaused", [] { return ZR_PlayerIsPaused(kUnknown); }, -1, 0},
        {"IsPlaying", [] { return ZR_PlayerIsPlaying(kUnknown); }, -1, 0},
        {"IsStopped", [] { return ZR_PlayerIsStopped(kUnknown); }, -1, 0},
        {"IsSeekAble", [] { return ZR_PlayerIsSeekAble(kUnknown); }, 0, 0},
        {"GetState", [] { return ZR_PlayerGetState(kUnknown); }, 7, 0},
        {"GetMute", [] { return ZR_PlayerGetMute(kUnknown); }, 1, 1},
        {"GetVolume", [] { return ZR_PlayerGetVolume(kUnknown); }, 0, 0},
        {"SetVolume", [] { return ZR_PlayerSetVolume(kUnknown, 50); }, -1, -1},
        {"GetVideoWindow", [] { return ZR_PlayerGetVideoWindow(kUnknown) == nullptr ? 0.0 : 1.0; },
         0, 0},
        {"SetVideoWindow", [] { return ZR_PlayerSetVideoWindow(kUnknown, &window); }, -1, -1},
        {"GetVideoBrightness", [] { return ZR_PlayerGetVideoBrightness(kUnknown); }, 0, 0},
        {"GetVideoContrast", [] { return ZR_PlayerGetVideoContrast(kUnknown); }, 0, 0},
        {"GetVideoHue", [] { return ZR_PlayerGetVideoHue(kUnknown); }, 0, 0},
        {"GetVideoSaturation", [] { return ZR_PlayerGetVideoSaturation(kUnknown); }, 0, 0},
        {"GetVideoGamma", [] { return ZR_PlayerGetVideoGamma(kUnknown); }, 0, 0},
        {"GetVideoSharpness", [] { return ZR_PlayerGetVideoSharpness(kUnknown); }, 0, 0},
        {"GetVideoSmoothness", [] { return ZR_PlayerGetVideoSmoothness(kUnknown); }, 0, 0},
        {"GetNetworkCaching", [] { return ZR_PlayerGetNetworkCaching(kUnknown); }, 0, 0},
        {"AddEventCallback", [plain] { return ZR_PlayerAddEventCallback(kUnknown, plain, 1); }, -1,
         -1},
        {"DelEventCallback", [plain] { return ZR_PlayerDelEventCallback(kUnknown, plain, 1); }, -1,
         -1},
        {"AddEventCallbackEx", [plain] { return ZR_PlayerAddEventCallbackEx(kUnknown, plain, 1); },
         -1, -1},
        {"DelEventCallbackEx", [plain] { return ZR_PlayerDelEventCallbackEx(kUnknown, plain, 1); },
         -1, -1},
        {"AttachEvent", [] { return ZR_PlayerAttachEvent(kUnknown, 258); }, -1, -1},
        {"AttachAllEvents", [] { return ZR_PlayerAttachAllEvents(kUnknown); }, -1, -1},
        {"PushStreamBlockData", [] { return ZR_PlayerPushStreamBlockData(kUnknown, &block); }, -1,
         -1},
        {"Close", none([] { ZR_PlayerClose(kUnknown); }), -12345, -12345},
        {"Pause", none([] { ZR_PlayerPause(kUnknown, 1); }), -12345, -12345},
        {"PauseAll", none([] { ZR_PlayerPauseAll(kUnknown, 1); }), -12345, -12345},
        {"Stop", none([] { ZR_PlayerStop(kUnknown); }), -12345, -12345},
        {"PlayNextFrame", none([] { ZR_PlayerPlayNextFrame(kUnknown); }), -12345, -12345},
        {"SetTime", none([] { ZR_PlayerSetTime(kUnknown, 5); }), -12345, -12345},
        {"SetPosition", none([] { ZR_PlayerSetPosition(kUnknown, 0.5f); }), -12345, -12345},
        {"SetScale", none([] { ZR_PlayerSetScale(kUnknown, 0.5f); }), -12345, -12345},
        {"SetMute", none([] { ZR_PlayerSetMute(kUnknown, 0); }), -12345, -12345},
        {"SetVideoBrightness", none([] { ZR_PlayerSetVideoBrightness(kUnknown, 5); }), -12345,
         -12345},
        {"SetVideoGamma", none([] { ZR_PlayerSetVideoGamma(kUnknown, 1.0f); }), -12345, -12345},
        {"ResetVideoEffect", none([] { ZR_PlayerResetVideoEffect(kUnknown); }), -12345, -12345},
        {"SetVideoSharpness", none([] { ZR_PlayerSetVideoSharpness(kUnknown, 3); }), -12345,
         -12345},
        {"SetNetworkCaching", none([] { ZR_PlayerSetNetworkCaching(kUnknown, 80); }), -12345,
         -12345},
        {"DetachEvent", none([] { ZR_PlayerDetachEvent(kUnknown, 258); }), -12345, -12345},
        {"DetachAllEvents", none([] { ZR_PlayerDetachAllEvents(kUnknown); }), -12345, -12345},
    };
}

class PlayerInterface : public testing::Test
{
protected:
    // Fini has to be harmless without an Init, since it runs here before each test. It makes the
    // first state of a test independent of the one before it.
    void SetUp() override { libZR_Player_Fini(); }
    void TearDown() override { libZR_Player_Fini(); }
};

TEST_F(PlayerInterface, WithoutInitEveryCallSaysSoAndAnswersItsValue)
{
    LogCapture capture;
    EXPECT_EQ(ZR_PlayerOpen("rtsp://192.0.2.1/live"), -1);
    const std::vector<Answer> answers = Answers();
    for (const Answer& answer : answers) {
        EXPECT_EQ(answer.call(), answer.notInitialised) << answer.name;
    }
    const auto records = capture.Records();
    // One record for Open and one for each row. A call that stays silent or logs twice changes the
    // count.
    ASSERT_EQ(records.size(), answers.size() + 1);
    for (const auto& record : records) {
        EXPECT_EQ(record.module, "ZR_Player");
        EXPECT_EQ(record.level, ZR_LOG_ERROR);
        EXPECT_EQ(record.text, "Please call libZR_Player_Init() first.");
    }
}

TEST_F(PlayerInterface, AnUnknownIdAnswersItsValueSilently)
{
    // With the core running the same calls take the second column: GetState, for instance, now
    // gives 0 where it gave 7.
    ASSERT_EQ(libZR_Player_Init(), 0);
    LogCapture capture;
    for (const Answer& answer : Answers()) {
        EXPECT_EQ(answer.call(), answer.unknownId) << answer.name;
    }
    EXPECT_EQ(capture.CountAt(ZR_LOG_ERROR) + capture.CountAt(ZR_LOG_WARNING), 0u);
}

TEST_F(PlayerInterface, InitFiniAndVersions)
{
    LogCapture capture;
    // A Fini with nothing to close is inside the capture too, so the single warning counted below
    // has to cover it and both Inits. The second Init still answers 0.
    libZR_Player_Fini();
    ASSERT_EQ(libZR_Player_Init(), 0);
    EXPECT_EQ(libZR_Player_Init(), 0);
    EXPECT_EQ(capture.CountAt(ZR_LOG_WARNING), 1u);
    EXPECT_EQ(libZR_Player_Config(), 0);
    EXPECT_EQ(libZR_Player_VersionNumber(), 0x03020000u);
    // The pattern follows the compiler's date and time macros: a day below 10 is padded with a
    // space, hence the blank in [ 1-3]. The two raw strings join into one pattern.
    const QRegularExpression version(
        R"(^3\.2\.0 \((Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 1-3]\d \d{4} )"
        R"(\d\d:\d\d:\d\d\)$)");
    EXPECT_TRUE(version.match(QString::fromUtf8(libZR_Player_Version())).hasMatch())
        << libZR_Player_Version();

    const int id = ZR_PlayerOpen("rtsp://192.0.2.1/live");
    EXPECT_EQ(id, 1);
    EXPECT_EQ(ZR_PlayerGetState(id), 0);
    // An empty MRL gives 0, unlike the -1 of a missing Init, so callers can tell the two apart.
    EXPECT_EQ(ZR_PlayerOpen(nullptr), 0);
    EXPECT_EQ(capture.Records().back().text, "Mrl is empty.");
    // Fini closes the players; after a new Init the ids start again.
    libZR_Player_Fini();
    // 7 is the answer without a core. After the next Init the old id gives 0, as an unknown one
    // does, until Open hands out 1 again.
    EXPECT_EQ(ZR_PlayerGetState(id), 7);
    ASSERT_EQ(libZR_Player_Init(), 0);
    EXPECT_EQ(ZR_PlayerGetState(id), 0);
    EXPECT_EQ(ZR_PlayerOpen("rtsp://192.0.2.1/live"), 1);
    EXPECT_EQ(PlayerHeaderEventsInC(), 274 - 258 + 7);
}

TEST_F(PlayerInterface, TheUnimplementedFunctionsSaySo)
{
    // No Init comes first: these functions log their own warning and not the request to call Init.
    // Nine calls follow, so nine records are expected.
    LogCapture capture;
    ZR_PlayerSetAspectRatio(1, 1.5f);
    EXPECT_EQ(ZR_PlayerGetAspectRatio(1), 0.0f);
    ZR_PlayerVideoSetAdjustInt(1, 2, 3);
    EXPECT_EQ(ZR_PlayerVideoGetAdjustInt(1, 2), 0);
    ZR_PlayerVideoSetAdjustFloat(1, 2, 3.0f);
    EXPECT_EQ(ZR_PlayerVideoGetAdjustFloat(1, 2), 0.0f);
    EXPECT_EQ(ZR_PlayerGetVideoRenderer(1), 1);
    EXPECT_EQ(ZR_PlayerSetVideoRenderer(1, 2), -1);
    EXPECT_EQ(ZR_PlayerGetInputBitRate(1), -1);
    const auto records = capture.Records();
    ASSERT_EQ(records.size(), 9u);
    for (const auto& record : records) {
        EXPECT_EQ(record.level, ZR_LOG_WARNING);
        EXPECT_EQ(record.text, "Not implemented.");
    }
}

// Takes over the buffer that a path function returned: the text is copied first and then released
// with ZR_Free. A null result becomes "(null)", because a std::string cannot be built from a null
// pointer and an empty text would look like a real answer.
std::string Mrl(char* text)
{
    std::string copy = text != nullptr ? text : "(null)";
    ZR_Free(text);
    return copy;
}

TEST_F(PlayerInterface, PathsBecomeMrlsBelowTheProgramsFolder)
{
    // Linux links /proc/self/exe to the running program, so the expected folder does not depend on
    // the working directory.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string above = std::filesystem::path(program).parent_path();
    EXPECT_EQ(Mrl(ZR_FilePathToMRL("./media/a.mp4")), program + "/media/a.mp4");
    // Only the leading dot and backslash are replaced; the backslash further on stays as it is.
    EXPECT_EQ(Mrl(ZR_FilePathToMRL(".\\media\\a.mp4")), program + "/media\\a.mp4");
    EXPECT_EQ(Mrl(ZR_FilePathToMRL("../a.mp4")), above + "/a.mp4");
    EXPECT_EQ(Mrl(ZR_FilePathToMRL("/srv/a.mp4")), "/srv/a.mp4");
    EXPECT_EQ(Mrl(ZR_FilePathToMRL(nullptr)), "(null)");
    // No length is cut.
    const std::string deep = "./" + std::string(3000, 'd') + "/a.mp4";
    // Dropping the dot leaves the slash that joins the path to the folder. A folder name of 3000
    // letters cannot exist on common file systems, so the result may not depend on the file being
    // there.
    EXPECT_EQ(Mrl(ZR_FilePathToMRL(deep.c_str())), program + deep.substr(1));

    // The note lies above U+FFFF, so it is a surrogate pair in UTF-16 and has to come out as one
    // sequence of four UTF-8 bytes.
    EXPECT_EQ(Mrl(ZR_FilePathWToMRL(u"./m\u00FCsic/\U0001F3B5.mp4")),
              program + "/m\xC3\xBCsic/\xF0\x9F\x8E\xB5.mp4");
    const char16_t broken[] = {u'.', u'/', 0xD800, u'a', 0};
    EXPECT_EQ(Mrl(ZR_FilePathWToMRL(broken)), "(null)");
    EXPECT_EQ(Mrl(ZR_FilePathWToMRL(nullptr)), "(null)");
}

} // namespace
