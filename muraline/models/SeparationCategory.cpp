/*
 * A stateless switch, so a model code without a case of its own shows category 15.
 */
#include "models/SeparationCategory.h"

int SeparationCategory(ModelCode code)
{
    switch (code) {
    case 101:
    case 102:
    case 106:
    case 108:
    case 109:
        return 17;
    case 103:
        return 16;
    case 107:
        return 18;
    default:
        return 15;
    }
}
