#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"
#include "link/protocol/BuiltFrame.h"
#include "models/ScreenGroupInfo.h"
#include "wall/frames/LayoutFrameContext.h"

#include <QString>

#include <array>

class DeviceType_State;
class WindowList;
struct ScreenLayout;

// The screen-parameter frame (the callers pass command "55"): how the wall is divided into
// outputs, in the form of the device kind and model code. Byte 1 holds the number of visible
// windows of the layout's current wall. The processor kind has a one-byte length, the video-wall
// and separation kinds a two-byte one. Reads only; sends nothing.
//
// Nothing is built (an empty text, not a refusal) in the edge-blending kind, and in the processor
// kind without a model object for the forms that need its timing code. The frame is refused with
// kFrameOverflowText when the grid, the screen groups or the window count do not fit the fields
// the form has for them (for example more than 60 cells in the one-byte length of the 3100/3150
// form, or more cells than the 256 that the cell and port tables hold).
//
// The separation forms take the groups in use (context.m_screenGroupCount, at most the eight) and
// the output port of each of their cells from layout.outputPorts, all groups' cells in running
// order.
BuiltFrame BuildScreenParamFrames(const QString& command, DeviceKind kind, ModelCode code,
                                  const DeviceType_State* model, const ScreenLayout& layout,
                                  const std::array<ScreenGroupInfo, kScreenGroupCount>& groups,
                                  const WindowList& windows, const LayoutFrameContext& context);
