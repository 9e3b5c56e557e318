#pragma once

#include "wall/session/FusionChannels.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The state the view keeps for the tools beside the wall drawing (sources, OSD, fusion, the
// display preview), with the values of a new view. Each tool's own code reads and writes its part.
struct ViewToolState
{
    static constexpr int kPreviewFrameBytes = 1920 * 1080 * 3;

    // OSD, fusion and the live preview.
    int m_currentFusionChannel = 1;
    std::array<FusionChannel, kFusionChannelCount> m_fusionChannels = {};
    FusionWorkingState m_fusion;
    bool m_livePreview = false;

    // One RGB24 frame of the display preview.
    std::vector<std::uint8_t> m_previewFrame;

    // The placeholder text of an unknown name.
    QString m_placeholder = QStringLiteral("XXXXX");
};
