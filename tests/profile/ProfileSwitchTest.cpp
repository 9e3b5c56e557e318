#include "ControllerRig.h"
#include "HexBytes.h"
#include "SpinEventLoop.h"
#include "core/DeviceEvents.h"
#include "models/DeviceType_State.h"
#include "models/ModelFactory.h"
#include "profile/WallModelSwitch.h"
#include "wall/commands/DemoDeviceCommand.h"
#include "wall/commands/WallParts.h"
#include "wall/session/WallSession.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>
#include <typeinfo>

namespace {

// Whether the model object in use is one of the model's class.
bool IsObjectOf(const DeviceType_State* object, ModelCode code)
{
    const std::unique_ptr<DeviceType_State> expected = CreateDeviceType(code);
    return object != nullptr && expected != nullptr && typeid(*object) == typeid(*expected);
}

// What the device and its readers were at a model-changed event.
struct Announced
{
    DeviceKind kind;
    ModelCode model;
    bool operator==(const Announced&) const = default;
};

// The wall's steps of a model switch, recorded in place of the wall session's.
class RecordingWall final : public WallModelSwitch
{
public:
    void ApplyProcessorKind() override { calls.push_back(QStringLiteral("processor kind")); }
    void SetupSeparationWall() override { calls.push_back(QStringLiteral("separation wall")); }
    void LoadModelFiles() override { calls.push_back(QStringLiteral("load model files")); }
    void ClearPictureList() override { calls.push_back(QStringLiteral("clear pictures")); }
    void RefreshModelUi() override { calls.push_back(QStringLiteral("refresh model ui")); }

    QStringList calls;
};

// The session with its profile over in-memory links: the hello answer, the kind switch and the
// demo device change the kind and model through the profile, and a controller's device (the
// context's) and the channel's routing read the change from it.
class ProfileSwitchTest : public testing::Test
{
protected:
    ProfileSwitchTest()
    {
        QObject::connect(&rig.session.Device().Events(), &DeviceEvents::modelChanged, [this] {
            announced.push_back({reader.Kind(), reader.Model()});
        });
    }

    // E9 <size> 01 <model> <variant> <sum> 0D 0A on the network link, as the answer to a hello of
    // the console's.
    bool Answer(int modelIndex, int variant)
    {
        rig.session.Device().Routes().Pending().Expect(ReplyHandlerId::HelloAnswer);
        return rig.Feed(QStringLiteral("E9 00 01 %1 %2 00 0D 0A")
                            .arg(modelIndex, 2, 16, QLatin1Char('0'))
                            .arg(variant, 2, 16, QLatin1Char('0'))
                            .toLatin1()
                            .constData());
    }

    // Every reader of the kind and model sees the profile's.
    void ExpectReadersSee(DeviceKind kind, ModelCode model) const
    {
        EXPECT_EQ(profile.Kind(), kind);
        EXPECT_EQ(profile.Model(), model);
        EXPECT_EQ(reader.Kind(), kind);
        EXPECT_EQ(reader.Model(), model);
        EXPECT_EQ(rig.session.Device().Link().Device().Kind(), kind);
        EXPECT_EQ(rig.session.Device().Link().Device().Model(), model);
    }

    ControllerRig rig;
    DeviceProfile& profile = rig.stack.profile;
    const CurrentDevice& reader = rig.session.Device().Context().device;
    std::vector<Announced> announced;
};

TEST_F(ProfileSwitchTest, AHelloAnswerNamingAnotherModelSwitchesThroughTheProfile)
{
    ASSERT_TRUE(Answer(0x11, 2));
    ExpectReadersSee(DeviceKind::Processor, 20);
    EXPECT_TRUE(IsObjectOf(profile.ModelObject(), 20));
    EXPECT_EQ(announced, (std::vector<Announced>{{DeviceKind::Processor, 20}}));

    // The repeated hello's answer keeps the model object and announces nothing.
    const DeviceType_State* model = profile.ModelObject();
    ASSERT_TRUE(Answer(0x11, 2));
    EXPECT_EQ(profile.ModelObject(), model);
    EXPECT_EQ(announced.size(), 1u);

    // The separation family: the code without a model object, the separation wall set up.
    ASSERT_TRUE(Answer(0xA0, 4));
    ExpectReadersSee(DeviceKind::Separation, 104);
    EXPECT_EQ(profile.ModelObject(), nullptr);
}

// The profile takes the model and passes the wall's steps on in the answer's order.
TEST_F(ProfileSwitchTest, TheWallStepsOfAnAnswerReachTheRegisteredWallInOrder)
{
    const struct
    {
        const char* name;
        DeviceKind before;
        int modelIndex;
        int variant;
        ModelCode model;
        QStringList calls;
    } rows[] = {
        {"another processor model",
         DeviceKind::Processor,
         0x11,
         2,
         20,
         {"load model files", "clear pictures", "refresh model ui"}},
        {"a processor model while a video wall",
         DeviceKind::VideoWall,
         0x00,
         0,
         0,
         {"processor kind", "load model files", "clear pictures", "refresh model ui"}},
        {"a separation model",
         DeviceKind::Processor,
         0xA0,
         4,
         104,
         {"clear pictures", "separation wall"}},
    };
    RecordingWall wall;
    profile.SetWallSwitch(&wall);
    for (const auto& row : rows) {
        profile.SetDeviceKind(row.before);
        profile.SelectModel(9);
        wall.calls.clear();
        ASSERT_TRUE(Answer(row.modelIndex, row.variant)) << row.name;
        EXPECT_EQ(profile.Model(), row.model) << row.name;
        EXPECT_EQ(wall.calls, row.calls) << row.name;
    }
    profile.SetWallSwitch(nullptr);
}

TEST_F(ProfileSwitchTest, TheKindSwitchGoesThroughTheProfile)
{
    rig.session.Device().OnCommand(WallSession::ID_SWITCH_SEPARATION);
    ExpectReadersSee(DeviceKind::Separation, 105);
    EXPECT_EQ(reader.KindIniSection(), QLatin1String("SPLICE_CONFIG"));
    EXPECT_EQ(profile.ModelObject(), nullptr);

    rig.session.Device().OnCommand(WallSession::ID_SWITCH_EDGE_BLENDING);
    ExpectReadersSee(DeviceKind::EdgeBlending, 105);
    EXPECT_EQ(reader.KindIniSection(), QLatin1String("FUSION_CONFIG"));

    // Back to the processor kind on its first model, announced with the model in place.
    announced.clear();
    rig.session.Device().OnCommand(WallSession::ID_SWITCH_PROCESSOR);
    ExpectReadersSee(DeviceKind::Processor, 9);
    EXPECT_TRUE(IsObjectOf(profile.ModelObject(), 9));
    EXPECT_EQ(reader.KindIniPath(), rig.folder.Path(QStringLiteral("Config/ConfigInfo_P.ini")));
    EXPECT_EQ(announced, (std::vector<Announced>{{DeviceKind::Processor, 9}}));
}

TEST_F(ProfileSwitchTest, TheDemoDeviceReportsItsModelToTheProfile)
{
    DemoDeviceCommand demo(WallPartsOf(rig.session),
                           {rig.session.Profile(), rig.session.Connection(),
                            [this](std::span<const std::uint8_t> frame) {
                                rig.session.Device().Dispatch(frame);
                            }},
                           {});
    const QByteArray frame = HexBytes(QStringLiteral(
        "EA 65 15 00 26 01 04 00 04 02 07 80 04 38 02 07 80 04 38 02 07 80 04 38 02 07 80 04 38"
        " 01 04 01 01 01 01 B0 0D 0A"));
    demo.Apply({101, 6, frame});
    ExpectReadersSee(DeviceKind::Separation, 101);
    demo.Apply({106, 6, frame});
    ExpectReadersSee(DeviceKind::Separation, 106);
}

} // namespace
