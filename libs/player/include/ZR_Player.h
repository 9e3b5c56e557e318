#pragma once

/*
 * libZR_Player: plays media files and pushed live streams into a window.
 *
 * Conventions (those of ZR_CommonCore.h, plus):
 * - libZR_Player_Init creates the player core; every ZR_Player export below it logs "Please call
 *   libZR_Player_Init() first." and returns its not-initialised value (given as "not init") while
 *   there is none. An id that names no player returns the unknown-id value ("unknown") silently.
 * - A window handle is a QWidget* of the calling program, passed as void*. The player draws each
 *   decoded picture in it, and the widget's thread receives the picture-size and end-of-file
 *   notices (and the events they raise), so that thread must run a Qt event loop.
 * - Events reach the callbacks of the first callback set while their number is attached; time and
 *   position events come once a second from the library's timer thread, the others on the caller's
 *   thread or on the window's thread. A callback may call the library, but must neither close its
 *   own player nor call libZR_Player_Fini.
 * - Log records use the module tag "ZR_Player".
 */

#include "ZR_CommonCore.h"
#include "ZR_StreamBlock.h"

#include <stdint.h>

#define ZR_PLAYER_API ZR_COMMON_API

#ifdef __cplusplus
extern "C" {
#endif

/* Events. */
enum
{
    ZR_PLAYER_EVENT_OPENING = 258,           /* Play begins opening the media */
    ZR_PLAYER_EVENT_BUFFERING = 259,         /* the decoder started after a successful open */
    ZR_PLAYER_EVENT_PLAYING = 260,           /* first data taken in stream mode; resumed */
    ZR_PLAYER_EVENT_PAUSED = 261,            /* paused */
    ZR_PLAYER_EVENT_STOPPED = 262,           /* stopped, also after the end of a file */
    ZR_PLAYER_EVENT_END_REACHED = 265,       /* the file has been played to its end */
    ZR_PLAYER_EVENT_ENCOUNTERED_ERROR = 266, /* opening or starting the decoder failed */
    ZR_PLAYER_EVENT_TIME_CHANGED = 267,      /* every second, file mode only */
    ZR_PLAYER_EVENT_POSITION_CHANGED = 268,  /* every second just before 267, file mode only */
    ZR_PLAYER_EVENT_VOUT = 274               /* the picture size is known or has changed */
};

/* States returned by ZR_PlayerGetState; ERROR only while the library is not initialised. */
enum
{
    ZR_PLAYER_STATE_NOTHING = 0,
    ZR_PLAYER_STATE_OPENING = 1,
    ZR_PLAYER_STATE_BUFFERING = 2,
    ZR_PLAYER_STATE_PLAYING = 3,
    ZR_PLAYER_STATE_PAUSED = 4,
    ZR_PLAYER_STATE_STOPPED = 5,
    ZR_PLAYER_STATE_ERROR = 7
};

typedef void (*ZR_PlayerEventCallback)(int event, intptr_t user);

/* Library functions. Init: 0 (also when already initialised, logged), -1 when the core cannot be
 * made. Fini closes every player; safe without Init, and Init may follow again. */
ZR_PLAYER_API int libZR_Player_Init(void);
ZR_PLAYER_API void libZR_Player_Fini(void);
/* Always 0. */
ZR_PLAYER_API int libZR_Player_Config(void);
/* "3.2.0 (Mmm dd yyyy hh:mm:ss)" with the build date and time; 0x03020000. */
ZR_PLAYER_API const char* libZR_Player_Version(void);
ZR_PLAYER_API unsigned int libZR_Player_VersionNumber(void);

/* A new player for the MRL: stream mode for the schemes icbx, icb, rtsp and rtp (blocks are
 * pushed), file mode for file:// MRLs and paths of existing files; others fail at Play. Its id
 * 1-256, 0 for a NULL MRL or when all ids are taken; not init -1. */
ZR_PLAYER_API int ZR_PlayerOpen(const char* mrl);
/* Stops and destroys the player; its id becomes free. */
ZR_PLAYER_API void ZR_PlayerClose(int id);

/* The output window, set once: 0, or -1 (NULL, already set, not a usable widget); not init and
 * unknown -1. The getter: NULL when none. */
ZR_PLAYER_API int ZR_PlayerSetVideoWindow(int id, void* window);
ZR_PLAYER_API void* ZR_PlayerGetVideoWindow(int id);

/* Opens the media and starts it: 0, or -1 (no window, failed open: event 266, and the player
 * cannot play again); not init and unknown -1. Again while open: normal speed, 0. */
ZR_PLAYER_API int ZR_PlayerPlay(int id);
/* Pause (non-zero) or resume (0): events 261 / 260. PauseAll also refuses pushed data while
 * paused. */
ZR_PLAYER_API void ZR_PlayerPause(int id, int pause);
ZR_PLAYER_API void ZR_PlayerPauseAll(int id, int pause);
/* Stops (event 262); Play opens the media again. */
ZR_PLAYER_API void ZR_PlayerStop(int id);
/* One picture forward while a file player is paused. */
ZR_PLAYER_API void ZR_PlayerPlayNextFrame(int id);
/* Saves the current picture to a path ending in .jpg/.JPG (JPEG) or .bmp/.BMP (24-bit BMP):
 * 0, or -1 with no file written; not init and unknown -1. */
ZR_PLAYER_API int ZR_PlayerSnapshot(int id, const char* path);

/* File mode; other modes, not init and unknown 0. Total and played time in ms, position as a
 * fraction of the total; setting beyond the ends goes to the ends. */
ZR_PLAYER_API int64_t ZR_PlayerGetTotalTime(int id);
ZR_PLAYER_API int64_t ZR_PlayerGetTime(int id);
ZR_PLAYER_API void ZR_PlayerSetTime(int id, int64_t milliseconds);
ZR_PLAYER_API float ZR_PlayerGetPosition(int id);
ZR_PLAYER_API void ZR_PlayerSetPosition(int id, float position);
/* Rate in doubling steps (file mode): 0.001-10; between 0.5 and 2 normal speed. 0, or -1 (also
 * for the current rate); not init and unknown -1, getter 0.0. */
ZR_PLAYER_API float ZR_PlayerGetRate(int id);
ZR_PLAYER_API int ZR_PlayerSetRate(int id, float rate);
/* Shows the top-left scale x scale part of the picture (0 < scale <= 1, picture size known). */
ZR_PLAYER_API float ZR_PlayerGetScale(int id);
ZR_PLAYER_API void ZR_PlayerSetScale(int id, float scale);
/* The picture size as the decoder reported it (0 before): 0; not init and unknown -1. */
ZR_PLAYER_API int ZR_PlayerGetVideoSize(int id, int* width, int* height);

/* 1 when the state is paused / playing / stopped, else 0; not init -1, unknown 0. */
ZR_PLAYER_API int ZR_PlayerIsPaused(int id);
ZR_PLAYER_API int ZR_PlayerIsPlaying(int id);
ZR_PLAYER_API int ZR_PlayerIsStopped(int id);
/* 1 in file mode. */
ZR_PLAYER_API int ZR_PlayerIsSeekAble(int id);
/* A ZR_PLAYER_STATE_ value; not init 7, unknown 0. */
ZR_PLAYER_API int ZR_PlayerGetState(int id);

/* Sound: the decoder plays no audio, but keeps the setting; mute 1 (also not init and unknown)
 * when off, volume 0-100 (clamped): 0 or -1. */
ZR_PLAYER_API int ZR_PlayerGetMute(int id);
ZR_PLAYER_API void ZR_PlayerSetMute(int id, int mute);
ZR_PLAYER_API int ZR_PlayerGetVolume(int id);
ZR_PLAYER_API int ZR_PlayerSetVolume(int id, int volume);

/* Picture settings 0-100 (50 the middle, clamped); getters 0 when not init or unknown. Reset puts
 * brightness, contrast, saturation and hue back to the middle. Gamma is always 0. */
ZR_PLAYER_API int ZR_PlayerGetVideoBrightness(int id);
ZR_PLAYER_API void ZR_PlayerSetVideoBrightness(int id, int value);
ZR_PLAYER_API int ZR_PlayerGetVideoContrast(int id);
ZR_PLAYER_API void ZR_PlayerSetVideoContrast(int id, int value);
ZR_PLAYER_API int ZR_PlayerGetVideoHue(int id);
ZR_PLAYER_API void ZR_PlayerSetVideoHue(int id, int value);
ZR_PLAYER_API int ZR_PlayerGetVideoSaturation(int id);
ZR_PLAYER_API void ZR_PlayerSetVideoSaturation(int id, int value);
ZR_PLAYER_API float ZR_PlayerGetVideoGamma(int id);
ZR_PLAYER_API void ZR_PlayerSetVideoGamma(int id, float value);
ZR_PLAYER_API void ZR_PlayerResetVideoEffect(int id);
/* Sharpening and noise-reduction strength 0-9; other values are ignored. Kept by the decoder,
 * which does not filter the picture with them. */
ZR_PLAYER_API int ZR_PlayerGetVideoSharpness(int id);
ZR_PLAYER_API void ZR_PlayerSetVideoSharpness(int id, int value);
ZR_PLAYER_API int ZR_PlayerGetVideoSmoothness(int id);
ZR_PLAYER_API void ZR_PlayerSetVideoSmoothness(int id, int value);
/* Display buffering in ms, in steps of 40 (one picture). */
ZR_PLAYER_API int ZR_PlayerGetNetworkCaching(int id);
ZR_PLAYER_API void ZR_PlayerSetNetworkCaching(int id, int milliseconds);

/* Callback pairs: Add 1 when added, 0 when the pair was there; Del 1. The Ex set is only kept,
 * no event reaches it. Not init and unknown -1. */
ZR_PLAYER_API int ZR_PlayerAddEventCallback(int id, ZR_PlayerEventCallback callback, intptr_t user);
ZR_PLAYER_API int ZR_PlayerDelEventCallback(int id, ZR_PlayerEventCallback callback, intptr_t user);
ZR_PLAYER_API int ZR_PlayerAddEventCallbackEx(int id, ZR_PlayerEventCallback callback,
                                              intptr_t user);
ZR_PLAYER_API int ZR_PlayerDelEventCallbackEx(int id, ZR_PlayerEventCallback callback,
                                              intptr_t user);
/* Attach: 1 newly attached, 0 already, or 267/268 asked of a stream player; not init and unknown
 * -1. AttachAll attaches the ten events above: 1. */
ZR_PLAYER_API int ZR_PlayerAttachEvent(int id, int event);
ZR_PLAYER_API int ZR_PlayerAttachAllEvents(int id);
ZR_PLAYER_API void ZR_PlayerDetachEvent(int id, int event);
ZR_PLAYER_API void ZR_PlayerDetachAllEvents(int id);

/* Feeds a stream player one block ("avc1", "JPEG", "PCMA"/"PCMU" while sound is on, a 40-byte
 * "HKMI" media header, or "MP2P" program stream): 1 packed into the stream, 0 taken otherwise or
 * skipped, -1 refused (paused with PauseAll, NULL, stream not open); not init and unknown -1.
 * The block stays the caller's. */
ZR_PLAYER_API int ZR_PlayerPushStreamBlockData(int id, ZR_StreamBlock* block);

/* Not implemented: each logs so; the results are fixed. */
ZR_PLAYER_API void ZR_PlayerSetAspectRatio(int id, float ratio);
ZR_PLAYER_API float ZR_PlayerGetAspectRatio(int id);
ZR_PLAYER_API void ZR_PlayerVideoSetAdjustInt(int id, unsigned int option, int value);
ZR_PLAYER_API int ZR_PlayerVideoGetAdjustInt(int id, unsigned int option); /* 0 */
ZR_PLAYER_API void ZR_PlayerVideoSetAdjustFloat(int id, unsigned int option, float value);
ZR_PLAYER_API float ZR_PlayerVideoGetAdjustFloat(int id, unsigned int option); /* 0.0 */
ZR_PLAYER_API int ZR_PlayerGetVideoRenderer(int id);                           /* 1 */
ZR_PLAYER_API int ZR_PlayerSetVideoRenderer(int id, int renderer);             /* -1 */
ZR_PLAYER_API int ZR_PlayerGetInputBitRate(int id);                            /* -1 */

/* The path as an MRL the player opens: "./x" below the program's folder, "../x" below the folder
 * above it, others unchanged (backslash forms alike). NULL for NULL; needs no Init. Released
 * with ZR_Free. The W form takes UTF-16 (NULL also for invalid UTF-16). */
ZR_PLAYER_API char* ZR_FilePathToMRL(const char* path);
ZR_PLAYER_API char* ZR_FilePathWToMRL(const char16_t* path);

#ifdef __cplusplus
}
#endif
