#pragma once

#include "EventTimer.h"
#include "MediaHeader.h"
#include "Mrl.h"
#include "PlayDecoder.h"
#include "PlayerEvents.h"
#include "StreamSourceTable.h"
#include "ZR_StreamBlock.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace zr::player {

// Event numbers and player states, numbered as the interface gives them.
enum PlayerEvent : int
{
    kEventOpening = 258,
    kEventBuffering = 259,
    kEventPlaying = 260,
    kEventPaused = 261,
    kEventStopped = 262,
    kEventEndReached = 265,
    kEventEncounteredError = 266,
    kEventTimeChanged = 267,
    kEventPositionChanged = 268,
    kEventVout = 274
};

enum PlayerState : int
{
    kStateNothing = 0,
    kStateOpening = 1,
    kStateBuffering = 2,
    kStatePlaying = 3,
    kStatePaused = 4,
    kStateStopped = 5
};

// One player: one MRL played into one window through one decoder port, in file mode or in stream
// mode (pushed blocks packed into a program stream). It turns the port's window messages into
// events and converts the interface's units (percent, milliseconds, fractions) to the port's.
// Its operations are serialised by one lock that the thread holding it may take again, so a
// callback may call its own player; the port's window messages take it too.
class Player final : public WindowMessageReceiver, public std::enable_shared_from_this<Player>
{
public:
    Player(const std::string& mrl, DecoderPorts& ports, StreamSourceTable& sources,
           EventTimer& timer);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Stops, releases the stream source, the window and the port; later calls do nothing.
    void Close();

    int SetWindow(void* window);
    void* Window() const;
    int Play();
    void Pause(bool pause);
    void PauseAll(bool pause);
    void Stop();
    void NextFrame();
    int Snapshot(const std::string& path);

    std::int64_t TotalTime();
    std::int64_t Time();
    void SetTime(std::int64_t milliseconds);
    float Position();
    void SetPosition(float position);
    float Rate() const;
    int SetRate(float rate);
    float Scale() const;
    void SetScale(float scale);
    int VideoSize(int* width, int* height) const;
    int State() const { return m_state; }
    PlayMode Mode() const { return m_mode; }

    int Mute() const;
    void SetMute(bool mute);
    int Volume();
    int SetVolume(int volume);

    enum class Color
    {
        Brightness,
        Contrast,
        Saturation,
        Hue
    };
    int GetColor(Color which);
    void SetColor(Color which, int value);
    void ResetColors();
    int Sharpness();
    void SetSharpness(int level);
    int Smoothness();
    void SetSmoothness(int level);
    int NetworkCaching();
    void SetNetworkCaching(int milliseconds);

    PlayerEvents& Events() { return m_events; }
    // 1 newly attached; 0 already attached, or a time event asked of a stream-mode player.
    int AttachEvent(int event);
    void DetachEvent(int event);
    int AttachAllEvents();
    void DetachAllEvents();
    // A tick of the event timer: position, then time.
    void Tick();

    int PushBlock(const ZR_StreamBlock* block);

    void HandleWindowMessage(unsigned message) override;

private:
    void Emit(int event) { m_events.Emit(event); }
    bool OpenMedia();
    void CloseMedia();
    void FreePort();
    int ReopenStream(const MediaHeader& header);
    int InputData(const std::uint8_t* bytes, std::size_t count);
    static void InputRoutine(const std::uint8_t* bytes, unsigned count, void* user);
    void SetEnhancement(int module, std::size_t offset, int level);
    int GetEnhancement(int module, std::size_t offset);

    mutable std::recursive_mutex m_operation;
    std::string m_mrl;
    StreamSourceTable& m_sources;
    EventTimer& m_timer;
    std::unique_ptr<PlayDecoder> m_port;
    void* m_window = nullptr;
    bool m_windowAttached = false;
    std::atomic<int> m_state{kStateNothing};
    PlayMode m_mode = PlayMode::Unsupported;
    std::uint32_t m_videoCodec = ZR_CODEC_H264;
    std::uint32_t m_audioCodec = ZR_CODEC_G711_ALAW;
    std::atomic<bool> m_inputBlocked{false};
    std::atomic<int> m_width{0};
    std::atomic<int> m_height{0};
    float m_scale = 0.0f;
    bool m_soundOn = false;
    float m_rate = 1.0f;
    std::int64_t m_totalTime = 0;
    PlayerEvents m_events;
    std::atomic<bool> m_started{false};
    int m_source = 0;
    bool m_closed = false;
};

} // namespace zr::player
