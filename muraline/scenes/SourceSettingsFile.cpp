/*
 * Loads and saves the per-input settings of a source in matching pairs. A call that touches the
 * file builds a reader or writer from m_path, the section that Section derives from card and input
 * and, where sub-pictures differ, the ending from SubChannelSuffix. The device kind fixed at
 * construction decides both, and whether a name lives in the file or in the caller's ViewNames.
 * Both sides of a pair must use the same keys, section and ending, or a stored value is not found
 * again.
 */
#include "scenes/SourceSettingsFile.h"

#include "scenes/NameSections.h"
#include "scenes/SettingSection.h"
#include "wall/model/ViewNames.h"
#include "wall/model/ViewPersistence.h"

#include <algorithm>

namespace {

constexpr const char* kLevelKeys[2][3] = {
    {"RBrightness", "GBrightness", "BBrightness"},
    {"RContrast", "GContrast", "BContrast"},
};
constexpr int kDefaultLevel = 128;

// Edges and sizes add up in 32 bits as the older program's did, so that every stored pair comes
// back as it was written.
std::int32_t Wrapped(std::int64_t value)
{
    // Going through the unsigned type takes the value modulo 2^32. A left of -2147483648 and a
    // right of 2147483647 differ by 4294967295, which is stored as -1; on loading, left plus -1
    // wraps back to 2147483647.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Needs an input that IsSignal accepts: 0 would turn into the largest size_t and index far outside
// the array.
std::size_t SignalSlot(int input)
{
    return static_cast<std::size_t>(input - 1);
}

bool IsSignal(int input)
{
    return input >= 1 && input <= ViewNames::kSignalCount;
}

// Gives a level as text, the form SourceColorInfo holds. The clamp follows the default, so a
// missing key gives "128", a stored 300 "255" and a stored -5 "0".
QString Level(const SettingSectionReader& reader, const char* key)
{
    return QString::number(
        std::clamp(reader.Int(key, kDefaultLevel), 0, SourceColorInfo::kMaxLevel));
}

} // namespace

SourceSettingsFile::SourceSettingsFile(const ViewFileContext& context)
    : m_path(NameSections::SettingIni(context)), m_kind(context.deviceKind)
{}

QString SourceSettingsFile::Section(int card, int input) const
{
    // Card 2, input 5 gives "Source_Tree_Info 2_5" here and "Source_Tree_Info 5" below, where
    // input 5 of every card shares one section.
    if (m_kind == DeviceKind::Separation) {
        return QStringLiteral("Source_Tree_Info %1_%2").arg(card).arg(input);
    }
    return QStringLiteral("Source_Tree_Info %1").arg(input);
}

QString SourceSettingsFile::SubChannelSuffix(int subChannel) const
{
    // In the separation kind sub-picture 3 gives "_3" and no sub-picture "_0"; elsewhere the
    // argument is dropped and "_0" is used throughout.
    return QStringLiteral("_%1").arg(m_kind == DeviceKind::Separation ? subChannel : 0);
}

QString SourceSettingsFile::GetSourceName(const ViewNames& names, int card, int input,
                                          int subChannel) const
{
    if (m_kind != DeviceKind::Separation) {
        return IsSignal(input) ? names.m_signalNames[SignalSlot(input)] : QString();
    }
    const bool sub = subChannel > 0;
    const QString fallback = sub ? QStringLiteral("CV%1").arg(subChannel)
                                 : QStringLiteral("S%1_%2").arg(card).arg(input);
    // Without a sub-picture the ending is empty, not the "_0" of the overlay and colour keys: card
    // 1, input 3 reads "SourceName" with "S1_3" as default, and its sub-picture 2 reads
    // "SourceName_2" with "CV2".
    return SettingSectionReader(m_path, Section(card, input),
                                sub ? SubChannelSuffix(subChannel) : QString())
        .Text("SourceName", fallback);
}

bool SourceSettingsFile::SaveSourceName(ViewNames& names, int card, int input, int subChannel,
                                        const QString& name) const
{
    if (m_kind != DeviceKind::Separation) {
        if (!IsSignal(input)) {
            return false;
        }
        // True here means that the name changed in memory only; it is lost unless the caller's
        // names are saved afterwards.
        names.m_signalNames[SignalSlot(input)] = name;
        return true;
    }
    // The choice of ending must mirror GetSourceName: a name saved under "_0" would never be read
    // back.
    SettingSectionWriter writer(m_path, Section(card, input),
                                subChannel > 0 ? SubChannelSuffix(subChannel) : QString());
    writer.Text("SourceName", name);
    return writer.Commit();
}

QString SourceSettingsFile::LoadSourceIpAddress(int card, int input) const
{
    return SettingSectionReader(m_path, Section(card, input)).Text("SourceIpAddress", QString());
}

bool SourceSettingsFile::SaveSourceIpAddress(int card, int input, const QString& address) const
{
    SettingSectionWriter writer(m_path, Section(card, input));
    writer.Text("SourceIpAddress", address);
    return writer.Commit();
}

VgaPosition SourceSettingsFile::LoadVgaPosition(int card, int input) const
{
    const SettingSectionReader reader(m_path, Section(card, input));
    return {reader.Int("VGA_Left", 0), reader.Int("VGA_Top", 0), reader.Int("VGA_Right", 0),
            reader.Int("VGA_Bottom", 0)};
}

bool SourceSettingsFile::SaveVgaPosition(int card, int input, const VgaPosition& position) const
{
    SettingSectionWriter writer(m_path, Section(card, input));
    writer.Int("VGA_Left", position.left);
    writer.Int("VGA_Top", position.top);
    writer.Int("VGA_Right", position.right);
    writer.Int("VGA_Bottom", position.bottom);
    return writer.Commit();
}

CharOverlayInfo SourceSettingsFile::LoadCharOverlay(int card, int input, int subChannel,
                                                    const LogFont& defaultFont) const
{
    const SettingSectionReader reader(m_path, Section(card, input), SubChannelSuffix(subChannel));
    CharOverlayInfo info;
    // The fresh CharOverlayInfo supplies the defaults: each member goes in as the fallback of its
    // own key.
    info.mode = reader.Int("Overlap_Mode", info.mode);
    info.text = reader.Text("Overlap_Character", info.text);
    info.startH = reader.Int("Beign_H", info.startH);
    info.startV = reader.Int("Beign_V", info.startV);
    // Must come before TextStyle, which takes the font it is given as the default of the font
    // keys.
    info.font = defaultFont;
    reader.TextStyle(info.textColour, info.backColour, info.font);
    return info;
}

bool SourceSettingsFile::SaveCharOverlay(int card, int input, int subChannel,
                                         const CharOverlayInfo& info) const
{
    SettingSectionWriter writer(m_path, Section(card, input), SubChannelSuffix(subChannel));
    writer.Int("Overlap_Mode", info.mode);
    writer.Text("Overlap_Character", info.text);
    // These spellings are the stored keys and must stay equal to those in LoadCharOverlay, or
    // saved positions would load as defaults.
    writer.Int("Beign_H", info.startH);
    writer.Int("Beign_V", info.startV);
    writer.TextStyle(info.textColour, info.backColour, info.font);
    return writer.Commit();
}

SourceColorInfo SourceSettingsFile::LoadSourceColor(int card, int input, int subChannel) const
{
    const SettingSectionReader reader(m_path, Section(card, input), SubChannelSuffix(subChannel));
    SourceColorInfo info;
    // A missing key means on; a stored 0 or negative number means off.
    info.brightnessOn = reader.Int("Brightness", 1) > 0;
    for (int channel = 0; channel < 3; ++channel) {
        info.brightness[channel] = Level(reader, kLevelKeys[0][channel]);
    }
    info.contrastOn = reader.Int("Contrast", 1) > 0;
    for (int channel = 0; channel < 3; ++channel) {
        info.contrast[channel] = Level(reader, kLevelKeys[1][channel]);
    }
    return info;
}

bool SourceSettingsFile::SaveSourceColor(int card, int input, int subChannel,
                                         const SourceColorInfo& info) const
{
    SettingSectionWriter writer(m_path, Section(card, input), SubChannelSuffix(subChannel));
    writer.Flag("Brightness", info.brightnessOn);
    for (int channel = 0; channel < 3; ++channel) {
        // The text goes out unclamped; the limits apply in Level on loading, so a saved "300"
        // comes back as "255".
        writer.Text(kLevelKeys[0][channel], info.brightness[channel]);
    }
    writer.Flag("Contrast", info.contrastOn);
    for (int channel = 0; channel < 3; ++channel) {
        writer.Text(kLevelKeys[1][channel], info.contrast[channel]);
    }
    return writer.Commit();
}

int SourceSettingsFile::LoadColorSpace(int card, int input) const
{
    return SettingSectionReader(m_path, Section(card, input)).Int("Colorspace", 0);
}

bool SourceSettingsFile::SaveColorSpace(int card, int input, int colorSpace) const
{
    SettingSectionWriter writer(m_path, Section(card, input));
    writer.Int("Colorspace", colorSpace);
    return writer.Commit();
}

int SourceSettingsFile::LoadDpWorkMode(int card, int input) const
{
    return SettingSectionReader(m_path, Section(card, input))
        .Int("DPWorkMode", DpWorkMode::kManualDp);
}

bool SourceSettingsFile::SaveDpWorkMode(int card, int input, int workMode) const
{
    SettingSectionWriter writer(m_path, Section(card, input));
    writer.Int("DPWorkMode", workMode);
    return writer.Commit();
}

SdrToHdrInfo SourceSettingsFile::LoadSdrToHdr(int card, int input) const
{
    const SettingSectionReader reader(m_path, Section(card, input));
    SdrToHdrInfo info;
    // Unlike the colour switches, a missing key means off here and a negative number means on.
    info.enabled = reader.Int("SDRToHDR_Enable", 0) != 0;
    info.demo = reader.Int("SDRToHDR_Demo", 0) != 0;
    info.lumaGain = reader.Int("SDRToHDR_Lumagain", 0);
    info.effectiveArea = reader.Int("SDRToHDR_EffectiveArea", 0);
    info.area.left = reader.Int("SDRToHDR_HPos", 0);
    info.area.top = reader.Int("SDRToHDR_VPos", 0);
    // The file holds position and size while the area holds edges, so left and top must be read
    // first: a position of 100 and a size of 200 give a right edge of 300.
    info.area.right = Wrapped(std::int64_t{info.area.left} + reader.Int("SDRToHDR_HSize", 0));
    info.area.bottom = Wrapped(std::int64_t{info.area.top} + reader.Int("SDRToHDR_VSize", 0));
    return info;
}

bool SourceSettingsFile::SaveSdrToHdr(int card, int input, const SdrToHdrInfo& info) const
{
    SettingSectionWriter writer(m_path, Section(card, input));
    writer.Flag("SDRToHDR_Enable", info.enabled);
    writer.Flag("SDRToHDR_Demo", info.demo);
    writer.Int("SDRToHDR_Lumagain", info.lumaGain);
    writer.Int("SDRToHDR_EffectiveArea", info.effectiveArea);
    writer.Int("SDRToHDR_HPos", info.area.left);
    writer.Int("SDRToHDR_VPos", info.area.top);
    // The inverse of the sums in LoadSdrToHdr: edges 100 and 300 store a size of 200. The 64-bit
    // subtraction cannot overflow before Wrapped reduces it.
    writer.Int("SDRToHDR_HSize", Wrapped(std::int64_t{info.area.right} - info.area.left));
    writer.Int("SDRToHDR_VSize", Wrapped(std::int64_t{info.area.bottom} - info.area.top));
    return writer.Commit();
}
