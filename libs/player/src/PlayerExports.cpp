/*
 * Implements the C entry points through which a caller drives players by integer id. Open and
 * close go straight to the core that CurrentCore() returns, inside Guarded; the other entry points
 * hand OnPlayer a small lambda that works on a Player. Where a value is returned, OnPlayer also
 * gets two fallback results, which have the type of the real one. The lambdas translate at the
 * boundary: int flags become bools, and comparisons of state or mode become 1 or 0. Ranges are
 * checked in the Player methods, not here.
 */
#include "ExportGuard.h"
#include "ZR_Player.h"

using namespace zr::player;

// A missing core is reported before the argument is looked at. It gives -1 while a null mrl gives
// 0, so the two cases stay distinguishable. Only null is caught here; an empty string goes on to
// Open.
int ZR_PlayerOpen(const char* mrl)
{
    return Guarded("ZR_PlayerOpen", -1, [mrl] {
        // The local shared_ptr keeps the core alive until Open returns, even if the current core
        // is replaced meanwhile.
        const std::shared_ptr<PlayerCore> core = CurrentCore();
        if (!core) {
            LogPlayer(ZR_LOG_ERROR, "Please call libZR_Player_Init() first.");
            return -1;
        }
        if (mrl == nullptr) {
            LogPlayer(ZR_LOG_ERROR, "Mrl is empty.");
            return 0;
        }
        return core->Open(mrl);
    });
}

// Without a core this only logs. The lambda returns 0 merely to give Guarded a value of the
// fallback's type; the result is dropped.
void ZR_PlayerClose(int id)
{
    Guarded("ZR_PlayerClose", 0, [id] {
        const std::shared_ptr<PlayerCore> core = CurrentCore();
        if (!core) {
            LogPlayer(ZR_LOG_ERROR, "Please call libZR_Player_Init() first.");
            return 0;
        }
        core->Close(id);
        return 0;
    });
}

int ZR_PlayerSetVideoWindow(int id, void* window)
{
    return OnPlayer("ZR_PlayerSetVideoWindow", id, -1, -1,
                    [window](Player& player) { return player.SetWindow(window); });
}

// The casts give both fallbacks the function's return type, as a bare nullptr would have the type
// std::nullptr_t.
void* ZR_PlayerGetVideoWindow(int id)
{
    return OnPlayer("ZR_PlayerGetVideoWindow", id, static_cast<void*>(nullptr),
                    static_cast<void*>(nullptr), [](Player& player) { return player.Window(); });
}

int ZR_PlayerPlay(int id)
{
    return OnPlayer("ZR_PlayerPlay", id, -1, -1, [](Player& player) { return player.Play(); });
}

// Any nonzero pause becomes true, so 1 and -1 act alike.
void ZR_PlayerPause(int id, int pause)
{
    OnPlayer("ZR_PlayerPause", id, [pause](Player& player) { player.Pause(pause != 0); });
}

void ZR_PlayerPauseAll(int id, int pause)
{
    OnPlayer("ZR_PlayerPauseAll", id, [pause](Player& player) { player.PauseAll(pause != 0); });
}

void ZR_PlayerStop(int id)
{
    OnPlayer("ZR_PlayerStop", id, [](Player& player) { player.Stop(); });
}

void ZR_PlayerPlayNextFrame(int id)
{
    OnPlayer("ZR_PlayerPlayNextFrame", id, [](Player& player) { player.NextFrame(); });
}

// Null is tested here because Snapshot takes a std::string, which must not be built from a null
// pointer. The extension of the path selects the picture format.
int ZR_PlayerSnapshot(int id, const char* path)
{
    return OnPlayer("ZR_PlayerSnapshot", id, -1, -1, [path](Player& player) {
        return path != nullptr ? player.Snapshot(path) : -1;
    });
}

// Milliseconds, and 0 for anything but a file. The int64_t{0} fallbacks match the return type,
// which a plain 0 would not.
int64_t ZR_PlayerGetTotalTime(int id)
{
    return OnPlayer("ZR_PlayerGetTotalTime", id, int64_t{0}, int64_t{0},
                    [](Player& player) { return player.TotalTime(); });
}

int64_t ZR_PlayerGetTime(int id)
{
    return OnPlayer("ZR_PlayerGetTime", id, int64_t{0}, int64_t{0},
                    [](Player& player) { return player.Time(); });
}

// Player::SetTime limits the value to the unsigned 32-bit range, so a negative time seeks to the
// start.
void ZR_PlayerSetTime(int id, int64_t milliseconds)
{
    OnPlayer("ZR_PlayerSetTime", id,
             [milliseconds](Player& player) { player.SetTime(milliseconds); });
}

// A fraction of the total time: 30000 ms played of 120000 gives 0.25. It is 0 when the total is
// unknown.
float ZR_PlayerGetPosition(int id)
{
    return OnPlayer("ZR_PlayerGetPosition", id, 0.0f, 0.0f,
                    [](Player& player) { return player.Position(); });
}

// The fraction is limited to 0-1 by the player, and infinities and NaN are ignored.
void ZR_PlayerSetPosition(int id, float position)
{
    OnPlayer("ZR_PlayerSetPosition", id,
             [position](Player& player) { player.SetPosition(position); });
}

float ZR_PlayerGetRate(int id)
{
    return OnPlayer("ZR_PlayerGetRate", id, 0.0f, 0.0f,
                    [](Player& player) { return player.Rate(); });
}

// Rates move in doublings or halvings, so the rate reached can differ from the one asked for;
// ZR_PlayerGetRate tells the one in effect.
int ZR_PlayerSetRate(int id, float rate)
{
    return OnPlayer("ZR_PlayerSetRate", id, -1, -1,
                    [rate](Player& player) { return player.SetRate(rate); });
}

float ZR_PlayerGetScale(int id)
{
    return OnPlayer("ZR_PlayerGetScale", id, 0.0f, 0.0f,
                    [](Player& player) { return player.Scale(); });
}

// Takes effect only for a scale above 0 and up to 1, and once the picture size is known.
void ZR_PlayerSetScale(int id, float scale)
{
    OnPlayer("ZR_PlayerSetScale", id, [scale](Player& player) { player.SetScale(scale); });
}

// Either pointer may be null when the caller wants just the other value.
int ZR_PlayerGetVideoSize(int id, int* width, int* height)
{
    return OnPlayer("ZR_PlayerGetVideoSize", id, -1, -1,
                    [width, height](Player& player) { return player.VideoSize(width, height); });
}

// Compare the result with 1 instead of testing for nonzero: the fallback -1 would also count as
// true. The same holds for the playing and stopped queries.
int ZR_PlayerIsPaused(int id)
{
    return OnPlayer("ZR_PlayerIsPaused", id, -1, 0,
                    [](Player& player) { return player.State() == kStatePaused ? 1 : 0; });
}

int ZR_PlayerIsPlaying(int id)
{
    return OnPlayer("ZR_PlayerIsPlaying", id, -1, 0,
                    [](Player& player) { return player.State() == kStatePlaying ? 1 : 0; });
}

int ZR_PlayerIsStopped(int id)
{
    return OnPlayer("ZR_PlayerIsStopped", id, -1, 0,
                    [](Player& player) { return player.State() == kStateStopped ? 1 : 0; });
}

// Seeking depends on the mode alone: PlayMode::File is also what SetTime and SetPosition require
// before they act.
int ZR_PlayerIsSeekAble(int id)
{
    return OnPlayer("ZR_PlayerIsSeekAble", id, 0, 0,
                    [](Player& player) { return player.Mode() == PlayMode::File ? 1 : 0; });
}

// The cast turns the enumerator into an int, so that both fallbacks share one type.
int ZR_PlayerGetState(int id)
{
    return OnPlayer("ZR_PlayerGetState", id, static_cast<int>(ZR_PLAYER_STATE_ERROR), 0,
                    [](Player& player) { return player.State(); });
}

// Both fallbacks are 1, so a player that cannot be asked counts as muted.
int ZR_PlayerGetMute(int id)
{
    return OnPlayer("ZR_PlayerGetMute", id, 1, 1, [](Player& player) { return player.Mute(); });
}

void ZR_PlayerSetMute(int id, int mute)
{
    OnPlayer("ZR_PlayerSetMute", id, [mute](Player& player) { player.SetMute(mute != 0); });
}

int ZR_PlayerGetVolume(int id)
{
    return OnPlayer("ZR_PlayerGetVolume", id, 0, 0, [](Player& player) { return player.Volume(); });
}

// Values outside 0-100 are clamped and not refused: 150 sets full volume.
int ZR_PlayerSetVolume(int id, int volume)
{
    return OnPlayer("ZR_PlayerSetVolume", id, -1, -1,
                    [volume](Player& player) { return player.SetVolume(volume); });
}

namespace {

// Shared by the four colour getters. The name is passed in so that OnPlayer receives the export's
// name and not this helper's.
int GetColor(const char* name, int id, Player::Color which)
{
    return OnPlayer(name, id, 0, 0, [which](Player& player) { return player.GetColor(which); });
}

// Counterpart of GetColor for the setters; the value is a percentage that the player clamps to
// 0-100.
void SetColor(const char* name, int id, Player::Color which, int value)
{
    OnPlayer(name, id, [which, value](Player& player) { player.SetColor(which, value); });
}

} // namespace

int ZR_PlayerGetVideoBrightness(int id)
{
    return GetColor("ZR_PlayerGetVideoBrightness", id, Player::Color::Brightness);
}

void ZR_PlayerSetVideoBrightness(int id, int value)
{
    SetColor("ZR_PlayerSetVideoBrightness", id, Player::Color::Brightness, value);
}

int ZR_PlayerGetVideoContrast(int id)
{
    return GetColor("ZR_PlayerGetVideoContrast", id, Player::Color::Contrast);
}

void ZR_PlayerSetVideoContrast(int id, int value)
{
    SetColor("ZR_PlayerSetVideoContrast", id, Player::Color::Contrast, value);
}

int ZR_PlayerGetVideoHue(int id)
{
    return GetColor("ZR_PlayerGetVideoHue", id, Player::Color::Hue);
}

void ZR_PlayerSetVideoHue(int id, int value)
{
    SetColor("ZR_PlayerSetVideoHue", id, Player::Color::Hue, value);
}

int ZR_PlayerGetVideoSaturation(int id)
{
    return GetColor("ZR_PlayerGetVideoSaturation", id, Player::Color::Saturation);
}

void ZR_PlayerSetVideoSaturation(int id, int value)
{
    SetColor("ZR_PlayerSetVideoSaturation", id, Player::Color::Saturation, value);
}

float ZR_PlayerGetVideoGamma(int id)
{
    return OnPlayer("ZR_PlayerGetVideoGamma", id, 0.0f, 0.0f, [](Player&) { return 0.0f; });
}

void ZR_PlayerSetVideoGamma(int id, float value)
{
    static_cast<void>(value);
    OnPlayer("ZR_PlayerSetVideoGamma", id, [](Player&) {});
}

// Puts all four colours at the middle, which the getters then report as 50. Sharpness and
// smoothness are left as they are.
void ZR_PlayerResetVideoEffect(int id)
{
    OnPlayer("ZR_PlayerResetVideoEffect", id, [](Player& player) { player.ResetColors(); });
}

int ZR_PlayerGetVideoSharpness(int id)
{
    return OnPlayer("ZR_PlayerGetVideoSharpness", id, 0, 0,
                    [](Player& player) { return player.Sharpness(); });
}

// A level outside 0 to kMaxEnhancementLevel is ignored, unlike colours and volume, which are
// clamped.
void ZR_PlayerSetVideoSharpness(int id, int value)
{
    OnPlayer("ZR_PlayerSetVideoSharpness", id,
             [value](Player& player) { player.SetSharpness(value); });
}

int ZR_PlayerGetVideoSmoothness(int id)
{
    return OnPlayer("ZR_PlayerGetVideoSmoothness", id, 0, 0,
                    [](Player& player) { return player.Smoothness(); });
}

void ZR_PlayerSetVideoSmoothness(int id, int value)
{
    OnPlayer("ZR_PlayerSetVideoSmoothness", id,
             [value](Player& player) { player.SetSmoothness(value); });
}

int ZR_PlayerGetNetworkCaching(int id)
{
    return OnPlayer("ZR_PlayerGetNetworkCaching", id, 0, 0,
                    [](Player& player) { return player.NetworkCaching(); });
}

// The player keeps this in steps of 40 ms and rounds down: 250 is kept as 240.
void ZR_PlayerSetNetworkCaching(int id, int milliseconds)
{
    OnPlayer("ZR_PlayerSetNetworkCaching", id,
             [milliseconds](Player& player) { player.SetNetworkCaching(milliseconds); });
}

// A registration is the pair of callback and user, so one function may be added several times with
// different user values. Adding the same pair again gives 0 and does not cause a second call.
int ZR_PlayerAddEventCallback(int id, ZR_PlayerEventCallback callback, intptr_t user)
{
    return OnPlayer("ZR_PlayerAddEventCallback", id, -1, -1,
                    [=](Player& player) { return player.Events().AddCallback(callback, user); });
}

// Pass the same user value as when adding, since callback and user are looked up together.
int ZR_PlayerDelEventCallback(int id, ZR_PlayerEventCallback callback, intptr_t user)
{
    return OnPlayer("ZR_PlayerDelEventCallback", id, -1, -1,
                    [=](Player& player) { return player.Events().DelCallback(callback, user); });
}

int ZR_PlayerAddEventCallbackEx(int id, ZR_PlayerEventCallback callback, intptr_t user)
{
    return OnPlayer("ZR_PlayerAddEventCallbackEx", id, -1, -1,
                    [=](Player& player) { return player.Events().AddCallbackEx(callback, user); });
}

int ZR_PlayerDelEventCallbackEx(int id, ZR_PlayerEventCallback callback, intptr_t user)
{
    return OnPlayer("ZR_PlayerDelEventCallbackEx", id, -1, -1,
                    [=](Player& player) { return player.Events().DelCallbackEx(callback, user); });
}

// Adding a callback is not enough to hear of an event: delivery also requires that the event is
// attached.
int ZR_PlayerAttachEvent(int id, int event)
{
    return OnPlayer("ZR_PlayerAttachEvent", id, -1, -1,
                    [event](Player& player) { return player.AttachEvent(event); });
}

int ZR_PlayerAttachAllEvents(int id)
{
    return OnPlayer("ZR_PlayerAttachAllEvents", id, -1, -1,
                    [](Player& player) { return player.AttachAllEvents(); });
}

void ZR_PlayerDetachEvent(int id, int event)
{
    OnPlayer("ZR_PlayerDetachEvent", id, [event](Player& player) { player.DetachEvent(event); });
}

void ZR_PlayerDetachAllEvents(int id)
{
    OnPlayer("ZR_PlayerDetachAllEvents", id, [](Player& player) { player.DetachAllEvents(); });
}

// The pointer, null included, goes to PushBlock as it is.
int ZR_PlayerPushStreamBlockData(int id, ZR_StreamBlock* block)
{
    return OnPlayer("ZR_PlayerPushStreamBlockData", id, -1, -1,
                    [block](Player& player) { return player.PushBlock(block); });
}
