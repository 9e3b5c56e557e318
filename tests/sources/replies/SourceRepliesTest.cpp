#include "sources/replies/SourceReplies.h"

#include "HexBytes.h"
#include "SettableDevice.h"
#include "core/DeviceEvents.h"
#include "device/SourceReplyView.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/state/InputTypeNames.h"
#include "sources/api/InputSignals.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <span>

namespace {

// The view as the input replies see it: the answers are what the test sets, the warp sizes are
// recorded.
class FakeSourceView : public SourceReplyView
{
public:
    std::optional<int> SourceCodeToInput(int code) const override
    {
        if (!hasModelObject) {
            return std::nullopt;
        }
        const auto mapped = sourceCodes.find(code);
        return mapped != sourceCodes.end() ? mapped->second : code;
    }
    int GetSourceTreeItemCount() const override { return sourceTreeItems; }
    bool IsSourceSubItem(int item) const override { return isSubItem(item); }
    void SetWarpInputSize(int width, int height) override
    {
        warpSizes.push_back(QStringLiteral("%1 %2").arg(width).arg(height));
    }

    bool hasModelObject = true;
    std::map<int, int> sourceCodes; // codes not listed map to themselves
    int sourceTreeItems = 0;
    std::function<bool(int)> isSubItem = [](int) {
        return true;
    };
    QStringList warpSizes;
};

class SourceRepliesTest : public testing::Test
{
protected:
    SourceRepliesTest()
    {
        RegisterSourceReplies(m_dispatcher, m_inputs, m_device, m_names, m_view);
    }

    void SetDevice(DeviceKind kind, ModelCode model)
    {
        m_device.kind = kind;
        m_device.model = model;
    }

    void Dispatch(const char* hex)
    {
        const QByteArray frame = HexBytes(QLatin1String(hex));
        m_dispatcher.DispatchReply(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(frame.constData()),
                                          static_cast<std::size_t>(frame.size())));
    }

    DeviceEvents m_events;
    InputSignals m_inputs{m_events};
    SettableDevice m_device;
    InputTypeNames m_names;
    FakeSourceView m_view;
    ReplyDispatcher m_dispatcher{m_device};
};

TEST_F(SourceRepliesTest, TheInputTypeReplyRenamesTheInputAndMarksThePaneStale)
{
    for (int input = 0; input < 24; ++input) {
        m_names.Set(input, QStringLiteral("DVI"));
    }
    m_names.SetStale(false);

    Dispatch("E9 01 02 03 07 F6 0D 0A");

    EXPECT_EQ(m_names.Names().value(3), QStringLiteral("SVIDEO"));
    EXPECT_EQ(m_names.Names().value(2), QStringLiteral("DVI"));
    EXPECT_TRUE(m_names.IsStale());
}

TEST_F(SourceRepliesTest, InputSizeFillsThePositionOfItsInput)
{
    const char* frame = "E9 05 03 07 80 04 38 4C 0D 0A";
    SetDevice(DeviceKind::VideoWall, 9);
    Dispatch(frame);
    EXPECT_EQ(m_inputs.SizeAt(5), (SignalSize{1920, 1080}));

    // The edge-blending kind reads the short form: width in bytes 1 and 3, height in 4 and 5.
    SetDevice(DeviceKind::EdgeBlending, 9);
    Dispatch(frame);
    EXPECT_EQ(m_inputs.FusionInputSize(), (SignalSize{0x0507, 0x8004}));
    EXPECT_EQ(m_view.warpSizes, QStringList{QStringLiteral("1287 32772")});

    // The processor kind asks the model object; separation walks the tree past its card items
    // (one card item, then seven inputs, per card).
    SetDevice(DeviceKind::Processor, 9);
    m_view.sourceCodes = {{5, 40}};
    Dispatch(frame);
    EXPECT_EQ(m_inputs.SizeAt(40).width, 1920);
    SetDevice(DeviceKind::Separation, 101);
    m_view.sourceTreeItems = 32;
    m_view.isSubItem = [](int item) {
        return (item - 1) % 8 != 0;
    };
    Dispatch("E9 07 03 01 00 00 80 00 0D 0A");
    EXPECT_EQ(m_inputs.SizeAt(9), (SignalSize{256, 128}));
}

TEST_F(SourceRepliesTest, TheInputFlagFollowsItsByte)
{
    SetDevice(DeviceKind::Processor, 9);
    m_view.sourceCodes = {{3, 2}};
    Dispatch("E9 01 92 03 05 82 0D 0A");
    EXPECT_EQ(m_inputs.FlagAt(2), 1);
    EXPECT_EQ(m_inputs.FlagAt(3), 0);
    Dispatch("E9 01 92 03 00 7D 0D 0A");
    EXPECT_EQ(m_inputs.FlagAt(2), 0);
}

TEST_F(SourceRepliesTest, DeviceGivenIndicesOutsideTheirTablesChangeNothing)
{
    const InputSignals::SizeTable widths = m_inputs.Widths();
    const InputSignals::SizeTable heights = m_inputs.Heights();
    QSignalSpy changes(&m_inputs, &InputSignals::changed);
    SetDevice(DeviceKind::Processor, 9);
    m_view.sourceCodes = {{5, 448}, {6, -1}};
    Dispatch("E9 05 03 07 80 04 38 4C 0D 0A");
    Dispatch("E9 06 03 07 80 04 38 4C 0D 0A");
    Dispatch("E9 01 92 05 01 82 0D 0A");
    m_view.hasModelObject = false;
    Dispatch("E9 01 92 07 01 84 0D 0A");
    // The eight-byte input size is not the ten-byte form the video wall reads.
    SetDevice(DeviceKind::VideoWall, 9);
    Dispatch("E9 05 03 07 80 04 0D 0A");
    // A separation walk over card items only ends past the tables.
    SetDevice(DeviceKind::Separation, 101);
    m_view.sourceTreeItems = 100000;
    m_view.isSubItem = [](int) {
        return false;
    };
    Dispatch("E9 FF 03 07 80 04 38 4C 0D 0A");
    EXPECT_EQ(m_inputs.Widths(), widths);
    EXPECT_EQ(m_inputs.Heights(), heights);
    // Every change of a size or a flag is announced: none was.
    EXPECT_EQ(changes.count(), 0);
}

} // namespace
