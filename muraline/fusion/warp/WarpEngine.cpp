/*
 * Wraps the global arrays and functions of the warp library in range-checked calls. Keys, numeric
 * commands and mouse events go in through Key and MouseEvent, and their results are read back from
 * the library's arrays. Record, BlendCurve and Ramp return copies, whereas Map and Preview return
 * views into library memory. A non-null grid pointer is what counts as a grid, and Map, Preview
 * and PointHeld need one before they look further.
 */
#include "fusion/warp/WarpEngine.h"

#include "meshbend.h"

#include <algorithm>
#include <cstddef>

// The enum casts and fixed sizes below rely on these matches, so a library header with other
// values stops the build here.
static_assert(WarpEngine::kChannelCount == MESHBEND_CHANNEL_COUNT);
static_assert(WarpEngine::kRecordSize == MESHBEND_RECORD_SIZE);
static_assert(WarpEngine::kPreviewWidth == MESHBEND_PREVIEW_WIDTH);
static_assert(WarpEngine::kPreviewHeight == MESHBEND_PREVIEW_HEIGHT);
static_assert(int(WarpEngine::Mouse::Release) == MESHBEND_MOUSE_RELEASE);
static_assert(int(WarpEngine::Mouse::Press) == MESHBEND_MOUSE_PRESS);
static_assert(int(WarpEngine::Mouse::Move) == MESHBEND_MOUSE_MOVE);
static_assert(int(WarpEngine::MouseResult::Nothing) == MESHBEND_NOTHING_TO_SEND);
static_assert(int(WarpEngine::MouseResult::RecordChanged) == MESHBEND_RECORD_CHANGED);
static_assert(int(WarpEngine::MouseResult::MapEncoded) == MESHBEND_MAP_ENCODED);

namespace {

// Numeric commands of the library: a bare rebuild of the record, and all channels' video off.
constexpr unsigned kRebuildRecord = 0;
constexpr unsigned kVideoOff = 20000;

} // namespace

bool WarpEngine::CreateGrid(int channel)
{
    if (!IsChannel(channel)) {
        return false;
    }
    create_grid(channel);
    return true;
}

void WarpEngine::DeleteGrid(int channel)
{
    if (IsChannel(channel)) {
        delete_grid(channel);
    }
}

bool WarpEngine::HasGrid(int channel) const
{
    return IsChannel(channel) && grid_rec_dll[channel] != nullptr;
}

void WarpEngine::Key(unsigned code, int channel, bool ctrl, bool shift)
{
    // A refused channel gives the caller no sign: the key is just dropped.
    if (IsChannel(channel)) {
        on_keyboard(code, channel, ctrl, shift);
    }
}

void WarpEngine::RebuildRecord(int channel)
{
    Key(kRebuildRecord, channel, false, false);
}

void WarpEngine::VideoOff(int channel)
{
    // The command acts on all channels, yet Key still drops it when the channel passed is outside
    // the table.
    Key(kVideoOff, channel, false, false);
}

void WarpEngine::ResetChannel(int channel)
{
    Key(MESHBEND_KEY_SPACE, channel, false, false);
}

WarpEngine::MouseResult WarpEngine::MouseEvent(Mouse event, int x, int y, bool ctrl, bool shift,
                                               int channel)
{
    if (!IsChannel(channel)) {
        return MouseResult::Nothing;
    }
    return MouseResult(on_mouse(int(event), x, y, ctrl, shift, channel));
}

bool WarpEngine::PointHeld(int channel) const
{
    // The order matters: HasGrid refuses a bad channel before it can index the pointer table, and
    // the flag is read only through a non-null pointer.
    return HasGrid(channel) && select_valid_dll[channel] != nullptr &&
           *select_valid_dll[channel] != 0;
}

std::optional<QByteArray> WarpEngine::Record(int channel) const
{
    if (!IsChannel(channel) || cfg_data_dll[channel] == nullptr) {
        return std::nullopt;
    }
    // Given a length, QByteArray copies exactly that many bytes, zeros included, so a later
    // rebuild in the library does not alter the result.
    return QByteArray(cfg_data_dll[channel], kRecordSize);
}

bool WarpEngine::SetRecordByte(int channel, int offset, char value)
{
    if (!IsChannel(channel) || cfg_data_dll[channel] == nullptr || offset < 0 ||
        offset >= kRecordSize) {
        return false;
    }
    cfg_data_dll[channel][offset] = value;
    return true;
}

std::optional<std::array<int, 16>> WarpEngine::BlendCurve(int side, int row) const
{
    // The table holds pointers to the library's arrays, not values, so each call reads the curve
    // as it is now.
    static int(*const kSides[])[16] = {define_left_gamma, define_right_gamma, define_top_gamma,
                                       define_bottom_gamma};
    if (side < 0 || side >= 4 || row < 0 || row >= 4) {
        return std::nullopt;
    }
    std::array<int, 16> points{};
    std::copy_n(kSides[side][row], points.size(), points.begin());
    return points;
}

WarpMap WarpEngine::Map(int channel) const
{
    if (!HasGrid(channel) || map_data_dll[channel] == nullptr) {
        return {};
    }
    // The library's size is outside input to the sends: kept within its buffer.
    const int size = std::clamp(map_size_dll[channel], 0, kMapBufferBytes);
    // The span covers the whole buffer even when the map is shorter, so that the last piece sent
    // can be filled from the bytes behind the map.
    return {std::span<const char>(map_data_dll[channel], std::size_t(kMapBufferBytes)), size};
}

WarpPreview WarpEngine::Preview(int channel) const
{
    // The display size is one pair of numbers for all channels; a negative one would become a huge
    // count in the cast below.
    if (!HasGrid(channel) || col_display_dll < 1 || row_display_dll < 1) {
        return {};
    }
    // Widened before multiplying, so the product is not formed in int; 656 x 376 pixels make
    // 739968 ints.
    const std::size_t count = std::size_t(col_display_dll) * std::size_t(row_display_dll) * 3;
    return {std::span<const int>(grid_rec_dll[channel], count), col_display_dll, row_display_dll};
}

void WarpEngine::SetInputSize(int width, int height)
{
    input_w = width;
    input_h = height;
}

int WarpEngine::InputWidth() const
{
    return input_w;
}

int WarpEngine::InputHeight() const
{
    return input_h;
}

std::optional<std::array<int, 8>> WarpEngine::Ramp(int colour) const
{
    static const int(*const kColours[])[8] = {&remapping_r, &remapping_g, &remapping_b};
    if (colour < 0 || colour >= 3) {
        return std::nullopt;
    }
    std::array<int, 8> levels{};
    std::copy_n(*kColours[colour], levels.size(), levels.begin());
    return levels;
}
