// The MRL helpers, which need no core, and the functions the player does not implement.
#include "ExportGuard.h"
#include "Mrl.h"
#include "ZR_Player.h"

#include <QString>

using namespace zr::player;

namespace {

char* MrlOf(const std::string& path)
{
    // The path is built in a temporary string that is gone when this returns, so its own c_str()
    // could not be handed to the caller.
    return ZR_StrDup(FilePathToMrl(path, ProgramFolder()).c_str());
}

// Unpaired surrogates name no path.
bool IsValidUtf16(const char16_t* text)
{
    for (; *text != 0; ++text) {
        if (QChar::isHighSurrogate(*text)) {
            // At the end of the text, text[1] is the terminating zero, which is no low surrogate.
            // A high surrogate in last place is therefore refused without reading past the end.
            if (!QChar::isLowSurrogate(text[1])) {
                return false;
            }
            ++text;
        } else if (QChar::isLowSurrogate(*text)) {
            return false;
        }
    }
    return true;
}

// The functions below that call this log the warning on every call, ignore their arguments and,
// where they return something, return a constant.
void NotImplemented()
{
    LogPlayer(ZR_LOG_WARNING, "Not implemented.");
}

} // namespace

char* ZR_FilePathToMRL(const char* path)
{
    return Guarded("ZR_FilePathToMRL", static_cast<char*>(nullptr),
                   [path]() -> char* { return path != nullptr ? MrlOf(path) : nullptr; });
}

char* ZR_FilePathWToMRL(const char16_t* path)
{
    return Guarded("ZR_FilePathWToMRL", static_cast<char*>(nullptr), [path]() -> char* {
        if (path == nullptr) {
            return nullptr;
        }
        // toStdString gives UTF-8, which cannot hold an unpaired surrogate, so the text is checked
        // before it is converted.
        return IsValidUtf16(path) ? MrlOf(QString::fromUtf16(path).toStdString()) : nullptr;
    });
}

void ZR_PlayerSetAspectRatio(int, float)
{
    NotImplemented();
}

float ZR_PlayerGetAspectRatio(int)
{
    NotImplemented();
    return 0.0f;
}

void ZR_PlayerVideoSetAdjustInt(int, unsigned int, int)
{
    NotImplemented();
}

int ZR_PlayerVideoGetAdjustInt(int, unsigned int)
{
    NotImplemented();
    return 0;
}

void ZR_PlayerVideoSetAdjustFloat(int, unsigned int, float)
{
    NotImplemented();
}

float ZR_PlayerVideoGetAdjustFloat(int, unsigned int)
{
    NotImplemented();
    return 0.0f;
}

int ZR_PlayerGetVideoRenderer(int)
{
    NotImplemented();
    // This 1 is a constant, not a setting that ZR_PlayerSetVideoRenderer could change.
    return 1;
}

int ZR_PlayerSetVideoRenderer(int, int)
{
    NotImplemented();
    return -1;
}

int ZR_PlayerGetInputBitRate(int)
{
    NotImplemented();
    return -1;
}
