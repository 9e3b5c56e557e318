#pragma once

#include <QString>

#include <array>

// The settings of one projector-fusion channel in the order the fusion tools keep them. The
// edge-blending switch gives every channel its starting values; the fusion dialogs give the
// numbers their meaning, so they are kept here as the groups the starting values come in.
struct FusionChannel
{
    static constexpr int kCurvePoints = 64;
    static constexpr int kRampPoints = 8;

    std::array<int, 4> lead{};
    std::array<std::array<int, 3>, 4> edges{};
    std::array<int, 6> afterEdges{};
    int level = 0;
    std::array<int, 3> beforeGains{};
    std::array<int, 3> gains{};
    std::array<std::array<int, kCurvePoints>, 4> curves{};
    std::array<bool, 7> firstFlags{};
    int firstNumber = 0;
    std::array<bool, 4> secondFlags{};
    std::array<int, 4> secondNumbers{};
    std::array<bool, 4> thirdFlags{};
    QString controllerAddress;
    QString controllerPort;
    int afterPort = 0;
    QString rotation;
    std::array<int, 2> afterRotation{};
    int width = 0;
    int height = 0;
    std::array<int, 7> afterSize{};
    bool sizeFlag = false;
    int afterSizeFlag = 0;
    std::array<std::array<int, kRampPoints>, 3> ramps{};
    bool lastFlag = false;

    bool operator==(const FusionChannel&) const = default;
};

// The fusion working state the edge-blending switch starts from.
struct FusionWorkingState
{
    int firstSetting = 2;
    int inputFormat = 0;
    bool automatic = true;
    int format3d = 0;
    int sendPacing = 20000;
    std::array<int, 3> numbers{};
    std::array<bool, 8> options{};
    int gridOriginX = 10;
    int gridOriginY = 30;

    bool operator==(const FusionWorkingState&) const = default;
};

inline constexpr int kFusionChannelCount = 16;

// A channel as the edge-blending switch leaves it; its controller is at deviceAddress, port 1001.
FusionChannel StartingFusionChannel(const QString& deviceAddress);
