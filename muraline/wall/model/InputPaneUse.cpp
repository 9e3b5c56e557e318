/*
 * Flags the inputs shown by the listed windows, hidden ones included: source 3 sets entry 2 to 1,
 * however many windows show it.
 */
#include "wall/model/InputPaneUse.h"

#include "wall/model/CMURALINEDoc.h"

std::array<int, kInputPaneInputs> InputsInUse(const WindowList& windows, DeviceKind kind)
{
    std::array<int, kInputPaneInputs> inUse = {};
    if (kind != DeviceKind::Processor) {
        return inUse;
    }
    for (const auto& window : windows) {
        const int source = window->GetSource().sourceNumber;
        if (source >= 1 && source <= kInputPaneInputs) {
            inUse[std::size_t(source - 1)] = 1;
        }
    }
    return inUse;
}
