#pragma once

#include <QString>

#include <optional>

class AudioSync;
class DeviceIdentity;
class DeviceType_State;
class FrameTree;
class InputSignals;
class InputTypeNames;
class MonitorMode;
class OutputColours;
class SwitchEffects;
class ScreenGaps;
class UserModeFacts;
class WallState;

// The values of a state reply that belong to the console's tools rather than to the wall or the
// owners of the device's facts; each is empty where the reply does not carry it.
struct ProcessorToolValues
{
    std::optional<int> frameRate;
    std::optional<bool> scheduleRunning;
    std::optional<int> blackScreen;
    std::optional<int> programId; // the program whose id the 402 family's entries name
    std::optional<int> playType;
    std::optional<bool> osdShown; // set by a picture record; never cleared by a reply
};

// What the processor read-back needs of the session that owns the wall: the parts it rebuilds
// and the few operations of the session it calls. UI thread only.
class ProcessorReadBackHost
{
public:
    virtual ~ProcessorReadBackHost() = default;

    virtual WallState& Wall() = 0;
    // The inputs' signal facts: the hot backup and the signal sizes of the reply's tail.
    virtual InputSignals& Inputs() = 0;
    // The switch effects a state reply reports.
    virtual SwitchEffects& Effects() = 0;
    // The settings' facts a state reply carries, set through their setters.
    virtual OutputColours& Colours() = 0;
    virtual AudioSync& Audio() = 0;
    virtual MonitorMode& Monitor() = 0;
    // The user modes a reply reports, and the screen gaps the groups are reset with.
    virtual UserModeFacts& UserModes() = 0;
    virtual const ScreenGaps& Gaps() const = 0;
    // The device's kind and model code.
    virtual const DeviceIdentity& Device() const = 0;
    virtual InputTypeNames& InputTypes() = 0;
    // The current model object; null outside the processor kind.
    virtual const DeviceType_State* Model() const = 0;
    // The model UI refresh: the model's ribbon, pages and trees, its default layout and the
    // device-state reset, with the wall emptied.
    virtual void RefreshModelUi() = 0;
    // The source tree of the current kind and model in the main frame; null without one.
    virtual FrameTree* SourceTree() = 0;
    // The ribbon's switching category shown and made active for the logged-in user's rights.
    virtual void ShowSwitchingCategory() = 0;
    // The stored name of a window number in a user mode (0 the current wall) and its write.
    virtual QString WindowName(int mode, int windowNumber) const = 0;
    virtual void SetWindowName(int mode, int windowNumber, const QString& name) = 0;
    // The model's "Setting.ini"; empty when there is none to write.
    virtual QString SettingFile() const = 0;
    // The picture file of an OSD number (for the OSD window from 1, 0 for none) at a size: the
    // placeholder the console makes for a picture it has not uploaded itself; its path.
    virtual QString OsdPictureFile(int osdNumber, int windowNumber, int width, int height) = 0;
    virtual void TakeToolValues(const ProcessorToolValues& values) = 0;
};
