/*
 * Exports the library's start, shutdown, version and memory functions under C names. Init and Fini
 * run inside Guarded, so an exception does not reach the caller; both act on the one Logger
 * instance.
 */
#include "ExportGuard.h"
#include "Logger.h"
#include "ReturnedText.h"
#include "ZR_CommonCore.h"
#include "ZR_StreamBlock.h"

#include <locale.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

using zr::Guarded;
using zr::Logger;

extern "C" {

int libZR_Common_Init(void)
{
    return Guarded("libZR_Common_Init", -1, [] {
        locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        if (cLocale == static_cast<locale_t>(nullptr)) {
            return -1;
        }
        // The logger owns the locale only when it adopts it; otherwise it is freed here and the
        // result is 1, distinct from -1 for a failure.
        if (!Logger::Instance().AdoptFormatLocale(cLocale)) {
            freelocale(cLocale);
            return 1;
        }
        return 0;
    });
}

void libZR_Common_Fini(void)
{
    Guarded("libZR_Common_Fini", 0, [] {
        Logger::Instance().Finish();
        return 0;
    });
}

const char* libZR_Common_Version(void)
{
    return "3.1.18 (" __DATE__ " " __TIME__ ")";
}

unsigned int libZR_Common_VersionNumber(void)
{
    // 0x03, 0x01 and 0x0012 (18) spell the same 3.1.18 as the text above.
    return 0x03010012u;
}

void* ZR_Alloc(int size)
{
    if (size < 0) {
        return nullptr;
    }
    // A zero-byte request still gets a block of its own, so that NULL always means failure.
    return std::malloc(size > 0 ? static_cast<size_t>(size) : 1u);
}

void ZR_Free(void* block)
{
    std::free(block);
}

void ZR_StreamBlockFree(void* block) __attribute__((alias("ZR_Free")));

void ZR_Freep(void* pointerToBlock)
{
    if (pointerToBlock == nullptr) {
        return;
    }
    auto** slot = static_cast<void**>(pointerToBlock);
    // Freeing NULL does nothing, so a second call on the cleared pointer is harmless.
    std::free(*slot);
    *slot = nullptr;
}

void ZR_Freev(void* array)
{
    if (array == nullptr) {
        return;
    }
    // The first NULL element ends the walk, so the array must have one.
    for (auto** element = static_cast<void**>(array); *element != nullptr; ++element) {
        std::free(*element);
    }
    std::free(array);
}

char* ZR_StrDup(const char* text)
{
    return text != nullptr ? zr::NewText(std::string_view(text)) : nullptr;
}

char16_t* ZR_StrDupW(const char16_t* text)
{
    return text != nullptr ? zr::NewText(std::u16string_view(text)) : nullptr;
}

} // extern "C"
