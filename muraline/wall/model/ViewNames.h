#pragma once

#include <QString>

#include <array>

// The names the operator gives, as the view holds them between the moments they are loaded from
// and saved to "Setting.ini", and the two switches that travel with them. The user-modes' saved
// flags are the scenes' user-mode facts (scenes/api/UserModeFacts.h).
struct ViewNames
{
    static constexpr int kSignalCount = 24;
    static constexpr int kUserModeCount = 200; // separation kind and the new-generation models
    static constexpr int kSceneCount = 12;     // every other model and kind
    static constexpr int kLayoutLoopCount = 8;
    static constexpr int kSourceGroupCount = 32;

    // Entry n - 1 names source, user mode, loop or group n.
    std::array<QString, kSignalCount> m_signalNames;
    std::array<QString, kUserModeCount> m_userModeNames;
    std::array<QString, kSceneCount> m_sceneNames;
    std::array<QString, kLayoutLoopCount> m_layoutLoopNames;
    std::array<QString, kSourceGroupCount> m_sourceGroupNames;
    // Ask before switching a source that belongs to a running source group.
    bool m_groupSourcePrompt = true;
    // Timed tasks talk to the device.
    bool m_scheduleCommunicate = false;
    // The placeholder text of an unknown name.
    QString m_placeholder = QStringLiteral("XXXXX");
};
