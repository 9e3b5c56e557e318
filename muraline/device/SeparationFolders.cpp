/*
 * Finds the folder by the code's distance from 101: 105 gives index 4, "/3700", while 100 and 110
 * give -1 and 9, both outside the table.
 */
#include "device/SeparationFolders.h"

#include <array>

QString SeparationModelFolder(ModelCode code)
{
    static constexpr ModelCode kFirst = 101;
    static constexpr std::array<const char*, 9> kFolders = {
        "/3300", "/3500", "/3300E", "/3500E", "/3700", "/3750A", "/3750B", "/3350", "/3550"};
    const int index = code - kFirst;
    if (index < 0 || index >= int(kFolders.size())) {
        return QString();
    }
    return QLatin1String(kFolders[std::size_t(index)]);
}
