#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

class PreeditPane;
class QObject;
class WallState;
struct ScreenLayout;

// What opening live mode hands the pane from the wall and the session.
struct LiveWallSource
{
    int modelCode = 0;
    int language = 0;
    QObject* owner = nullptr; // parent of the pane's message boxes
    QString appFolder;
    QStringList inputTypes;
    std::span<const std::int32_t> sourceWidths;
    std::span<const std::int32_t> sourceHeights;
    bool echoOn = false;
    const WallState* wall = nullptr;
};

// Fills the pane for live mode in the order the pane needs: the model's configuration, live mode
// and the model code, the language, the program folder, the input types, the source sizes, the
// echo, the layout (the pane's zoom and scroll kept), the windows with their card flags and the
// pictures. False, with the pane unchanged, without a wall or without a configuration.
bool OpenLive(PreeditPane& pane, const LiveWallSource& source);

// Whether the edited layout differs from the wall's in what the device is told by the screen
// parameters: the current panel, rows, columns, output resolution, output size, or one of the
// 256 cell width and height texts (compared without regard to case).
bool ScreenLayoutChanged(const ScreenLayout& wall, const ScreenLayout& edited);

// Takes the pre-edit back into the wall: the pane's layout (the wall's zoom and scroll kept),
// the screen groups reset from it with the device's gaps, copies of the pane's windows and
// pictures, the layer counter counting the windows. Returns whether the screen changed, for the
// caller to send the screen parameters before the layout.
bool ApplyPreedit(const PreeditPane& pane, WallState& wall, int gapHorizontal, int gapVertical);
