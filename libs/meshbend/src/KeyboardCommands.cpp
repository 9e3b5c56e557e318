/*
 * Runs one key command on a created channel and then the follow-up steps its returned flags ask
 * for. Their order is fixed, and the record is published last whatever the flags.
 */
#include "BlendCurves.h"
#include "ChannelProducts.h"
#include "ChannelTable.h"
#include "CommandTable.h"
#include "OutputWindow.h"
#include "meshbend.h"

using namespace meshbend;

extern "C" void on_keyboard(unsigned int code, int channel, bool ctrl, bool shift)
{
    WarpChannelState* state = FindCreatedChannel(channel);
    if (state == nullptr) {
        return;
    }
    state->lineDrag = shift;
    const unsigned followUps = RunCommand(channel, *state, code, ctrl);
    if (followUps & kFollowCurves) {
        GenerateBlendCurves(state->Live());
    }
    // A reset rebuild takes precedence when both flags are set, so the channel is rebuilt at most
    // once.
    if (followUps & kFollowResetRebuild) {
        RebuildChannel(*state, LatticeMode::Reset);
    } else if (followUps & kFollowRebuild) {
        RebuildChannel(*state, LatticeMode::CarryOver);
    }
    if (followUps & kFollowWindow) {
        ApplyOutputWindow(*state);
    }
    if (followUps & kFollowEncode) {
        EncodeMap(channel, *state);
    }
    PublishRecord(channel, *state);
}
