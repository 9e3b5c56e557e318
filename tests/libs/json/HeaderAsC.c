/* The C interface's header compiled as C, as a caller written in C sees it. */
#include "ZR_JSON.h"

int JsonHeaderTypeCountSeenFromC(void)
{
    return ZR_JSON_NULL + 1;
}
