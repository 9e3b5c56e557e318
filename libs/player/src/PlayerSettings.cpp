// The player's settings and queries: units of the interface to those of the port.
#include "Player.h"
#include "PlayerLog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace zr::player {

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// Capture buffers sized for 1920x1080 pictures, grown for larger ones.
constexpr std::size_t kJpegCaptureBytes = 3110400;
// Four bytes for each of 1920x1080 pixels plus the header: 8294400 + 54. The JPEG size above is
// one and a half bytes a pixel.
constexpr std::size_t kBmpCaptureBytes = 8294454;
constexpr std::size_t kBmpHeaderBytes = 54;

// The port's colours run to 128 while the interface uses 0-100, so the middle of 64 reads as 50.
constexpr int kColorScale = 128;
constexpr int kColorMiddle = 64;
constexpr std::size_t kSharpenEnableOffset = 52;
constexpr std::size_t kSharpenRadiusOffset = 56;

// Returns a reference so that one selection serves both reading and writing. Hue leaves the switch
// for the final return, which gives every path a result.
int& ColorField(PictureColor& color, Player::Color which)
{
    switch (which) {
    case Player::Color::Brightness:
        return color.brightness;
    case Player::Color::Contrast:
        return color.contrast;
    case Player::Color::Saturation:
        return color.saturation;
    case Player::Color::Hue:
        break;
    }
    return color.hue;
}

// Leaves either the complete file or none. Opening with "wb" empties an existing file at once, and
// a later failure removes it.
bool WriteWholeFile(const std::string& path, const std::uint8_t* bytes, std::size_t count)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes, 1, count, file) == count;
    // fclose comes first in the condition so that the file is closed even after a short write. Its
    // result counts too, because buffered bytes may reach the disk only then.
    if (std::fclose(file) != 0 || !written) {
        std::remove(path.c_str());
        return false;
    }
    return true;
}

} // namespace

// The text after the last dot picks the format, in all lower or all upper case: "a.b.jpg" is a
// JPEG, while "a.Jpg" gives -1.
int Player::Snapshot(const std::string& path)
{
    const Lock lock(m_operation);
    const std::size_t dot = path.rfind('.');
    const std::string extension = dot == std::string::npos ? std::string() : path.substr(dot + 1);
    const bool jpeg = extension == "jpg" || extension == "JPG";
    const bool bmp = extension == "bmp" || extension == "BMP";
    if ((!jpeg && !bmp) || !m_port) {
        return -1;
    }
    int width = 0;
    int height = 0;
    m_port->GetPictureSize(width, height);
    // Negative sizes become 0 before the cast, which would otherwise turn them into huge unsigned
    // numbers.
    const std::size_t pixels = static_cast<std::size_t>(std::max(width, 0)) *
                               static_cast<std::size_t>(std::max(height, 0));
    // BMP rows are padded to a multiple of 4 bytes: a width of 1918 needs 5754 bytes and takes
    // 5756.
    const std::size_t row = (static_cast<std::size_t>(std::max(width, 0)) * 3 + 3) / 4 * 4;
    // A 2560x1440 picture outgrows both minimums: 5529600 bytes for JPEG, 11059254 for BMP.
    const std::size_t size =
        jpeg ? std::max(kJpegCaptureBytes, pixels * 3 / 2)
             : std::max(kBmpCaptureBytes,
                        kBmpHeaderBytes + row * static_cast<std::size_t>(std::max(height, 0)));
    // The picture is captured before the file is made, so a failed capture leaves no file.
    std::vector<std::uint8_t> buffer(size);
    std::size_t length = 0;
    const bool captured = jpeg ? m_port->GetJPEG(buffer.data(), buffer.size(), length)
                               : m_port->GetBMP(buffer.data(), buffer.size(), length);
    // The reported length is checked against the buffer because the file is written from exactly
    // that many bytes.
    if (!captured || length == 0 || length > buffer.size()) {
        return -1;
    }
    return WriteWholeFile(path, buffer.data(), length) ? 0 : -1;
}

// The port's file time is multiplied by 1000 after widening to 64 bits, then kept. A stored 0
// means not known yet, so the port is asked again on the next call.
std::int64_t Player::TotalTime()
{
    const Lock lock(m_operation);
    if (m_mode != PlayMode::File || !m_port) {
        return 0;
    }
    if (m_totalTime == 0) {
        m_totalTime = static_cast<std::int64_t>(m_port->GetFileTime()) * 1000;
    }
    return m_totalTime;
}

std::int64_t Player::Time()
{
    const Lock lock(m_operation);
    return m_mode == PlayMode::File && m_port ? m_port->GetPlayedTimeEx() : 0;
}

void Player::SetTime(std::int64_t milliseconds)
{
    // The clamp comes before the narrowing cast: -5 becomes 0 instead of wrapping to a time near
    // the 32-bit maximum.
    const Lock lock(m_operation);
    if (m_mode == PlayMode::File && m_port) {
        m_port->SetPlayedTimeEx(
            static_cast<std::uint32_t>(std::clamp<std::int64_t>(milliseconds, 0, UINT32_MAX)));
    }
}

// TotalTime and Time take m_operation again, which the recursive mutex permits. Holding it here
// keeps both values from the same state of the player.
float Player::Position()
{
    const Lock lock(m_operation);
    const std::int64_t total = TotalTime();
    if (total <= 0) {
        return 0.0f;
    }
    return static_cast<float>(static_cast<double>(Time()) / static_cast<double>(total));
}

void Player::SetPosition(float position)
{
    const Lock lock(m_operation);
    const std::int64_t total = TotalTime();
    // A positive total implies file mode and an existing port, so m_port needs no test of its own.
    // NaN must be stopped here, since clamp would let it through to the integer cast.
    if (total > 0 && std::isfinite(position)) {
        const double fraction = std::clamp(static_cast<double>(position), 0.0, 1.0);
        m_port->SetPlayedTimeEx(static_cast<std::uint32_t>(static_cast<double>(total) * fraction));
    }
}

float Player::Rate() const
{
    const Lock lock(m_operation);
    return m_rate;
}

// The port knows only single steps faster or slower, so a rate is reached by repeated doubling or
// halving from the current one.
int Player::SetRate(float rate)
{
    const Lock lock(m_operation);
    // Written as a negated range so that NaN, which fails every comparison, is refused as well.
    if (m_mode != PlayMode::File || !m_port || !(rate >= 0.001f && rate <= 10.0f)) {
        return -1;
    }
    // Anything strictly between about one half and two means normal speed, which Play restores
    // directly without counting steps.
    if (rate > 0.500001f && rate < 1.999999f) {
        m_rate = 1.0f;
        return m_port->Play() ? 0 : -1;
    }
    if (rate == m_rate) {
        return -1;
    }
    // The larger rate is divided by the smaller, so the logarithm is positive both ways. From 1 to
    // 5, log2 is 2.32, hence two steps and a rate of 4. A ratio below 2 gives no step and the
    // result -1.
    const bool faster = rate > m_rate;
    const int steps =
        static_cast<int>(std::floor(std::log2(faster ? rate / m_rate : m_rate / rate)));
    bool accepted = false;
    // m_rate moves only with accepted steps, so it stays in line with the port. The result is that
    // of the last step.
    for (int i = 0; i < steps; ++i) {
        accepted = faster ? m_port->Fast() : m_port->Slow();
        if (accepted) {
            m_rate = faster ? m_rate * 2.0f : m_rate / 2.0f;
        }
    }
    return accepted ? 0 : -1;
}

float Player::Scale() const
{
    const Lock lock(m_operation);
    return m_scale;
}

void Player::SetScale(float scale)
{
    const Lock lock(m_operation);
    const int width = m_width;
    const int height = m_height;
    if (!m_port || width <= 0 || height <= 0 || !(scale > 0.0f && scale <= 1.0f)) {
        return;
    }
    // The region starts at the top left corner: scale 0.5 of 1920x1080 gives 960x540. The scale is
    // remembered only if the port accepts the region.
    const DisplayRegion region{0, 0, static_cast<int>(scale * static_cast<float>(width)),
                               static_cast<int>(scale * static_cast<float>(height))};
    if (m_port->SetDisplayRegion(region)) {
        m_scale = scale;
    }
}

int Player::VideoSize(int* width, int* height) const
{
    if (width != nullptr) {
        *width = m_width;
    }
    if (height != nullptr) {
        *height = m_height;
    }
    return 0;
}

int Player::Mute() const
{
    const Lock lock(m_operation);
    return m_soundOn ? 0 : 1;
}

// Without a port the flag stays as it was, so Mute() keeps reporting the earlier state.
void Player::SetMute(bool mute)
{
    const Lock lock(m_operation);
    if (!m_port) {
        return;
    }
    if (mute) {
        m_port->StopSoundShare();
        m_soundOn = false;
    } else {
        m_port->PlaySoundShare();
        m_soundOn = true;
    }
}

// Maps the 16-bit volume to percent: 65535 gives 100.
int Player::Volume()
{
    const Lock lock(m_operation);
    return m_port ? m_port->GetVolume() * 100 / 65535 : 0;
}

int Player::SetVolume(int volume)
{
    const Lock lock(m_operation);
    if (!m_port) {
        return -1;
    }
    // Out of 0-100 is clamped: the 16-bit volume would otherwise wrap to a quiet one.
    const int percent = std::clamp(volume, 0, 100);
    // Multiplying before dividing keeps the precision: 50 percent becomes 32767.
    return m_port->SetVolume(static_cast<std::uint16_t>(percent * 65535 / 100)) ? 0 : -1;
}

int Player::GetColor(Color which)
{
    const Lock lock(m_operation);
    PictureColor color;
    if (!m_port || !m_port->GetColor(color)) {
        return 0;
    }
    return ColorField(color, which) * 100 / kColorScale;
}

// The port takes all four colours together, so the current ones are read first and one is
// replaced; if reading fails nothing is written. A value of 75 is stored as 96.
void Player::SetColor(Color which, int value)
{
    const Lock lock(m_operation);
    PictureColor color;
    if (!m_port || !m_port->GetColor(color)) {
        return;
    }
    ColorField(color, which) = std::clamp(value, 0, 100) * kColorScale / 100;
    m_port->SetColor(color);
}

void Player::ResetColors()
{
    const Lock lock(m_operation);
    if (m_port) {
        m_port->SetColor(PictureColor{kColorMiddle, kColorMiddle, kColorMiddle, kColorMiddle});
    }
}

// Takes no lock itself; its callers hold m_operation. The module is switched before its parameters
// are sent, and a failed switch sends none.
void Player::SetEnhancement(int module, std::size_t offset, int level)
{
    if (!m_port || level < 0 || level > kMaxEnhancementLevel) {
        return;
    }
    if (!m_port->SetModuleConfig(module, level > 0)) {
        LogPlayer(ZR_LOG_ERROR, "Failed to set module configeration.");
        return;
    }
    EnhancementRecord record{};
    SetRecordWord(record, 0, static_cast<std::uint32_t>(module));
    // Levels spread evenly over 0 to kEnhancementFull.
    SetRecordWord(record, offset,
                  static_cast<std::uint32_t>(level) * kEnhancementFull / kMaxEnhancementLevel);
    // These two words are the same at every level, 0 included; switching off is done by
    // SetModuleConfig above.
    if (module == kModuleSharpen) {
        SetRecordWord(record, kSharpenEnableOffset, 1);
        SetRecordWord(record, kSharpenRadiusOffset, 10);
    }
    m_port->SetParameterConfig(record);
}

// Word 0 names the module and must be set before the query. The level is then scaled back from
// kEnhancementFull. The caller holds the lock.
int Player::GetEnhancement(int module, std::size_t offset)
{
    EnhancementRecord record{};
    SetRecordWord(record, 0, static_cast<std::uint32_t>(module));
    if (!m_port || !m_port->GetParameterConfig(record)) {
        return 0;
    }
    return static_cast<int>(RecordWord(record, offset) * kMaxEnhancementLevel / kEnhancementFull);
}

int Player::Sharpness()
{
    const Lock lock(m_operation);
    return GetEnhancement(kModuleSharpen, kSharpenLevelOffset);
}

void Player::SetSharpness(int level)
{
    const Lock lock(m_operation);
    SetEnhancement(kModuleSharpen, kSharpenLevelOffset, level);
}

int Player::Smoothness()
{
    const Lock lock(m_operation);
    // Read from the word the level is written to.
    return GetEnhancement(kModuleSmooth, kSmoothLevelOffset);
}

void Player::SetSmoothness(int level)
{
    const Lock lock(m_operation);
    SetEnhancement(kModuleSmooth, kSmoothLevelOffset, level);
}

// One display buffer counts as 40 ms: 6 buffers are 240 ms.
int Player::NetworkCaching()
{
    const Lock lock(m_operation);
    return m_port ? m_port->GetDisplayBuf() * 40 : 0;
}

void Player::SetNetworkCaching(int milliseconds)
{
    const Lock lock(m_operation);
    if (m_port) {
        m_port->SetDisplayBuf(milliseconds / 40);
    }
}

} // namespace zr::player
