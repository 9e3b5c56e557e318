/* The public headers compiled as C: their layout checks hold, and a plain C writer function is a
 * ZR_LogCallback. */
#include "ZR_Common.h"

static void PlainWriter(const char* module, int level, const char* format, va_list args)
{
    (void)module;
    (void)level;
    (void)format;
    (void)args;
}

int CommonHeaderBlockSizeInC(void)
{
    ZR_LogCallback writer = PlainWriter;
    (void)writer;
    return (int)sizeof(ZR_StreamBlock);
}
