#include "ZR_JSON.h"

const char* libZR_JSON_Version(void)
{
    return "1.1.2 (" __DATE__ " " __TIME__ ")";
}

unsigned int libZR_JSON_VersionNumber(void)
{
    return 0x01010002u;
}
