#pragma once

#include "ControllerRig.h"
#include "FusionTestLinks.h"
#include "RecordingMeshbend.h"
#include "SessionChannel.h"
#include "SpinEventLoop.h"
#include "fusion/FusionController.h"
#include "fusion/warp/WarpEngine.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

// A fusion controller over the rig's in-memory network link, the console switched to edge blending
// (two channels, channel 1 current) and the link opened again after the switch. A test's SetUp
// starts it with its dialogs, does what its cases need, then marks where its own traffic begins.
class FusionControllerFixture : public ::testing::Test
{
protected:
    using Bytes = std::vector<QByteArray>;

    void StartInEdgeBlending(FusionDialogs dialogs)
    {
        fusion.emplace(rig.session.Device().Context(), links.Links(), std::move(dialogs));
        QObject::connect(&fusion->Pushes(), &FusionPushWorker::finished, &rig.context,
                         [this](int, int sent, int total) {
                             ++finished;
                             complete = complete && sent == total;
                         });
        ASSERT_TRUE(Run(WallSession::ID_SWITCH_EDGE_BLENDING));
        // The switch disconnects; the controller's link is opened again.
        ASSERT_TRUE(
            SessionChannel(rig.session.Device()).OpenNetwork(UdpLinkSettings{}, &rig.context));
    }
    // From here on the warp library's calls, the link's writes and the boxes count for the test.
    void MarkStart()
    {
        RecordingMeshbend::Clear();
        writtenBefore = rig.network.Writes().size();
        boxesBefore = rig.boxes.Requests().size();
    }
    void TearDown() override
    {
        fusion.reset();
        for (int channel = 0; channel < kFusionChannelCount; ++channel) {
            WarpEngine().DeleteGrid(channel);
        }
        EXPECT_FALSE(RecordingMeshbend::AnyChannelOutsideTheTable());
    }

    bool Run(int command) { return rig.session.Device().Context().commands.Dispatch(command); }
    CommandState State(int command) const
    {
        return rig.session.Device().Context().commands.State(command).value_or(CommandState{});
    }
    // The boxes shown since the start mark, by text key.
    std::vector<QString> Boxes() const
    {
        std::vector<QString> keys;
        for (std::size_t k = boxesBefore; k < rig.boxes.Requests().size(); ++k) {
            keys.push_back(rig.boxes.Requests()[k].textKey);
        }
        return keys;
    }
    // What the link took since the start mark.
    Bytes Sent() const
    {
        const Bytes all = rig.network.Writes();
        return Bytes(all.begin() + std::ptrdiff_t(writtenBefore), all.end());
    }
    // Waits until pushes more pushes have ended, and gives what the link took since the start
    // mark.
    Bytes AfterPushes(int pushes)
    {
        const int until = finishedSeen + pushes;
        EXPECT_TRUE(SpinEventLoop([&] { return finished >= until; }));
        EXPECT_TRUE(complete);
        finishedSeen = until;
        return Sent();
    }

    ControllerRig rig;
    FusionTestLinks links{rig.session.Device(), &rig.context};
    std::optional<FusionController> fusion;
    int finished = 0;
    int finishedSeen = 0;
    bool complete = true;
    std::size_t writtenBefore = 0;
    std::size_t boxesBefore = 0;
};
