#pragma once

#include <QString>

#include <array>
#include <functional>

// What the fusion dialogs show and hand back; texts stay as the operator typed them, and the
// fusion controller converts and checks them.

// A channel's controller: its IPv4 address and UDP port.
struct FusionConnection
{
    QString address;
    QString port;

    bool operator==(const FusionConnection&) const = default;
};

// The input format of the fusion wall.
struct FusionInputFormat
{
    bool autoFormat = true; // the size follows the signal
    QString activeWidth;
    QString activeHeight;
    bool format3DOn = false;
    int format3DIndex = 0;    // 0 to 4 in the 3D list
    int projectionLayout = 0; // 0 "1 x N", 1 "2 x N", 2 "3 x N"

    bool operator==(const FusionInputFormat&) const = default;
};

// The controller-wide device options: two numbers and seven switches, which the controller keeps
// as its device-option flags 1, 2, 3, 4, 6, 7 and 8.
struct FusionDeviceSwitches
{
    static constexpr int kSwitchCount = 7;

    QString initialChannel;
    QString startDelay;
    std::array<bool, kSwitchCount> switches{};

    bool operator==(const FusionDeviceSwitches&) const = default;
};

// The rotation, zoom and crop window of a channel as the rotation dialog edits them.
struct FusionRotationValues
{
    QString angle = QStringLiteral("0"); // as entered
    int zoom = 0;
    int x = 0;
    int y = 0;
    int width = 640;
    int height = 360;

    bool operator==(const FusionRotationValues&) const = default;
};

// What the rotation dialog is opened with: its language, the channel (from 1), the values the
// channel holds, and the controller's apply, which stores, sends and pushes them. The dialog
// stays open until the operator exits it.
struct FusionRotationRun
{
    int language = 0;
    int channel = 1;
    FusionRotationValues values;
    std::function<void(const FusionRotationValues&)> apply;
};
