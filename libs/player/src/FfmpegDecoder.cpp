/*
 * Plays a file or a pushed byte stream on one thread: Run reads the media, filters and converts
 * each picture, and Publish keeps it for captures and shows it in the window. Calls such as
 * pausing or seeking only set fields under m_lock and signal m_wake; Run acts on them in its next
 * pass or wait. The thread uses m_reader and m_queue without that lock, so they are replaced only
 * after StopThread has joined it. A null m_queue means file mode, which alone has seeking, rate
 * changes and pacing. Play needs a successful open call first.
 */
#include "FfmpegDecoder.h"

#include "PictureConverter.h"
#include "PictureFiles.h"
#include "PictureFilter.h"
#include "SoundPath.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <algorithm>
#include <chrono>
#include <cstring>

namespace zr::player {

namespace {

using Clock = std::chrono::steady_clock;
using Lock = std::unique_lock<std::mutex>;

// Fast and Slow double and halve the rate, so from 1.0 each limit is four steps away.
constexpr double kFastest = 16.0;
constexpr double kSlowest = 1.0 / 16.0;
constexpr int kMaxColor = 128;
constexpr std::size_t kMediaHeaderBytes = 40;

bool IsKnownModule(int module)
{
    return module == kModuleSharpen || module == kModuleSmooth;
}

// The port that holds the exclusive sound; the call that ends it names no port.
std::atomic<const FfmpegDecoder*> g_exclusiveSound{nullptr};

} // namespace

FfmpegDecoder::FfmpegDecoder(std::shared_ptr<SoundDevice> sound) : m_sound(std::move(sound))
{}

// The thread uses the other members, so it is joined before anything is released. The exchange
// gives up the exclusive sound only if this port holds it; a plain store of nullptr would silence
// another port.
FfmpegDecoder::~FfmpegDecoder()
{
    StopThread();
    DetachWindow();
    const FfmpegDecoder* self = this;
    g_exclusiveSound.compare_exchange_strong(self, nullptr);
}

bool FfmpegDecoder::AttachWindow(void* window, std::weak_ptr<WindowMessageReceiver> receiver)
{
    const Lock lock(m_lock);
    if (m_window) {
        return false;
    }
    // The cast from void* is unchecked: the caller must pass a pointer that was a QWidget* when it
    // became void*.
    m_window = VideoWindow::Attach(static_cast<QWidget*>(window), std::move(receiver));
    return m_window != nullptr;
}

void FfmpegDecoder::DetachWindow()
{
    std::shared_ptr<VideoWindow> window;
    {
        const Lock lock(m_lock);
        window.swap(m_window);
    }
    // Detach runs on the swapped-out pointer after m_lock is released, so it does not hold up the
    // decoding thread, which needs that lock for each picture.
    if (window) {
        window->Detach();
    }
}

bool FfmpegDecoder::SetStreamOpenMode(int mode)
{
    // Mode 0 admits OpenStream and mode 1 admits OpenFile; each open call fails in the other mode.
    if (mode != 0 && mode != 1) {
        return false;
    }
    const Lock lock(m_lock);
    m_openMode = mode;
    return true;
}

bool FfmpegDecoder::OpenStream(const std::uint8_t* header, std::size_t size,
                               std::size_t bufferBytes)
{
    if (header == nullptr || size < kMediaHeaderBytes || bufferBytes == 0 || m_openMode != 0) {
        return false;
    }
    StopThread();
    // Only the first kMediaHeaderBytes are kept for Run to hand to the reader; further header
    // bytes are ignored.
    m_streamHeader.assign(header, header + kMediaHeaderBytes);
    m_reader = std::make_unique<MediaReader>();
    m_queue = std::make_unique<ByteQueue>(bufferBytes);
    const Lock lock(m_lock);
    m_played = 0;
    m_formatPosted = false;
    return true;
}

bool FfmpegDecoder::OpenFile(const std::string& path)
{
    if (m_openMode != 1) {
        return false;
    }
    StopThread();
    m_queue.reset();
    auto reader = std::make_unique<MediaReader>();
    // The new reader is opened before any state changes. On failure the previous reader is dropped
    // too, so Play then has nothing to play.
    if (!reader->OpenFile(path)) {
        m_reader.reset();
        return false;
    }
    const Lock lock(m_lock);
    // Taking the size from the reader lets GetPictureSize answer before the first picture is
    // decoded. Clearing m_formatPosted makes that first picture post the format message even
    // though its size matches.
    m_width = reader->Width();
    m_height = reader->Height();
    m_played = 0;
    m_formatPosted = false;
    m_picture = QImage();
    m_reader = std::move(reader);
    return true;
}

void FfmpegDecoder::CloseStream()
{
    StopThread();
    m_queue.reset();
    m_reader.reset();
}

void FfmpegDecoder::CloseFile()
{
    StopThread();
    m_reader.reset();
}

bool FfmpegDecoder::SetFileEndMsg(unsigned message)
{
    const Lock lock(m_lock);
    m_fileEndMessage = message;
    return true;
}

bool FfmpegDecoder::SetEncChangeMsg(unsigned message)
{
    const Lock lock(m_lock);
    m_formatMessage = message;
    return true;
}

bool FfmpegDecoder::SetDisplayBuf(int count)
{
    const Lock lock(m_lock);
    m_displayBuffers = std::max(count, 1);
    return true;
}

int FfmpegDecoder::GetDisplayBuf()
{
    const Lock lock(m_lock);
    return m_displayBuffers;
}

bool FfmpegDecoder::ResetSourceBuffer()
{
    if (m_queue) {
        m_queue->Clear();
    }
    return true;
}

bool FfmpegDecoder::SkipErrorData(bool)
{
    // Damaged data is always skipped.
    return true;
}

bool FfmpegDecoder::Play()
{
    // With a thread already there, Play only returns to normal speed and restarts the clock; it
    // does not lift a pause.
    if (m_thread.joinable()) {
        const Lock lock(m_lock);
        m_rate = 1.0;
        m_clockReset = true;
        m_wake.notify_all();
        return true;
    }
    if (!m_reader) {
        return false;
    }
    m_stop = false;
    m_thread = std::thread(&FfmpegDecoder::Run, this);
    return true;
}

bool FfmpegDecoder::Pause(bool pause)
{
    if (!m_thread.joinable()) {
        return false;
    }
    const Lock lock(m_lock);
    m_paused = pause;
    // Resuming restarts the clock so that the paused time does not count as playing time and make
    // the next pictures overdue. Pausing leaves a reset that is still pending in place.
    m_clockReset = m_clockReset || !pause;
    m_wake.notify_all();
    return true;
}

void FfmpegDecoder::Stop()
{
    StopThread();
}

void FfmpegDecoder::StopThread()
{
    if (!m_thread.joinable()) {
        return;
    }
    {
        // m_stop is set under m_lock although it is atomic: otherwise the change could fall
        // between a waiter's check of its condition and its sleep, and the wake-up would be lost.
        const Lock lock(m_lock);
        m_stop = true;
        m_wake.notify_all();
    }
    // The thread may be reading from the queue, where m_wake does not reach it, so the queue is
    // closed before the join.
    if (m_queue) {
        m_queue->Close();
    }
    m_thread.join();
    // With the thread gone, requests meant for it are dropped, so the next Play starts neither
    // paused nor with old steps or an old seek.
    const Lock lock(m_lock);
    m_stop = false;
    m_paused = false;
    m_steps = 0;
    m_seek.reset();
    m_clockReset = true;
}

bool FfmpegDecoder::InputData(const std::uint8_t* bytes, std::size_t count)
{
    return m_queue && m_queue->Write(bytes, count);
}

bool FfmpegDecoder::ChangeRate(double factor)
{
    if (!m_reader || m_queue) {
        return false;
    }
    const Lock lock(m_lock);
    // A rate outside the limits is refused and the old one stays: at 16.0 another Fast returns
    // false. The clock restarts because its base was set for the old rate.
    const double rate = m_rate * factor;
    if (rate > kFastest || rate < kSlowest) {
        return false;
    }
    m_rate = rate;
    m_clockReset = true;
    m_wake.notify_all();
    return true;
}

bool FfmpegDecoder::Fast()
{
    return ChangeRate(2.0);
}

bool FfmpegDecoder::Slow()
{
    return ChangeRate(0.5);
}

bool FfmpegDecoder::OneByOne()
{
    const Lock lock(m_lock);
    if (!m_paused || !m_thread.joinable()) {
        return false;
    }
    // Each call adds one step, and Run uses up one per picture, so three quick calls while paused
    // show three pictures.
    ++m_steps;
    m_wake.notify_all();
    return true;
}

bool FfmpegDecoder::PlaySound()
{
    if (!m_sound || !m_sound->Available()) {
        return false;
    }
    // Storing this pointer also ends the exclusive sound of the earlier holder, since Heard
    // compares the pointer with its own port.
    g_exclusiveSound = this;
    return true;
}

bool FfmpegDecoder::StopSound()
{
    g_exclusiveSound = nullptr;
    return true;
}

bool FfmpegDecoder::PlaySoundShare()
{
    const Lock lock(m_lock);
    m_sharedSound = true;
    return true;
}

bool FfmpegDecoder::StopSoundShare()
{
    // Muting silences the port whichever way its sound was turned on.
    const FfmpegDecoder* self = this;
    g_exclusiveSound.compare_exchange_strong(self, nullptr);
    const Lock lock(m_lock);
    m_sharedSound = false;
    return true;
}

bool FfmpegDecoder::Heard() const
{
    // The exact comparison with 1.0 holds because the rate changes only by factors of 2 and 0.5,
    // which a double represents exactly: 1.0, 2.0, 4.0 and back gives 1.0 again.
    return (m_sharedSound || g_exclusiveSound == this) && !m_paused && m_rate == 1.0;
}

// Needs both an enabled module and a stored record, set in either order; without one of them the
// level is 0. The record's value is capped at kEnhancementFull and scaled with the multiplication
// first, so the division rounds down only once and a full value gives kMaxEnhancementLevel.
int FfmpegDecoder::Level(int module, std::size_t offset) const
{
    const auto enabled = m_modules.find(module);
    const auto record = m_records.find(module);
    if (enabled == m_modules.end() || !enabled->second || record == m_records.end()) {
        return 0;
    }
    return static_cast<int>(
        std::min<std::uint32_t>(RecordWord(record->second, offset), kEnhancementFull) *
        kMaxEnhancementLevel / kEnhancementFull);
}

bool FfmpegDecoder::SetVolume(std::uint16_t volume)
{
    const Lock lock(m_lock);
    m_volume = volume;
    return true;
}

std::uint16_t FfmpegDecoder::GetVolume()
{
    const Lock lock(m_lock);
    return m_volume;
}

bool FfmpegDecoder::GetPictureSize(int& width, int& height)
{
    const Lock lock(m_lock);
    width = m_width;
    height = m_height;
    return m_width > 0 && m_height > 0;
}

std::uint32_t FfmpegDecoder::GetFileTime()
{
    if (!m_reader || m_queue) {
        return 0;
    }
    // Rounds to the nearest whole unit: a duration of 1499 gives 1 and 1500 gives 2.
    return (m_reader->Duration() + 500) / 1000;
}

int FfmpegDecoder::FileFrameRate()
{
    return m_reader && !m_queue ? m_reader->FrameRate() : 0;
}

std::uint32_t FfmpegDecoder::GetPlayedTimeEx()
{
    const Lock lock(m_lock);
    return m_played;
}

bool FfmpegDecoder::SetPlayedTimeEx(std::uint32_t milliseconds)
{
    if (!m_reader || m_queue) {
        return false;
    }
    const Lock lock(m_lock);
    // Only notes the target; Run does the seek. A second call before Run takes it replaces the
    // first, and a call made before Play is served in Run's first pass.
    m_seek = milliseconds;
    m_wake.notify_all();
    return true;
}

bool FfmpegDecoder::SetDisplayRegion(const DisplayRegion& region)
{
    const Lock lock(m_lock);
    if (!m_window || region.right <= region.left || region.bottom <= region.top) {
        return false;
    }
    // Right and bottom lie outside the region: left 10 and right 110 give a width of 100. QRect
    // built from two corner points would include them and be one pixel larger each way.
    m_window->SetRegion(QRect(QPoint(region.left, region.top),
                              QSize(region.right - region.left, region.bottom - region.top)));
    return true;
}

bool FfmpegDecoder::GetColor(PictureColor& color)
{
    const Lock lock(m_lock);
    color = m_color;
    return true;
}

bool FfmpegDecoder::SetColor(const PictureColor& color)
{
    const Lock lock(m_lock);
    // Values out of range are clamped, not refused: a brightness of 200 is stored as 128 and -5 as
    // 0.
    m_color = PictureColor{
        std::clamp(color.brightness, 0, kMaxColor), std::clamp(color.contrast, 0, kMaxColor),
        std::clamp(color.saturation, 0, kMaxColor), std::clamp(color.hue, 0, kMaxColor)};
    return true;
}

bool FfmpegDecoder::SetModuleConfig(int module, bool enable)
{
    if (!IsKnownModule(module)) {
        return false;
    }
    const Lock lock(m_lock);
    m_modules[module] = enable;
    return true;
}

bool FfmpegDecoder::SetParameterConfig(const EnhancementRecord& record)
{
    const int module = static_cast<int>(RecordWord(record, 0));
    if (!IsKnownModule(module)) {
        return false;
    }
    const Lock lock(m_lock);
    m_records[module] = record;
    return true;
}

bool FfmpegDecoder::GetParameterConfig(EnhancementRecord& record)
{
    // The caller names the module in word 0 of the record. If nothing is stored for a known
    // module, the record stays as it was passed in and the result is still true.
    const int module = static_cast<int>(RecordWord(record, 0));
    if (!IsKnownModule(module)) {
        return false;
    }
    const Lock lock(m_lock);
    const auto stored = m_records.find(module);
    if (stored != m_records.end()) {
        record = stored->second;
    }
    return true;
}

bool FfmpegDecoder::CopyOut(const std::vector<std::uint8_t>& bytes, std::uint8_t* buffer,
                            std::size_t size, std::size_t& length)
{
    // A buffer that is too small gets no partial copy, and length is left unchanged.
    if (bytes.empty() || buffer == nullptr || bytes.size() > size) {
        return false;
    }
    std::memcpy(buffer, bytes.data(), bytes.size());
    length = bytes.size();
    return true;
}

bool FfmpegDecoder::GetJPEG(std::uint8_t* buffer, std::size_t size, std::size_t& length)
{
    Lock lock(m_lock);
    // Copying a QImage only shares its pixels, so the lock is held briefly and the slow encoding
    // runs without blocking the decoding thread.
    const QImage picture = m_picture;
    lock.unlock();
    return CopyOut(EncodeJpeg(picture), buffer, size, length);
}

bool FfmpegDecoder::GetBMP(std::uint8_t* buffer, std::size_t size, std::size_t& length)
{
    Lock lock(m_lock);
    const QImage picture = m_picture;
    lock.unlock();
    return CopyOut(EncodeBmp(picture), buffer, size, length);
}

void FfmpegDecoder::Post(unsigned message)
{
    std::shared_ptr<VideoWindow> window;
    {
        const Lock lock(m_lock);
        window = m_window;
    }
    if (window && message != 0) {
        window->Post(message);
    }
}

void FfmpegDecoder::Publish(const QImage& picture, std::uint32_t milliseconds)
{
    std::shared_ptr<VideoWindow> window;
    unsigned formatMessage = 0;
    {
        const Lock lock(m_lock);
        m_played = milliseconds;
        m_picture = picture;
        // The message is due for the first picture after an open and at each later change of size.
        // It is posted after m_lock is released and after the picture is handed to the window.
        if (picture.width() != m_width || picture.height() != m_height || !m_formatPosted) {
            m_width = picture.width();
            m_height = picture.height();
            m_formatPosted = true;
            formatMessage = m_formatMessage;
        }
        window = m_window;
    }
    if (window) {
        window->Show(picture);
        if (formatMessage != 0) {
            window->Post(formatMessage);
        }
    }
}

bool FfmpegDecoder::WaitUntilDue(std::uint32_t milliseconds)
{
    Lock lock(m_lock);
    const auto now = Clock::now();
    // The first picture after a reset is due at once and becomes the base from which later ones
    // are timed.
    if (m_clockReset) {
        m_clockReset = false;
        m_clockBase = now;
        m_clockPicture = milliseconds;
        return true;
    }
    // Media time is divided by the rate: a picture 1000 ms after the base is due after 500 ms at
    // rate 2.0 and after 2000 ms at 0.5. A picture timed before the base is due at once.
    const double elapsed =
        (static_cast<double>(milliseconds) - static_cast<double>(m_clockPicture)) / m_rate;
    const auto due = m_clockBase + std::chrono::microseconds(
                                       static_cast<std::int64_t>(std::max(elapsed, 0.0) * 1000.0));
    const bool interrupted = m_wake.wait_until(
        lock, due, [this] { return m_stop || m_seek || m_paused || m_clockReset; });
    // After a rate change the picture being waited for becomes the new base, so the new rate
    // counts from here.
    if (interrupted && m_clockReset) {
        m_clockReset = false;
        m_clockBase = Clock::now();
        m_clockPicture = milliseconds;
    }
    return !interrupted;
}

void FfmpegDecoder::Run()
{
    const bool fileMode = !m_queue;
    if (!fileMode && !m_reader->OpenStream(*m_queue, m_stop, m_streamHeader)) {
        return;
    }
    AVFrame* frame = av_frame_alloc();
    PictureConverter converter;
    PictureFilter filter;
    SoundPath sound(m_sound);
    bool ended = false;
    while (frame != nullptr && !m_stop) {
        std::optional<std::uint32_t> seek;
        bool stepping = false;
        PictureColor color;
        int sharpen = 0;
        int smooth = 0;
        {
            Lock lock(m_lock);
            // At the end of a file only a stop or a seek gets past this wait; during a pause a
            // pending step does too. A seek is therefore carried out and its picture shown even
            // while paused.
            m_wake.wait(lock,
                        [&] { return m_stop || m_seek || (!ended && (!m_paused || m_steps > 0)); });
            if (m_stop) {
                break;
            }
            seek.swap(m_seek);
            if (seek) {
                m_clockReset = true;
            } else if (m_paused) {
                // The wait lets a paused pass without a seek through only when m_steps is above 0,
                // so the count cannot go negative.
                --m_steps;
                stepping = true;
            }
            // The settings are copied once per pass, so a change applies from the next picture on.
            color = m_color;
            sharpen = Level(kModuleSharpen, kSharpenLevelOffset);
            smooth = Level(kModuleSmooth, kSmoothLevelOffset);
        }
        if (seek) {
            m_reader->Seek(*seek);
            ended = false;
        }
        // After a seek the pictures and sound before its time are decoded but not played. Sound
        // is played as it comes, ahead of the picture it is read with.
        bool decoded = false;
        std::uint32_t time = 0;
        while (!m_stop) {
            const MediaReader::Media media = m_reader->Next(frame);
            if (media == MediaReader::Media::End) {
                break;
            }
            if (media == MediaReader::Media::Sound) {
                if (!stepping && (!seek || m_reader->SoundTime(frame) + 1 >= *seek)) {
                    // Volume and audibility are read again for each piece of sound, so a change
                    // acts before the next picture. The lock is released before Play so that
                    // callers are not held up.
                    Lock lock(m_lock);
                    const bool heard = Heard();
                    const std::uint16_t volume = m_volume;
                    lock.unlock();
                    if (heard) {
                        sound.Play(frame, volume);
                    }
                }
                av_frame_unref(frame);
                continue;
            }
            time = m_reader->PictureTime(frame);
            // The 1 ms of tolerance allows for rounded times: a seek to 2000 accepts a picture at
            // 1999.
            if (!seek || time + 1 >= *seek) {
                decoded = true;
                break;
            }
            av_frame_unref(frame);
        }
        if (!decoded) {
            // A stream that ends finishes the thread; a file keeps it waiting, so that a later
            // seek can continue from the end.
            if (!fileMode) {
                break;
            }
            // A stop also leaves the inner loop without a picture, so m_stop is checked to keep it
            // from being reported as the end of the file.
            if (!ended && !m_stop) {
                ended = true;
                // The end stops the player, which would drop the sound still queued.
                sound.Drain();
                Lock lock(m_lock);
                const unsigned message = m_fileEndMessage;
                lock.unlock();
                Post(message);
            }
            continue;
        }
        const QImage picture = converter.Convert(filter.Apply(frame, sharpen, smooth), color);
        av_frame_unref(frame);
        // Stream pictures, single steps and the picture a seek lands on are shown without waiting.
        // The result is not needed: a picture whose wait was cut short is still shown, and the
        // next pass deals with the cause.
        if (fileMode && !stepping && !seek) {
            WaitUntilDue(time);
        }
        if (!picture.isNull()) {
            Publish(picture, time);
        }
    }
    av_frame_free(&frame);
}

} // namespace zr::player
