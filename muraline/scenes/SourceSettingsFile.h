#pragma once

#include "device/DeviceKind.h"
#include "scenes/SettingRecords.h"

#include <QString>

struct ViewFileContext;
struct ViewNames;

// What the console remembers of each input source in "Setting.ini" of the model folder: its name,
// the address of a monitor-card input, the VGA position, the character overlay, brightness and
// contrast, the colour space, the DP/HDMI work mode and the SDR-to-HDR settings. Each load returns
// the whole family with the defaults for missing keys; each save writes every key of it and is
// false when the file could not be written. Nothing is cached: every call reads or writes the file.
//
// A source is card and input, both from 1. In the separation kind its section is
// "Source_Tree_Info card_input"; in every other kind "Source_Tree_Info input" and the card is
// ignored. A CVBS input of the separation kind has sub-pictures 1 to 4 (0 for none): the overlay
// and colour keys end in "_" and the sub-picture (0 outside the separation kind), the name key only
// for a sub-picture.
class SourceSettingsFile
{
public:
    explicit SourceSettingsFile(const ViewFileContext& context);

    // The separation kind keeps names in the file, "S<card>_<input>" or "CV<sub>" by default;
    // every other kind takes and changes entry input of the view's signal names, which reach the
    // file with the other names; beyond entries 1 to 24 a name is empty and a save stores nothing
    // and is false.
    QString GetSourceName(const ViewNames& names, int card, int input, int subChannel) const;
    bool SaveSourceName(ViewNames& names, int card, int input, int subChannel,
                        const QString& name) const;

    QString LoadSourceIpAddress(int card, int input) const;
    bool SaveSourceIpAddress(int card, int input, const QString& address) const;

    VgaPosition LoadVgaPosition(int card, int input) const;
    bool SaveVgaPosition(int card, int input, const VgaPosition& position) const;

    // defaultFont is the view's current font, the default of every font key.
    CharOverlayInfo LoadCharOverlay(int card, int input, int subChannel,
                                    const LogFont& defaultFont) const;
    bool SaveCharOverlay(int card, int input, int subChannel, const CharOverlayInfo& info) const;

    // The six levels come back within 0 to 255 whatever the file holds.
    SourceColorInfo LoadSourceColor(int card, int input, int subChannel) const;
    bool SaveSourceColor(int card, int input, int subChannel, const SourceColorInfo& info) const;

    int LoadColorSpace(int card, int input) const;
    bool SaveColorSpace(int card, int input, int colorSpace) const;

    // Manual DP when the file holds none.
    int LoadDpWorkMode(int card, int input) const;
    bool SaveDpWorkMode(int card, int input, int workMode) const;

    SdrToHdrInfo LoadSdrToHdr(int card, int input) const;
    bool SaveSdrToHdr(int card, int input, const SdrToHdrInfo& info) const;

private:
    QString Section(int card, int input) const;
    QString SubChannelSuffix(int subChannel) const;

    QString m_path;
    DeviceKind m_kind;
};
