#pragma once

#include <QString>

#include <array>
#include <cstddef>

// The console's mirror of one projector-fusion channel: what the panes, the fusion dialogs and
// the commands show and change. All numbers are signed; flags hold 0 or 1. The members' defaults
// are those a channel takes when edge blending starts, except the controller address, which comes
// from the connection settings (StartingFusionChannel).
struct FusionChannel
{
    static constexpr int kSides = 4;     // left, right, top, bottom
    static constexpr int kCurveRows = 4; // white, red, green, blue
    static constexpr int kCurvePoints = 16;
    static constexpr int kRampPoints = 8;
    static constexpr int kBrightBandValues = 7;

    using Curve = std::array<int, kCurvePoints>;
    using Ramp = std::array<int, kRampPoints>;

    int testPattern = 0;  // test picture of the ribbon list, 0 to 5
    int gridColor = 0;    // grid colour list index
    int gridAccuracy = 1; // index in the accuracy list "0.2", "0.6", "1.8"
    int blendLeftWidth = 0;
    int blendLeftGamma = 18; // the record's gamma setting plus 10
    int blendLeftBlack = 0;  // black-band removal
    int blendRightWidth = 0;
    int blendRightGamma = 18;
    int blendRightBlack = 0;
    int blendTopWidth = 0;
    int blendTopGamma = 18;
    int blendTopBlack = 0;
    int blendBottomWidth = 0;
    int blendBottomGamma = 18;
    int blendBottomBlack = 0;
    int gridMoveStep = 0; // whole pixels of the horizontal shift
    int cropX = 0;
    int cropY = 0;
    int cropWidth = 0;
    int cropHeight = 0;
    int reserved1 = 0;
    int brightBandParam = 8; // carried for the controller, which gives it its meaning
    int brightnessRed = 0;
    int brightnessGreen = 0;
    int brightnessBlue = 0;
    int contrastRed = 128;
    int contrastGreen = 128;
    int contrastBlue = 128;
    // [side][row]: 16 points from 0 to 1024 each.
    std::array<std::array<Curve, kCurveRows>, kSides> blendCurves = DefaultCurves();
    bool brightnessSync = false; // one brightness value drives all three colours
    bool contrastSync = false;
    bool videoOpen = false; // the controller shows the live input instead of the grid
    bool blendLeftOn = false;
    bool blendRightOn = false;
    bool blendTopOn = false;
    bool blendBottomOn = false;
    int curveSide = 0; // side whose curve was last defined by hand: 1 left ... 4 bottom, 0 none
    std::array<bool, kSides> curveDefined{};
    std::array<int, kSides> curveColour{}; // colour row last edited per side
    bool ownLink = false;      // selecting the channel re-points the link at its controller
    bool paneUpdating = false; // the pane controls are being filled: their changes send nothing
    QString controllerAddress; // IPv4 address of the channel's fusion controller
    QString controllerPort = QStringLiteral("1001"); // its UDP port
    int zoomValue = 0;                               // 0 to 100
    QString rotationAngle = QStringLiteral("0");     // as entered
    int zoomX = 0;
    int zoomY = 0;
    int zoomWidth = 640;
    int zoomHeight = 360;
    // Bright band: positions 1 to 4, then levels 1 to 3.
    std::array<int, kBrightBandValues> brightBand{};
    bool channelClosed = false;
    int gradationIndex = 0; // gradation level 0 to 7 of the gamut correction
    // Colour ramps, kept red, blue, green in that order.
    Ramp rampRed = DefaultRamp();
    Ramp rampBlue = DefaultRamp();
    Ramp rampGreen = DefaultRamp();
    bool useTestPattern = false;

    bool operator==(const FusionChannel&) const = default;

    // Every row climbs in a straight line: point k holds 64 times k + 1.
    static constexpr std::array<std::array<Curve, kCurveRows>, kSides> DefaultCurves()
    {
        Curve curve{};
        for (int point = 0; point < kCurvePoints; ++point) {
            curve[std::size_t(point)] = 64 * (point + 1);
        }
        std::array<Curve, kCurveRows> rows{};
        rows.fill(curve);
        std::array<std::array<Curve, kCurveRows>, kSides> curves{};
        curves.fill(rows);
        return curves;
    }
    // 255, then down by 32 to 32.
    static constexpr Ramp DefaultRamp() { return {255, 224, 192, 160, 128, 96, 64, 32}; }
};

inline constexpr int kFusionChannelCount = 16;

// The device options of the options dialog: two numbers and eight flags; the first flag is the
// crop adjust, the sixth the second unit.
struct FusionDeviceOptions
{
    static constexpr int kSecondUnitFlag = 5;

    int optionA = 0;
    int optionB = 0;
    std::array<bool, 8> flags{};

    bool operator==(const FusionDeviceOptions&) const = default;
};

// The fusion state around the channels, as edge blending starts it.
struct FusionWorkingState
{
    int channelCount = 2;     // channels in use, 2 to 16
    int inputFormatIndex = 0; // 0 to 14 in the ribbon's input-format list
    int activeWidth = 0;      // active picture size of the input-format dialog
    int activeHeight = 0;
    bool autoFormat = true;   // the input size follows the signal
    int format3D = 0;         // 0 none, else the 3D list index plus 1
    int projectionLayout = 0; // 0 one row (1 x N), 1 two rows, 2 three rows
    int mapPacing = 20000;    // pacing units between two map pieces (see FusionMapPacing)
    FusionDeviceOptions deviceOptions;
    int gridOriginX = 10; // where the current channel's preview is drawn, in view pixels
    int gridOriginY = 30;

    bool SecondUnit() const { return deviceOptions.flags[FusionDeviceOptions::kSecondUnitFlag]; }

    bool operator==(const FusionWorkingState&) const = default;
};

// A channel as edge blending starts it; its controller is at deviceAddress, port 1001.
inline FusionChannel StartingFusionChannel(const QString& deviceAddress)
{
    FusionChannel channel;
    channel.controllerAddress = deviceAddress;
    return channel;
}
