#include "KeyText.h"

#include <cstdlib>
#include <cstring>

namespace zrjson {

char* CopyKey(const char* key)
{
    if (key == nullptr) {
        return nullptr;
    }
    const std::size_t size = std::strlen(key) + 1;
    auto* copy = static_cast<char*>(std::malloc(size));
    if (copy != nullptr) {
        std::memcpy(copy, key, size);
    }
    return copy;
}

void FreeKey(char* key)
{
    std::free(key);
}

} // namespace zrjson
