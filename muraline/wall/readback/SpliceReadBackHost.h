#pragma once

#include "wall/model/RuleVerdict.h"
#include "wall/readback/SpliceSourceDecoding.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

class ModelFrame;
class CRectangle;
class DeviceIdentity;
class SwitchEffects;
class ScreenGaps;
class UserModeFacts;
class WallState;
struct ConnectionSettings;
struct SpliceDeviceValues;

// What the read-back of the video-wall and separation kinds reads and changes of the console
// besides the reply: the switch effects and user modes, the connection's serial-port settings, the
// wall, the device values that live nowhere else, the source tree, the window-opening rules and the
// stored window names. The wall session implements it; tests use a fake. UI thread only.
class SpliceReadBackHost
{
public:
    virtual ~SpliceReadBackHost() = default;

    // The switch effects a state reply reports.
    virtual SwitchEffects& Effects() = 0;
    // The user modes a reply reports, and the screen gaps the groups are reset with.
    virtual UserModeFacts& UserModes() = 0;
    virtual const ScreenGaps& Gaps() const = 0;
    // The device's kind and model code.
    virtual const DeviceIdentity& Device() const = 0;
    // The device's own serial ports as the reply reports them: the two baud indexes (none when
    // they are outside the table: the settings keep theirs) and whether the second port is in
    // control mode.
    virtual void TakeDeviceSerialPorts(std::optional<std::array<int, 2>> bauds,
                                       bool com2Control) = 0;
    virtual WallState& Wall() = 0;
    virtual SpliceDeviceValues& DeviceValues() = 0;
    // The 50 Hz output and multi-machine sync switches (device commands 2A and 2B) a reply
    // carried, and one value of the output sync source (0 the switch, 1 the card, 2 the port;
    // the third only models 106 to 109 report): the console's commands keep them.
    virtual void TakeOutputSwitches(bool output50Hz, bool multiSync) = 0;
    virtual void TakeOutputSync(std::size_t index, int value) = 0;

    // The source tree as it is now.
    virtual SpliceSourceTree SourceTree() const = 0;
    // Whether the wall, as it is now, can take the window (which is not in the list yet).
    virtual RuleVerdict CanOpenWindow(const CRectangle& candidate) const = 0;
    // The stored name of a window number in a user mode (0 for the current wall), and its write.
    virtual QString GetWindowName(int mode, int windowNumber) const = 0;
    virtual void SetWindowName(int mode, int windowNumber, const QString& name) = 0;
    // The main frame whose ribbon shows the wall's category after a read-back; null for none.
    virtual ModelFrame* Frame() const = 0;

protected:
    SpliceReadBackHost() = default;
    SpliceReadBackHost(const SpliceReadBackHost&) = default;
    SpliceReadBackHost& operator=(const SpliceReadBackHost&) = default;
};
