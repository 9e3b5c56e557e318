#pragma once

#include "core/DialogSeams.h"
#include "device/ModelCode.h"
#include "link/session/DeviceLinkRef.h"
#include "scenes/SettingRecords.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class LanguageText;

// What the hot-backup dialog of an input is opened with.
struct HotBackupDialogInput
{
    int language = 0;
    const LanguageText* texts = nullptr;
    // The selection's card and sub-index as the source tree names them.
    int card = 0;
    int subIndex = 0;
    // The children of each top-level item of the source tree that has any, in tree order; the
    // list's size is the number of such items.
    std::vector<int> childCounts;
    // The input's switch and its backup card and port as "%d" texts.
    bool switchOn = false;
    QString value1;
    QString value2;
};

// What the brightness and contrast dialog of an input is opened with; it sends its adjustments
// on the link while it is open.
struct SourceColorDialogInput
{
    int language = 0;
    ModelCode modelCode = kStartModelCode;
    DeviceLinkRef link;
    // The input's card (0 outside the separation kind), zero-based port and sub-channel.
    int card = 0;
    int port = 0;
    int subIndex = 0;
    SourceColorInfo stored;
};

// What the character-overlay dialog of an input is opened with; it sends its overlay on the link
// itself.
struct CharOverlayDialogInput
{
    int language = 0;
    DeviceLinkRef link;
    QString modelConfigFolder;
    // The input's card (0 outside the separation kind), zero-based port and sub-channel.
    int card = 0;
    int port = 0;
    int subIndex = 0;
    CharOverlayInfo stored;
};

// The hot-backup dialog's answer on OK; the two values come back as typed.
struct HotBackupAnswer
{
    bool switchOn = false;
    QString value1;
    QString value2;
};

// The input dialogs the per-input commands open; the program hands them in. Each runs modally and
// gives its values on OK, none on Cancel. A member left empty makes its command open nothing.
struct InputSourceDialogs
{
    // The name of the input at card (-1 outside the separation kind) and zero-based port, with
    // the selected sub-channel (0 for none), opening on its current name.
    std::function<std::optional<QString>(int language, int card, int port, int subIndex,
                                         const QString& name)>
        renameSource;
    // The character overlay; the record when the operator changed it, none otherwise.
    std::function<std::optional<CharOverlayInfo>(const CharOverlayDialogInput& input)> charOverlay;
    // The address of a monitor-card input, opening on the stored one.
    std::function<std::optional<QString>(int language, const QString& address)> rslkAddress;
    // Brightness and contrast; the values last sent to the device (the opening ones when none
    // was), whichever button closed the dialog.
    std::function<std::optional<SourceColorInfo>(const SourceColorDialogInput& input)> sourceColor;
    // The colour space of the input at card and zero-based port, opening on the stored value.
    std::function<std::optional<int>(int language, int subIndex, int card, int port, int stored)>
        colourSpace;
    // SDR to HDR over the stored settings, while the device is not connected.
    std::function<std::optional<SdrToHdrInfo>(int language, const SdrToHdrInfo& stored)> sdrToHdr;
    // The EQ value, while the device is not connected; nothing comes back.
    std::function<void(int language)> eqValue;
    std::function<std::optional<HotBackupAnswer>(const HotBackupDialogInput& input)> hotBackup;

    // The names of the seams left empty, in declaration order.
    std::vector<const char*> MissingSeams() const
    {
        return UnsetSeams({{"renameSource", bool(renameSource)},
                           {"charOverlay", bool(charOverlay)},
                           {"rslkAddress", bool(rslkAddress)},
                           {"sourceColor", bool(sourceColor)},
                           {"colourSpace", bool(colourSpace)},
                           {"sdrToHdr", bool(sdrToHdr)},
                           {"eqValue", bool(eqValue)},
                           {"hotBackup", bool(hotBackup)}});
    }
};
