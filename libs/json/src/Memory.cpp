#include "ZR_JSON.h"

#include <jansson.h>

// The library's heap is jansson's, so that dumps that jansson allocates and blocks of
// ZR_JSON_Alloc go back through the same release.

void* ZR_JSON_Alloc(size_t size)
{
    json_malloc_t allocate = nullptr;
    json_free_t release = nullptr;
    json_get_alloc_funcs(&allocate, &release);
    return allocate(size);
}

void ZR_JSON_Free(void* block)
{
    if (block == nullptr) {
        return;
    }
    json_malloc_t allocate = nullptr;
    json_free_t release = nullptr;
    json_get_alloc_funcs(&allocate, &release);
    release(block);
}
