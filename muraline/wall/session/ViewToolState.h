#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The state the view keeps for the tools beside the wall drawing (the display preview), with the
// values of a new view. Each tool's own code reads and writes its part.
struct ViewToolState
{
    static constexpr int kPreviewFrameBytes = 1920 * 1080 * 3;

    bool m_livePreview = false;

    // One RGB24 frame of the display preview.
    std::vector<std::uint8_t> m_previewFrame;

    // The placeholder text of an unknown name.
    QString m_placeholder = QStringLiteral("XXXXX");
};
