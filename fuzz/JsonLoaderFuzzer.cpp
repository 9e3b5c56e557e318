#include "ZR_JSON.h"
#include "ZR_JsonClass.h"
#include "ZR_Utf16String.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Feeds arbitrary bytes to the file loader as a file and to the string loader: nothing may crash,
// both must decide alike on the same text, and what loads must dump, convert to UTF-16 and back,
// and load again to the same dump.
namespace {

// The bytes live in memory and are opened by path as any file is.
const std::string& InputPath()
{
    static const int descriptor = ::memfd_create("zr-json-fuzz", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(descriptor);
    return path;
}

bool WriteInput(const std::uint8_t* data, std::size_t size)
{
    const int descriptor = std::stoi(InputPath().substr(std::strlen("/proc/self/fd/")));
    return ::ftruncate(descriptor, 0) == 0 &&
           ::pwrite(descriptor, data, size, 0) == static_cast<ssize_t>(size);
}

std::string Dumped(const ZR_JSON* value)
{
    char* text = ZR_JSON_DumpString(value);
    std::string copy = text != nullptr ? text : "";
    ZR_JSON_Free(text);
    return copy;
}

void Check(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

// Reads and writes through the class interface; the writes must never fail on what loaded.
void WalkWithClasses(ZR_JSON* value)
{
    ZR::Json document(value, nullptr, -1, nullptr);
    ZR::Json::Iterator members(&document);
    for (int count = 0; count < 64 && members.next(); ++count) {
        ZR::Json member = members.value();
        const ZR::Json::Value view = member.value();
        static_cast<void>(static_cast<ZR::int64>(view));
        static_cast<void>(static_cast<float>(view));
        static_cast<void>(static_cast<const char*>(view));
    }
    for (int index = 0; index < 64 && static_cast<std::size_t>(index) < document.size(); ++index) {
        static_cast<void>(static_cast<int>(document[index].value()));
    }
    if (document.isObject()) {
        Check((document["fuzz"] = 1).lastError() == nullptr);
    } else {
        Check((document += "fuzz").lastError() == nullptr);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!WriteInput(data, size)) {
        return 0;
    }
    ZR_JSON* fromFile = ZR_JSON_LoadFileName(InputPath().c_str());

    std::string text(reinterpret_cast<const char*>(data), size);
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
        text.erase(0, 3);
    }
    const bool utf16Mark = text.rfind("\xFE\xFF", 0) == 0 || text.rfind("\xFF\xFE", 0) == 0;
    if (text.find('\0') == std::string::npos && !utf16Mark) {
        ZR_JSON* fromString = ZR_JSON_LoadString(text.c_str());
        Check((fromString != nullptr) == (fromFile != nullptr));
        ZR_JSON_DecRef(fromString);
    }
    if (utf16Mark) {
        Check(fromFile == nullptr);
    }

    if (fromFile != nullptr) {
        const std::string dump = Dumped(fromFile);
        const ZR::Utf16String wide(dump.c_str());
        Check(wide.c_str() != nullptr);
        Check(ZR::Utf8String(wide.c_str()).c_str() == dump);
        ZR_JSON* again = ZR_JSON_LoadString(dump.c_str());
        Check(again != nullptr && Dumped(again) == dump);
        ZR_JSON_DecRef(again);
        WalkWithClasses(fromFile);
    }
    ZR_JSON_DecRef(fromFile);
    return 0;
}
