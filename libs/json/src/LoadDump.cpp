#include "DumpLoadFlags.h"
#include "FileDump.h"
#include "FileLoader.h"
#include "ZR_JSON.h"

ZR_JSON* ZR_JSON_LoadString(const char* text)
{
    if (text == nullptr) {
        return nullptr;
    }
    json_error_t error;
    return json_loads(text, zrjson::kLoadFlags, &error);
}

ZR_JSON* ZR_JSON_LoadFileName(const char* path)
{
    return zrjson::LoadFile(path, nullptr);
}

char* ZR_JSON_DumpString(const ZR_JSON* value)
{
    return value != nullptr ? json_dumps(value, zrjson::kDumpFlags) : nullptr;
}

int ZR_JSON_DumpFileName(const ZR_JSON* value, const char* path)
{
    return zrjson::DumpToPath(value, path);
}

int ZR_JSON_DumpFileStream(const ZR_JSON* value, FILE* stream)
{
    return zrjson::DumpToStream(value, stream);
}
