/*
 * Adapts the wall state's window list to the interface that the rebuild rules use. Nothing is
 * cached: each call looks its window up by index, and a switch goes through
 * WallState::ReplaceWindow so that the selection follows.
 */
#include "wall/model/WallStateWindows.h"

#include "wall/model/WallState.h"

int WallStateWindows::Count() const
{
    return m_wall.m_pWindowList->Count();
}

int WallStateWindows::InputOf(int index) const
{
    const CRectangle* window = m_wall.m_pWindowList->At(index);
    return window != nullptr ? window->GetSource().sourceNumber : 0;
}

int WallStateWindows::CombinationOf(int index) const
{
    const CRectangle* window = m_wall.m_pWindowList->At(index);
    return window != nullptr ? window->GetRecord().attributes.combination : 0;
}

bool WallStateWindows::SwitchInput(int index, int input, int settingsInput)
{
    const CRectangle* window = m_wall.m_pWindowList->At(index);
    if (window == nullptr) {
        return false;
    }
    // A copy, because the old window is freed when its replacement goes in.
    WindowRecord record = window->GetRecord();
    record.colour = 0;
    record.source.sourceNumber = input;
    // Settings entries 1 to 24 map to slots 0 to 23; with any other number the crop and part flag
    // of the old window stay.
    if (settingsInput >= 1 && settingsInput <= kWindowInputSlots) {
        const auto entry = static_cast<std::size_t>(settingsInput - 1);
        record.attributes.crop = record.attributes.inputCrops[entry];
        record.attributes.part = record.attributes.inputPart[entry];
    }
    m_wall.ReplaceWindow(index, std::make_unique<CRectangle>(record));
    return true;
}
