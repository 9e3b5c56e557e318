/*
 * Builds in memory the wall and the settings that the scene tests save, read back and compare. The
 * constructor fills the layout through a reference into the wall, appends windows and a picture to
 * the wall's own lists, and last fills the settings kept beside it. A test copies the settings and
 * has SceneWall::Capture add the wall's part to that copy. The expected texts in
 * SceneSectionTest.cpp repeat these numbers, so a change here needs the same change there.
 */
#pragma once

#include "scenes/SceneData.h"
#include "wall/model/CMURALINEDoc.h"
#include "wall/model/WallState.h"

#include <memory>

// A wall of three windows (the second hidden, the third showing source group 2) and one OSD
// picture over a 1 x 2 layout of 1920 x 1080 outputs, with two inputs and settings that differ
// from every default, so that a lost or swapped key shows.
struct SceneFixture
{
    SceneFixture() : wall(document)
    {
        ScreenLayout& layout = wall.m_screenLayout;
        layout.modeId = 3;
        layout.rows = 1;
        layout.columns = 2;
        layout.resolutionIndex = 13;
        layout.cellWidth = 1920;
        layout.cellHeight = 1080;
        // Texts are set for the two cells of the 1 x 2 layout; the later cells stay empty and are
        // saved as empty values such as pannel3_hsize=.
        layout.cellWidthTexts[0] = QStringLiteral("1920");
        layout.cellWidthTexts[1] = QStringLiteral("1920");
        layout.cellHeightTexts[0] = QStringLiteral("1080");
        layout.cellHeightTexts[1] = QStringLiteral("1080");
        layout.totalWidthText = QStringLiteral("3840");
        layout.totalHeightText = QStringLiteral("1080");
        wall.m_screenGroups[0].rowCountText = QStringLiteral("1");
        wall.m_screenGroups[0].columnCountText = QStringLiteral("2");
        wall.m_screenGroups[0].resolutionIndex = 13;
        wall.m_screenGroups[1].rowCountText = QStringLiteral("1");
        wall.m_screenGroups[1].columnCountText = QStringLiteral("1");
        wall.m_screenGroups[1].resolutionIndex = 7;

        WindowRecord first;
        first.wallNumber = 1;
        first.layerIndex = 1;
        first.windowNumber = 1;
        first.source = {0, 3, 3, 0, 0};
        first.wallRect = {0, 0, 960, 540};
        // These are edges, not sizes: left -8 and right 92 are saved as Crop_hpos_1=-8 and
        // Crop_hsize_1=100.
        first.attributes.crop = {-8, 0, 92, 50};
        first.attributes.inputCrops[0] = {1, 2, 11, 24};
        first.attributes.inputCropDefined[0] = 1;
        first.attributes.inputPart[1] = 1;
        first.attributes.freeze = 1;
        first.attributes.transparency = 5;
        first.attributes.config3D = 2;
        first.attributes.savedWallRect = first.wallRect;
        Add(first);

        // A copy of the first window with its own layer and source, so if it slipped into a save
        // it would show as sourceId 9 and a rectnum of 3.
        WindowRecord hidden = first;
        hidden.layerIndex = 2;
        hidden.hidden = 1;
        hidden.source = {0, 9, 9, 0, 0};
        Add(hidden);

        WindowRecord group;
        group.wallNumber = 1;
        group.layerIndex = 3;
        group.windowNumber = 2;
        group.source = {1, 2, 4, 0, 0};
        // Saved as a size of 4000 x 2060, which reaches past the 3840 x 1080 wall; a save must not
        // trim it.
        group.wallRect = {1000, 100, 5000, 2160};
        group.attributes.part = 1;
        group.attributes.combination = 7;
        group.attributes.edgeFeather = 4;
        // The three flags below are the opposite of what the first window keeps from its defaults,
        // so both values of each flag reach the saved text.
        group.attributes.edgeFeatherOff = 0;
        group.attributes.minMatting = 16;
        group.attributes.maxMatting = 4200;
        group.attributes.mattingOff = 0;
        group.attributes.transparencyOff = 1;
        group.attributes.savedWallRect = group.wallRect;
        Add(group);

        // The pair 100, 200 is what a save stores as OSDStart_H_1 and OSDStart_V_1; the leading
        // 10, 20 does not appear in the file.
        wall.m_pPictureList->Append(
            std::make_unique<CBMPPicture>(10, 20, 320, 40, 1, 2, 1, 4, 1, 100, 200, true, 0, 0, 800,
                                          600, QStringLiteral("/pics/bmp_1.bmp")));

        settings.sourceCount = 2;
        settings.allotype = {1, 3, 5};
        settings.windowEffect = 4;
        settings.effectTime = 12;
        settings.black = 1;
        settings.modeEffect = 2;
        settings.modeTime = 48;
        settings.monitorMode = 6;
        settings.frameRate = 50;
        settings.outputColours = {{{128, 127, 126, 125, 124, 123}, {1, 2, 3, 4, 5, 6}}};
        settings.inputs = {{0, QStringLiteral("DVI"), 1920, 1080},
                           {1, QStringLiteral("HDMI"), 0, 0}};
    }

    void Add(const WindowRecord& record)
    {
        wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
    }

    // Must stay declared before the wall: members are built in this order, and the wall's
    // constructor is given the document.
    CMURALINEDoc document;
    WallState wall;
    // The settings beside the wall; a save adds the wall's part.
    SceneData settings;
};
