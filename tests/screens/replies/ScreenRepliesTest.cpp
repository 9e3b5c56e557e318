#include "screens/replies/ScreenReplies.h"

#include "HexBytes.h"
#include "SettableDevice.h"
#include "core/DeviceEvents.h"
#include "link/replies/ReplyDispatcher.h"
#include "screens/api/ScreenGaps.h"
#include "screens/replies/OutputTimingReply.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace {

// The screen gaps that the replies set, with the events they follow.
struct GapsRig
{
    DeviceEvents events;
    ScreenGaps gaps{events};
};

// The read of the map (E9 01 31) that its reply answers, in either form.
void AskForTheMap(ReplyDispatcher& dispatcher)
{
    dispatcher.Pending().Expect(ReplyHandlerId::OutputMapReply);
}

void Dispatch(ReplyDispatcher& dispatcher, const QByteArray& frame)
{
    dispatcher.DispatchReply(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(frame.constData()),
                                      static_cast<std::size_t>(frame.size())));
}

// A port-map reply of two screens on ports 5 and 2 (sent as 4 and 1), one card of six ports.
QByteArray PortMapReply()
{
    return HexBytes(QStringLiteral("EA 01 31 00 13 02 04 01 01 06 01 01 01 01 00 00 41 0D 0A"));
}

// The port-map reply on each kind and model opens the dialog of its form, once and after the
// dispatch, with the reply and the console's state as it came; the separation models without a
// map and the splicers open nothing.
TEST(ScreenRepliesTest, ThePortMapReplyOpensTheDialogOfItsFormAfterTheDispatch)
{
    using enum PortMapForm;
    const struct
    {
        DeviceKind kind;
        ModelCode model;
        std::optional<PortMapForm> form;
    } cases[] = {
        {DeviceKind::Separation, 103, SixPort},     {DeviceKind::Separation, 104, SixPort},
        {DeviceKind::Separation, 105, SixPort},     {DeviceKind::Separation, 101, Separation},
        {DeviceKind::Separation, 102, Separation},  {DeviceKind::Separation, 106, Separation},
        {DeviceKind::Separation, 109, Separation},  {DeviceKind::Separation, 110, std::nullopt},
        {DeviceKind::Processor, 4, Processor},      {DeviceKind::Processor, 104, Processor},
        {DeviceKind::VideoWall, 104, std::nullopt},
    };
    for (const auto& c : cases) {
        SettableDevice device;
        device.kind = c.kind;
        device.model = c.model;
        ReplyDispatcher dispatcher(device);
        std::vector<PortMapRequest> opened;
        PortMapReplyHost host;
        host.context = [] {
            return PortMapContext{2, 1, 2, {}};
        };
        host.openPortMap = [&opened](const PortMapRequest& request) {
            opened.push_back(request);
        };
        GapsRig rig;
        RegisterScreenReplies(dispatcher, rig.gaps, device, host);
        AskForTheMap(dispatcher);
        Dispatch(dispatcher, PortMapReply());
        EXPECT_TRUE(opened.empty()) << c.model; // not inside the dispatch
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(opened.size(), c.form ? 1U : 0U) << c.model;
        if (c.form) {
            const QByteArray reply = PortMapReply();
            EXPECT_EQ(opened[0].form, *c.form) << c.model;
            EXPECT_EQ(opened[0].reply, std::vector<std::uint8_t>(reply.begin(), reply.end()));
            EXPECT_EQ(opened[0].modelCode, c.model);
            EXPECT_EQ(opened[0].context.language, 2);
            EXPECT_EQ(opened[0].context.columns, 2);
        }
    }
}

// The dialog is modal: replies that come while it is asked for or showing open no second one on
// top, and one after it has closed opens it again.
TEST(ScreenRepliesTest, APortMapReplyWhileTheMapIsOpenOpensNoSecondMap)
{
    SettableDevice device;
    device.kind = DeviceKind::Separation;
    device.model = 104;
    ReplyDispatcher dispatcher(device);
    int opened = 0;
    int openAtOnce = 0;
    int depth = 0;
    GapsRig rig;
    RegisterScreenReplies(dispatcher, rig.gaps, device,
                          {[] { return PortMapContext{}; },
                           [&](const PortMapRequest&) {
                               ++opened;
                               openAtOnce = std::max(openAtOnce, ++depth);
                               // The dialog's own loop, while the device answers again.
                               if (opened == 1) {
                                   Dispatch(dispatcher, PortMapReply());
                                   QCoreApplication::sendPostedEvents();
                               }
                               --depth;
                           }});
    // Each reply answers a read of the console's: only the open dialog keeps them out.
    for (int read = 0; read < 3; ++read) {
        AskForTheMap(dispatcher);
    }
    Dispatch(dispatcher, PortMapReply());
    Dispatch(dispatcher, PortMapReply());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(openAtOnce, 1);

    AskForTheMap(dispatcher);
    Dispatch(dispatcher, PortMapReply());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(opened, 2);
}

TEST(ScreenRepliesTest, APortMapOpenStillPendingWhenTheDispatcherGoesNeverRuns)
{
    SettableDevice device;
    device.kind = DeviceKind::Separation;
    device.model = 104;
    int opened = 0;
    GapsRig rig;
    {
        ReplyDispatcher dispatcher(device);
        RegisterScreenReplies(dispatcher, rig.gaps, device,
                              {[] { return PortMapContext{}; },
                               [&opened](const PortMapRequest&) {
                                   ++opened;
                               }});
        AskForTheMap(dispatcher);
        Dispatch(dispatcher, PortMapReply());
    }
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(opened, 0);
}

TEST(ScreenRepliesTest, TheGapsReplySetsBothGaps)
{
    SettableDevice device;
    ReplyDispatcher dispatcher(device);
    GapsRig rig;
    RegisterScreenReplies(dispatcher, rig.gaps, device);
    Dispatch(dispatcher, HexBytes(QStringLiteral("E9 01 14 04 86 8A 0D 0A")));
    EXPECT_EQ(rig.gaps.Horizontal(), 4);
    EXPECT_EQ(rig.gaps.Vertical(), 0x86);
}

// The timing reply hands the dialog a copy of its 49 bytes after the dispatch; a frame of another
// size opens nothing, and a reply while the dialog is asked for or open is dropped.
TEST(ScreenRepliesTest, TheTimingReplyOpensItsDialogOnceWithACopyOfTheFrame)
{
    SettableDevice device;
    ReplyDispatcher dispatcher(device);
    std::vector<std::vector<std::uint8_t>> shown;
    RegisterOutputTimingReply(dispatcher, {[&shown](const std::vector<std::uint8_t>& reply) {
                                               shown.push_back(reply);
                                               return std::optional<QString>();
                                           },
                                           [] {
                                               return DeviceLinkRef{};
                                           }});
    QByteArray timing(49, '\x11');
    timing[0] = char(0xEA);
    timing[2] = char(0xEC);
    Dispatch(dispatcher, timing.left(48));
    Dispatch(dispatcher, timing + timing.left(1));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(shown.empty());

    // Two reads of the console's: the second reply finds the dialog asked for.
    dispatcher.Pending().Expect(ReplyHandlerId::OutputTimingReply);
    dispatcher.Pending().Expect(ReplyHandlerId::OutputTimingReply);
    Dispatch(dispatcher, timing);
    Dispatch(dispatcher, timing);
    EXPECT_TRUE(shown.empty());
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(
        QByteArray(reinterpret_cast<const char*>(shown[0].data()), qsizetype(shown[0].size())),
        timing);
    // Once it is answered, the next reply opens it again.
    dispatcher.Pending().Expect(ReplyHandlerId::OutputTimingReply);
    Dispatch(dispatcher, timing);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(shown.size(), 2u);
}

} // namespace
