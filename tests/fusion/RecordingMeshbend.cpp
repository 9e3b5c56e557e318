/*
 * Stands between the program and the warp library: each wrapped entry point adds its call to one
 * shared log, then hands its arguments unchanged to the real function. The functions at the end
 * read that log, so a test clears it before the step it looks at and then finds the calls in the
 * order they came.
 */
#include "RecordingMeshbend.h"

#include "fusion/warp/WarpEngine.h"

namespace {

std::vector<RecordingMeshbend::Entry>& Log()
{
    // Built at first use, so even a call made during static initialisation finds a ready log.
    static std::vector<RecordingMeshbend::Entry> log;
    return log;
}

} // namespace

extern "C" {

void __real_create_grid(int channel);
void __real_delete_grid(int channel);
void __real_on_keyboard(unsigned int code, int channel, bool ctrl, bool shift);
int __real_on_mouse(int event, int x, int y, bool ctrl, bool shift, int channel);

void __wrap_create_grid(int channel)
{
    Log().push_back({RecordingMeshbend::Call::CreateGrid, channel, 0});
    __real_create_grid(channel);
}

void __wrap_delete_grid(int channel)
{
    Log().push_back({RecordingMeshbend::Call::DeleteGrid, channel, 0});
    __real_delete_grid(channel);
}

void __wrap_on_keyboard(unsigned int code, int channel, bool ctrl, bool shift)
{
    Log().push_back({RecordingMeshbend::Call::Keyboard, channel, code});
    __real_on_keyboard(code, channel, ctrl, shift);
}

int __wrap_on_mouse(int event, int x, int y, bool ctrl, bool shift, int channel)
{
    // Only the channel is kept; the event, position and modifiers go to the library alone, and its
    // result goes back to the caller.
    Log().push_back({RecordingMeshbend::Call::Mouse, channel, 0});
    return __real_on_mouse(event, x, y, ctrl, shift, channel);
}

} // extern "C"

namespace RecordingMeshbend {

const std::vector<Entry>& Calls()
{
    return Log();
}

void Clear()
{
    Log().clear();
}

std::vector<unsigned> Keys(int channel)
{
    std::vector<unsigned> keys;
    for (const Entry& entry : Log()) {
        if (entry.call == Call::Keyboard && entry.channel == channel) {
            keys.push_back(entry.code);
        }
    }
    return keys;
}

bool AnyChannelOutsideTheTable()
{
    for (const Entry& entry : Log()) {
        if (!WarpEngine::IsChannel(entry.channel)) {
            return true;
        }
    }
    return false;
}

} // namespace RecordingMeshbend
