#pragma once

#include "device/DeviceKind.h"
#include "device/DeviceSettings.h"
#include "device/ModelCode.h"
#include "device/MultiSpliceState.h"
#include "device/ProgramEntry.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The per-input tables, indexed by source position or input index.
inline constexpr int kInputTableSize = 448;
// User modes in each saved-flag table.
inline constexpr int kUserModeTableSize = 200;

// The slot of user mode n (1 to kUserModeTableSize) in a saved-flag table; none for any other
// number.
inline std::optional<std::size_t> UserModeSlot(int mode)
{
    return mode >= 1 && mode <= kUserModeTableSize ? std::optional(std::size_t(mode - 1))
                                                   : std::nullopt;
}

// The user-mode saved flags: one table for the new-generation models and the separation kind,
// one for every other model.
struct UserModeSavedTables
{
    std::array<std::uint8_t, kUserModeTableSize> newGeneration = {};
    std::array<std::uint8_t, kUserModeTableSize> other = {};
};

// The console's mirror of the connected device: which device it is, the values its replies set,
// and the settings the device-state reset returns to their defaults. Owned by the main view and
// written by the reply handlers, on the UI thread only.
class DeviceStateMirror : public DeviceSettings
{
public:
    // Which device: changed only by the device-kind switch and the model selection.
    DeviceKind m_deviceKind = DeviceKind::Processor;
    ModelCode m_modelCode = kStartModelCode;
    // The device-kind INI file and its section.
    QString m_kindIniSection;
    QString m_kindIniPath;

    // Set to 10 by every dispatched reply; the send operation sets it per command.
    int m_replyWaitTicks = 0;
    // Signal size of each input as the device reports it, by source position.
    std::array<std::int32_t, kInputTableSize> m_inputWidths = {};
    std::array<std::int32_t, kInputTableSize> m_inputHeights = {};
    // Input size of the edge-blending kind.
    int m_fusionInputWidth = 0;
    int m_fusionInputHeight = 0;
    UserModeSavedTables m_userModeSaved;
    // The device's screen gaps, which the screen-group reset copies into every group.
    int m_gapHorizontal = 0;
    int m_gapVertical = 0;
    // One flag per input index of the model object.
    std::array<std::uint8_t, kInputTableSize> m_inputFlags = {};
    // Set when the device answers the F8 probe, cleared on disconnect.
    bool m_stateToSync = false;
    bool m_deviceAnsweredF8 = false;
    // The connection reminder.
    bool m_connectStateSwitch = true;
    // Output cards of a separation device, and the count the hardware upgrade is offered; the
    // input-card reply and the demo device set them.
    int m_outputCardCount = 1;
    int m_upgradeOutputCardCount = 1;

    // What the device reports of its running state and the commands of several subsystems
    // read. The device-state reset leaves them as they are.
    static constexpr int kProgramCount = 10;
    static constexpr int kFunctionLockCount = 13;
    static constexpr int kFrameDelayCount = 24;
    int m_frameRate = 60;  // scene key "Framerate"
    int m_blackScreen = 0; // "black": the black (or blue) screen state
    // Whether the schedule runs ("Task_State"); the schedule's controller and the state
    // read-back set it.
    bool m_scheduleRunning = false;
    // The device's program table.
    std::array<ProgramEntry, kProgramCount> m_programs = {};
    int m_programCount = kProgramCount;
    // The program (USB file) the device plays: its entry index (-1 for none) and a copy of it.
    int m_currentProgram = -1;
    ProgramEntry m_currentProgramEntry;
    // Limits of the separation family.
    int m_usableSources = 1024;
    int m_usableCores = 1024;
    // The device's multi-splice mode as last chosen; it is not saved.
    MultiSpliceState m_multiSplice;
    std::array<int, kFunctionLockCount> m_functionLocks = {};
    std::array<int, kFrameDelayCount> m_frameDelays = {};

    // The saved-flag table of the new-generation models and the separation kind, or the other one.
    // Whether the model is of the new generation is the model table's to say
    // (models/DeviceModel.h).
    std::array<std::uint8_t, kUserModeTableSize>& UserModeSavedTable(bool newGenerationModel);

    // Returns the settings to their defaults and reads the connection reminder from the model's
    // "Config.ini" below modelConfigFolder ([Infomation] ConnectStateSwitch, default on). The
    // device kind, the model and the link are left as they are; the wall drawing is reset by
    // its owner on the device-reset event.
    void ResetDeviceSettings(const QString& modelConfigFolder);
};
