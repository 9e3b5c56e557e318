#pragma once

#include "screens/rules/GridScreenForm.h"

// A wall of 2 x 3 screens of 1920 x 1080 (entry 13) within cellLimit cells; screen k's red is
// 10 + k, green 20 + k, blue 30 + k; gaps 0 and 3.
inline GridScreenValues GridScreenWall2x3(ModelCode modelCode, int cellLimit)
{
    GridScreenValues values;
    values.modelCode = modelCode;
    values.rows = 2;
    values.columns = 3;
    values.resolutionIndex = 13;
    values.cellLimit = cellLimit;
    for (int k = 0; k < GridScreenValues::kCells; ++k) {
        values.widthTexts[k] = QStringLiteral("1920");
        values.heightTexts[k] = QStringLiteral("1080");
        values.redTexts[k] = QString::number(10 + k);
        values.greenTexts[k] = QString::number(20 + k);
        values.blueTexts[k] = QString::number(30 + k);
    }
    values.gapVertical = 3;
    return values;
}
