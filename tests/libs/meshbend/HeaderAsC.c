/* The public header compiled as C, as a caller written in C sees it. */
#include "meshbend.h"

int MeshbendChannelsSeenFromC(void)
{
    return (int)(sizeof cfg_data_dll / sizeof cfg_data_dll[0]);
}
