/*
 * Keeps two process-wide raw pointers, null until installed and never deleted here; each setter
 * swaps in the new one and returns the old, so a caller can put it back.
 */
#include "models/ModelServices.h"

#include <utility>

namespace {

ModelFrame* g_frame = nullptr;
ScreenDialogFactory* g_screenDialogs = nullptr;

} // namespace

namespace ModelServices {

ModelFrame* Frame()
{
    return g_frame;
}

ModelFrame* SetFrame(ModelFrame* frame)
{
    return std::exchange(g_frame, frame);
}

ScreenDialogFactory* ScreenDialogs()
{
    return g_screenDialogs;
}

ScreenDialogFactory* SetScreenDialogs(ScreenDialogFactory* factory)
{
    return std::exchange(g_screenDialogs, factory);
}

} // namespace ModelServices
