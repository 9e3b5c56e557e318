/*
 * Drives one decoder port through opening, playing, pausing and closing, and reports each step as
 * an event. In stream mode PushBlock sorts blocks by codec: H.264, JPEG and G.711 go to the source
 * table, whose consumer InputRoutine hands bytes to InputData and so to the port, while program
 * stream data goes to InputData directly. A changed video codec makes ReopenStream restart the
 * port. In file mode the port reads the file itself, and Tick supplies the time events. The port
 * can be absent, so methods test m_port under the m_operation lock before using it.
 */
#include "Player.h"

#include "PlayerLog.h"

#include <array>

namespace zr::player {

namespace {

constexpr std::size_t kStreamBufferBytes = 2097152;
constexpr int kDisplayBuffers = 5;

using Lock = std::lock_guard<std::recursive_mutex>;

// The two events that Tick emits. In file mode each one attached counts as a user of the timer.
bool IsTimeEvent(int event)
{
    return event == kEventTimeChanged || event == kEventPositionChanged;
}

} // namespace

Player::Player(const std::string& mrl, DecoderPorts& ports, StreamSourceTable& sources,
               EventTimer& timer)
    : m_mrl(mrl), m_sources(sources), m_timer(timer), m_port(ports.GetPort())
{
    // Without a port the object still exists, but its mode stays Unsupported, it has no stream
    // source, and Play returns -1.
    if (!m_port) {
        LogPlayer(ZR_LOG_ERROR, "Failed to get player port.");
        return;
    }
    m_mode = ModeOfMrl(mrl);
    m_source = m_sources.Create();
    m_sources.AddConsumer(m_source, &Player::InputRoutine, this);
}

Player::~Player()
{
    Close();
}

void Player::Close()
{
    const Lock lock(m_operation);
    if (m_closed) {
        return;
    }
    m_inputBlocked = true;
    // Runs while the events are still attached, so listeners get the stopped event. Input is
    // blocked first, so a callback that pushes a block from there is refused.
    Stop();
    m_sources.Destroy(m_source);
    m_source = 0;
    if (m_port && m_windowAttached) {
        m_port->DetachWindow();
    }
    m_windowAttached = false;
    m_window = nullptr;
    // Goes through DetachEvent, which also gives back the timer users this player holds.
    DetachAllEvents();
    if (m_port) {
        if (m_soundOn) {
            m_port->StopSound();
        }
        CloseMedia();
    }
    m_port.reset();
    m_closed = true;
}

int Player::SetWindow(void* window)
{
    const Lock lock(m_operation);
    // A window can be set once; a second call returns -1 and keeps the first.
    if (window == nullptr || m_window != nullptr || m_closed) {
        return -1;
    }
    if (m_port) {
        // weak_from_this needs the player to be owned by a shared_ptr already, as it is in
        // PlayerCore::Open.
        if (!m_port->AttachWindow(window, weak_from_this())) {
            return -1;
        }
        m_windowAttached = true;
    }
    m_window = window;
    return 0;
}

void* Player::Window() const
{
    const Lock lock(m_operation);
    return m_window;
}

bool Player::OpenMedia()
{
    switch (m_mode) {
    case PlayMode::Stream: {
        if (!m_port->SetStreamOpenMode(0)) {
            LogPlayer(ZR_LOG_ERROR, "Failed to set stream open mode.");
            return false;
        }
        // The header is made from the codecs known so far, H.264 and A-law at first. If the pushed
        // video turns out to differ, PushBlock reopens the stream.
        const MediaHeader header = DefaultMediaHeader(m_videoCodec, m_audioCodec);
        if (!m_port->OpenStream(header.data(), header.size(), kStreamBufferBytes)) {
            LogPlayer(ZR_LOG_ERROR, "Failed to open stream.");
            return false;
        }
        return true;
    }
    case PlayMode::File:
        m_port->SetStreamOpenMode(1);
        m_port->SetFileEndMsg(kMessageFileEnd);
        return m_port->OpenFile(PathOfMrl(m_mrl));
    case PlayMode::Unsupported:
        break;
    }
    return false;
}

void Player::CloseMedia()
{
    if (m_mode == PlayMode::Stream) {
        m_port->CloseStream();
    } else if (m_mode == PlayMode::File) {
        m_port->CloseFile();
    }
}

// Used when Play fails. Play does not fetch a new port, so calling it again then returns -1.
void Player::FreePort()
{
    if (m_windowAttached) {
        m_port->DetachWindow();
        m_windowAttached = false;
    }
    m_port.reset();
}

int Player::Play()
{
    const Lock lock(m_operation);
    if (m_window == nullptr || !m_port) {
        return -1;
    }
    // A player already open is not opened again; the port's Play only returns it to normal speed.
    if (m_state != kStateNothing && m_state != kStateStopped) {
        m_port->Play();
        LogPlayer(ZR_LOG_WARNING, "Player is already open.");
        return 0;
    }
    m_state = kStateOpening;
    Emit(kEventOpening);
    if (!OpenMedia()) {
        FreePort();
        Emit(kEventEncounteredError);
        return -1;
    }
    m_port->SetDisplayBuf(kDisplayBuffers);
    m_port->ResetSourceBuffer();
    m_port->SkipErrorData(true);
    m_port->SetEncChangeMsg(kMessagePictureFormat);
    if (!m_port->Play()) {
        // The media is open at this point, so it is closed before the port is given up.
        CloseMedia();
        FreePort();
        Emit(kEventEncounteredError);
        return -1;
    }
    // In stream mode this state lasts until InputData has its first data accepted by the port.
    m_state = kStateBuffering;
    Emit(kEventBuffering);
    if (m_soundOn && !m_port->PlaySound()) {
        LogPlayer(ZR_LOG_WARNING, "Failed to play sound.");
    }
    return 0;
}

void Player::Pause(bool pause)
{
    const Lock lock(m_operation);
    // A pause the port refuses changes no state and emits no event.
    if (!m_port || !m_port->Pause(pause)) {
        return;
    }
    m_state = pause ? kStatePaused : kStatePlaying;
    Emit(pause ? kEventPaused : kEventPlaying);
}

void Player::PauseAll(bool pause)
{
    const Lock lock(m_operation);
    Pause(pause);
    // Set whether or not the port accepted the pause. While it is true, PushBlock returns -1.
    m_inputBlocked = pause;
}

void Player::Stop()
{
    const Lock lock(m_operation);
    if (!m_port) {
        return;
    }
    if (m_soundOn) {
        m_port->StopSound();
    }
    CloseMedia();
    m_port->Stop();
    // The port and window are kept, so Play can open the media again from this state.
    m_state = kStateStopped;
    Emit(kEventStopped);
}

void Player::NextFrame()
{
    const Lock lock(m_operation);
    if (m_port && m_mode == PlayMode::File && m_state == kStatePaused) {
        m_port->OneByOne();
    }
}

void Player::HandleWindowMessage(unsigned message)
{
    const Lock lock(m_operation);
    if (!m_port) {
        return;
    }
    if (message == kMessagePictureFormat) {
        // A stream's format messages are ignored until PushBlock has seen a header, a JPEG or a
        // key frame. ReopenStream clears the mark, so the wait begins again after a codec change.
        if (m_started || m_mode == PlayMode::File) {
            int width = 0;
            int height = 0;
            if (m_port->GetPictureSize(width, height)) {
                m_width = width;
                m_height = height;
            }
            Emit(kEventVout);
        }
    } else if (message == kMessageFileEnd) {
        // Listeners hear of the end before the stop. If a callback closes the player here, Stop
        // finds no port and returns.
        Emit(kEventEndReached);
        Stop();
    }
}

int Player::AttachEvent(int event)
{
    const Lock lock(m_operation);
    if (IsTimeEvent(event) && m_mode == PlayMode::Stream) {
        return 0;
    }
    const int attached = m_events.Attach(event);
    // Only a new attachment adds a user, so repeated calls do not raise the count. With both time
    // events attached the player holds two users, and DetachEvent returns one for each.
    if (attached == 1 && IsTimeEvent(event) && m_mode == PlayMode::File) {
        m_timer.AddUser();
    }
    return attached;
}

void Player::DetachEvent(int event)
{
    const Lock lock(m_operation);
    if (m_events.Detach(event) && IsTimeEvent(event) && m_mode == PlayMode::File) {
        m_timer.RemoveUser();
    }
}

namespace {

constexpr std::array<int, 10> kAllEvents = {
    kEventOpening,         kEventBuffering,  kEventPlaying,          kEventPaused,
    kEventStopped,         kEventEndReached, kEventEncounteredError, kEventTimeChanged,
    kEventPositionChanged, kEventVout};

} // namespace

int Player::AttachAllEvents()
{
    const Lock lock(m_operation);
    for (const int event : kAllEvents) {
        AttachEvent(event);
    }
    return 1;
}

void Player::DetachAllEvents()
{
    const Lock lock(m_operation);
    for (const int event : kAllEvents) {
        DetachEvent(event);
    }
}

void Player::Tick()
{
    if (m_mode == PlayMode::File) {
        Emit(kEventPositionChanged);
        Emit(kEventTimeChanged);
    }
}

int Player::PushBlock(const ZR_StreamBlock* block)
{
    const Lock lock(m_operation);
    if (!m_started && block != nullptr &&
        (block->codec == ZR_CODEC_PLAYER_HEADER || block->codec == ZR_CODEC_JPEG ||
         (block->flags & ZR_STREAM_BLOCK_FLAG_KEY_FRAME) != 0)) {
        m_started = true;
    }
    if (m_inputBlocked || block == nullptr || !m_port) {
        return -1;
    }
    switch (block->codec) {
    case ZR_CODEC_H264:
    case ZR_CODEC_JPEG:
        // After H.264, the first JPEG block sets the codec and returns the result of ReopenStream,
        // 0 on success; the second JPEG block matches and is pushed to the source.
        if (block->codec != m_videoCodec) {
            // The block that brought the new codec is dropped with the old decoder stream.
            m_videoCodec = block->codec;
            return ReopenStream(DefaultMediaHeader(m_videoCodec, m_audioCodec));
        }
        return m_sources.Push(m_source, *block);
    case ZR_CODEC_G711_ALAW:
    case ZR_CODEC_G711_ULAW:
        // With sound off, audio is dropped but reported as accepted.
        if (!m_soundOn) {
            return 0;
        }
        m_audioCodec = block->codec;
        return m_sources.Push(m_source, *block);
    case ZR_CODEC_PLAYER_HEADER: {
        MediaHeader header{};
        // A block shorter than the header is refused; bytes beyond the header are ignored.
        if (block->data == nullptr || block->length < header.size()) {
            return -1;
        }
        std::copy(block->data, block->data + header.size(), header.begin());
        // Only the video codec decides: a header that repeats it leaves the running stream alone.
        if (HeaderVideoCodec(header) == m_videoCodec) {
            return 0;
        }
        m_videoCodec = HeaderVideoCodec(header);
        m_audioCodec = HeaderAudioCodec(header);
        ReopenStream(header);
        return 0;
    }
    // This data is already a program stream, so it bypasses the source table.
    case ZR_CODEC_MPEG2_PS:
        return InputData(block->data, block->length);
    default:
        return 0;
    }
}

int Player::ReopenStream(const MediaHeader& header)
{
    if (m_mode != PlayMode::Stream) {
        return 0;
    }
    m_inputBlocked = true;
    m_port->Stop();
    if (m_soundOn) {
        m_port->StopSound();
    }
    m_port->CloseStream();
    m_started = false;
    m_port->SetEncChangeMsg(kMessagePictureFormat);
    bool opened = m_port->SetStreamOpenMode(0);
    // Each step runs only if the one before succeeded: mode, then open, then play.
    if (!opened) {
        LogPlayer(ZR_LOG_ERROR, "Failed to set stream open mode.");
    } else if (!(opened = m_port->OpenStream(header.data(), header.size(), kStreamBufferBytes))) {
        LogPlayer(ZR_LOG_ERROR, "Failed to open stream.");
    }
    const bool playing = opened && m_port->Play();
    if (!playing) {
        // Input stays blocked: later pushes are refused until the player is closed.
        return -1;
    }
    m_inputBlocked = false;
    return 0;
}

int Player::InputData(const std::uint8_t* bytes, std::size_t count)
{
    const Lock lock(m_operation);
    if (!m_port || bytes == nullptr || !m_port->InputData(bytes, count)) {
        return -1;
    }
    // Only the first accepted data emits the playing event, since the state has then moved on.
    if (m_state == kStateBuffering) {
        m_state = kStatePlaying;
        Emit(kEventPlaying);
    }
    return 0;
}

// A static function because the table is given a function and a user pointer, which the
// constructor sets to this. Close destroys the source, so the pointer is not left registered with
// it.
void Player::InputRoutine(const std::uint8_t* bytes, unsigned count, void* user)
{
    static_cast<Player*>(user)->InputData(bytes, count);
}

} // namespace zr::player
