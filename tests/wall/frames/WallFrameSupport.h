/*
 * Shared helpers that describe a window and put it in a list. Rectangles are given as left, top,
 * right and bottom edges, so widths and heights are differences.
 */
#pragma once

#include "FrameTestSupport.h"
#include "wall/model/CMURALINEDoc.h"
#include "wall/model/WindowRecord.h"

#include <memory>

// A visible, not frozen, whole-source window without effects.
inline WindowRecord WindowOn(int wall, int number, int source, IntRect wallRect)
{
    WindowRecord record;
    record.wallNumber = wall;
    record.windowNumber = number;
    record.source.sourceNumber = source;
    record.wallRect = wallRect;
    return record;
}

inline void Add(WindowList& windows, const WindowRecord& record)
{
    windows.Append(std::make_unique<CRectangle>(record));
}
