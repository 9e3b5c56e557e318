/*
 * Creates and tears down one channel's grid and keeps the exported per-channel arrays in step with
 * the buffers behind them. Creation withdraws the old pointers, allocates, sets the editing
 * defaults and resets the channel before its products are rebuilt. Deletion withdraws the pointers
 * first, so that none still leads to a released buffer.
 */
#include "ChannelProducts.h"
#include "ChannelReset.h"
#include "ChannelTable.h"
#include "ModelSpace.h"
#include "meshbend.h"

using namespace meshbend;

namespace {

void Unpublish(int channel)
{
    cfg_data_dll[channel] = nullptr;
    map_data_dll[channel] = nullptr;
    map_size_dll[channel] = 0;
    grid_rec_dll[channel] = nullptr;
}

} // namespace

extern "C" void create_grid(int channel)
{
    WarpChannelState* state = FindChannel(channel);
    if (state == nullptr) {
        return;
    }
    Unpublish(channel);
    if (!AllocateBuffers(state->buffers)) {
        return;
    }
    state->videoFlag = 0;
    state->editMode = 1;
    state->undoCount = 0;
    state->selectedRow = kNoSelection;
    state->selectedColumn = kNoSelection;
    state->selectedGuide = kNoSelection;
    state->twoPointState = kTwoPointIdle;
    state->rotationAngle = 0.0f;
    state->rotated = false;
    state->autoFormat = true;
    state->cropAdjust = false;
    state->lineDrag = false;
    state->arrowStep = 0.6f;
    ResetChannel(*state);

    grid_rec_dll[channel] = state->buffers.preview.get();
    select_valid_dll[channel] = &state->pointHeld;
    row_display_dll = kPreviewHeight;
    col_display_dll = kPreviewWidth;
    RebuildChannel(*state, LatticeMode::CarryOver);
}

extern "C" void delete_grid(int channel)
{
    WarpChannelState* state = FindChannel(channel);
    if (state == nullptr) {
        return;
    }
    Unpublish(channel);
    ReleaseBuffers(state->buffers);
    // Unpublish leaves select_valid_dll pointing at this field, so a caller that still reads it
    // after deletion finds 0.
    state->pointHeld = 0;
}
