/*
 * Pairs each dialog callback with its dotted name and whether it is set; a std::function converts
 * to false while it is empty.
 */
#include "maintenance/TransferDialogs.h"

#include "core/DialogSeams.h"

std::vector<const char*> TransferDialogs::MissingSeams() const
{
    return UnsetSeams({{"transfers.servicePassword", bool(servicePassword)},
                       {"transfers.openFile", bool(openFile)},
                       {"transfers.saveFile", bool(saveFile)},
                       {"transfers.hardwareUpgrade", bool(hardwareUpgrade)},
                       {"transfers.progress", bool(progress)}});
}
