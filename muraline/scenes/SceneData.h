#pragma once

#include "device/IntRect.h"
#include "device/SourceRef.h"
#include "wall/model/WindowAttributes.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// One wall window of a scene: what the scene section stores of it.
struct SceneWindow
{
    int wallNumber = 0;
    SourceRef source;
    int windowNumber = 0; // on its wall, from 1
    IntRect wallRect;     // wall pixels
    WindowAttributes attributes;

    bool operator==(const SceneWindow&) const = default;
};

// One OSD picture of a scene. The size is the stored one; a loader takes it from the bitmap.
struct ScenePicture
{
    int panel = 0;
    int osdIndex = 0;
    int sourceId = 0;
    int startH = 0;
    int startV = 0;
    int sizeH = 0;
    int sizeV = 0;
    bool transparent = false;
    int scrollMode = 0;
    int scrollSpeed = 0;
    QString fileName;

    bool operator==(const ScenePicture&) const = default;
};

// The per-input settings of input n of a scene.
struct SceneInput
{
    int backup = 0;
    QString typeName;
    int hFormat = 0;
    int vFormat = 0;

    bool operator==(const SceneInput&) const = default;
};

// The shaped-window settings a scene carries: the flag is set while no shaped window is used; the
// template and the input choose the shape and its source.
struct SceneAllotype
{
    std::uint8_t allotype = 1;
    int allotypeTemplate = 0;
    int allotypeInput = 0;

    bool operator==(const SceneAllotype&) const = default;
};

// Brightness R, G, B then contrast R, G, B of one output.
using SceneOutputColour = std::array<int, 6>;

// The whole wall at one moment as a scene section holds it. The initialisers are the values a
// reader gives keys that are missing. The layout's grid values are kept as the texts they are
// stored as.
struct SceneData
{
    static constexpr int kCellTextCount = 4;
    static constexpr int kOutputCount = 2;

    int mode = 0;
    // The source tree's item count: how many per-input entries each window and the scene carry.
    int sourceCount = 0;
    QString rows1;
    QString columns1;
    int format1 = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    QString rows2;
    QString columns2;
    int format2 = 0;
    std::array<QString, kCellTextCount> cellWidthTexts;
    std::array<QString, kCellTextCount> cellHeightTexts;
    QString totalWidthText;
    QString totalHeightText;

    std::vector<SceneWindow> windows;

    SceneAllotype allotype;
    int windowEffect = 0;
    int effectTime = 0;
    int black = 0;
    int modeEffect = 1;
    int modeTime = 36;
    int monitorMode = 0;
    int frameRate = 60;
    std::array<SceneOutputColour, kOutputCount> outputColours = {};

    // Entry n - 1 for input n; a writer writes sourceCount entries, missing ones as defaults.
    std::vector<SceneInput> inputs;

    std::vector<ScenePicture> pictures;

    bool operator==(const SceneData&) const = default;
};

// The pre-edit pane's preset: its own layout copy with every cell, its windows and pictures.
struct PresetScene
{
    int sourceCount = 0;
    int mode = 0;
    int rows = 0;
    int columns = 0;
    int format = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    // One entry per cell; their number is the layout's cell count.
    std::vector<QString> cellWidthTexts;
    std::vector<QString> cellHeightTexts;
    QString totalWidthText;
    QString totalHeightText;
    std::vector<SceneWindow> windows;
    std::vector<ScenePicture> pictures;

    bool operator==(const PresetScene&) const = default;
};
