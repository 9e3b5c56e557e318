#pragma once

#include "device/IntRect.h"
#include "scenes/schedule/ScheduleRunState.h"
#include "screens/rules/MultiSplice.h"
#include "wall/session/FusionChannels.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// One entry of the device's program table.
struct ProgramEntry
{
    std::int32_t number = 0;
    bool valid = false;
    QString name;
};

// The state the view keeps for the tools beside the wall drawing (scenes and schedules, sources,
// OSD, fusion, maintenance, the display preview, the function locks), with the values of a new
// view. Each tool's own code reads and writes its part.
struct ViewToolState
{
    static constexpr int kProgramCount = 10;
    static constexpr int kFunctionLockCount = 13;
    static constexpr int kFrameDelayCount = 24;
    static constexpr int kPreviewFrameBytes = 1920 * 1080 * 3;

    // Scenes and schedules.
    int m_frameRate = 60;  // scene key "Framerate"
    int m_blackScreen = 0; // "black": the black (or blue) screen state
    // Whether the schedule runs ("Task_State"), its stamp and its chains; the schedule's
    // controller and the device's state read-back set it.
    ScheduleRunState m_schedule;

    // Sources: the VGA channels' positions (left, top, right, bottom) as the auto-adjust left them.
    std::array<IntRect, 8> m_vgaPositions = {};
    // The 301's position of the whole picture as its VGA correction last set it.
    int m_vgaCorrectionH = 0;
    int m_vgaCorrectionV = 0;
    // The device's program table.
    std::array<ProgramEntry, kProgramCount> m_programs = {};
    int m_programCount = kProgramCount;
    // The program (USB file) the device plays: its entry index (-1 for none) and a copy of it.
    int m_currentProgram = -1;
    ProgramEntry m_currentProgramEntry;
    int m_usableSources = 1024; // limits of the separation family
    int m_usableCores = 1024;

    // OSD, fusion and the live preview.
    int m_osdSendDelay = 40;
    int m_currentFusionChannel = 1;
    std::array<FusionChannel, kFusionChannelCount> m_fusionChannels = {};
    FusionWorkingState m_fusion;
    bool m_livePreview = false;

    // One RGB24 frame of the display preview.
    std::vector<std::uint8_t> m_previewFrame;

    // The device's multi-splice mode as last chosen; it is not saved.
    MultiSpliceState m_multiSplice;

    std::array<int, kFunctionLockCount> m_functionLocks = {};
    std::array<int, kFrameDelayCount> m_frameDelays = {};

    // The placeholder text of an unknown name.
    QString m_placeholder = QStringLiteral("XXXXX");
};
