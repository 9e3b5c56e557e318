/*
 * Answers questions about one wall's windows by scanning the whole list, which holds the windows
 * of all walls.
 */
#include "wall/model/CMURALINEDoc.h"

#include <algorithm>

int WindowList::CountVisible(int wallNumber) const
{
    return static_cast<int>(std::count_if(begin(), end(), [wallNumber](const auto& window) {
        return !window->IsHidden() && window->GetWallNumber() == wallNumber;
    }));
}

int WindowList::FreeWindowNumber(int wallNumber, int limit) const
{
    // Hidden windows keep their numbers too. With 1 and 3 taken and limit 4, the result is 2.
    for (int number = 1; number < limit; ++number) {
        const bool used = std::any_of(begin(), end(), [&](const auto& window) {
            return window->GetWallNumber() == wallNumber && window->GetWindowNumber() == number;
        });
        if (!used) {
            return number;
        }
    }
    // With nothing free below limit, limit itself is returned, raised to at least 1.
    return std::max(limit, 1);
}
