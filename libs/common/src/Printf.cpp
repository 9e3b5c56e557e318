/*
 * Prints formatted text to standard output for C callers, narrow formats through vprintf and
 * UTF-16 ones through FormatWide and one fwrite.
 */
#include "ExportGuard.h"
#include "WideFormat.h"
#include "ZR_CommonCore.h"

#include <cstdio>

extern "C" {

int ZR_PrintfA(const char* format, ...)
{
    if (format == nullptr) {
        return -1;
    }
    va_list args;
    va_start(args, format);
    const int written = std::vprintf(format, args);
    va_end(args);
    return written;
}

int ZR_PrintfW(const char16_t* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // The lambda's returns all end up here, so both va_end calls below still run.
    const int written = zr::Guarded("ZR_PrintfW", -1, [&] {
        std::string text;
        if (!zr::FormatWide(format, &copy, text)) {
            return -1;
        }
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
            return -1;
        }
        // Counts UTF-16 units, not the bytes written.
        return static_cast<int>(zr::Utf16Units(text));
    });
    va_end(copy);
    va_end(args);
    return written;
}

} // extern "C"
