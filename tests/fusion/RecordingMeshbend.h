#pragma once

#include <vector>

// A recording fake of the warp library's interface, for a test linked with the linker's --wrap of
// create_grid, delete_grid, on_keyboard and on_mouse: every call the console makes is kept, then
// goes on to the library.
namespace RecordingMeshbend {

enum class Call
{
    CreateGrid,
    DeleteGrid,
    Keyboard,
    Mouse,
};

struct Entry
{
    Call call;
    int channel;
    unsigned code; // the key or numeric command of a keyboard call, else 0

    bool operator==(const Entry&) const = default;
};

const std::vector<Entry>& Calls();
void Clear();
// The numeric commands and keys given to channel, in order.
std::vector<unsigned> Keys(int channel);
// Whether any call named a channel outside 0 to 15.
bool AnyChannelOutsideTheTable();

} // namespace RecordingMeshbend
