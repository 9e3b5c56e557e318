/*
 * The C entry points of the log, which forward to the one Logger instance. Calls that change state
 * or write go through GuardedQuietly, while the getters do not. A record enters by ZR_Log or
 * ZR_Logv, passes Logger::Write and reaches the installed callback; ZR_LogDefaultCallback formats
 * it and writes it to the selected output. File names are handed on in both narrow and wide form,
 * whichever one the caller gave.
 */
#include "ExportGuard.h"
#include "Logger.h"
#include "Utf.h"
#include "ZR_Log.h"

#include <algorithm>

using zr::GuardedQuietly;
using zr::Logger;
using Setting = zr::Logger::Setting;

namespace {

void SetSetting(Setting setting, int value)
{
    GuardedQuietly(0, [&] {
        Logger::Instance().Set(setting, value);
        return 0;
    });
}

int GetSetting(Setting setting)
{
    return Logger::Instance().Get(setting);
}

} // namespace

extern "C" {

void ZR_Log(const char* module, int level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    ZR_Logv(module, level, format, args);
    va_end(args);
}

void ZR_Logv(const char* module, int level, const char* format, va_list args)
{
    GuardedQuietly(0, [&] {
        Logger::Instance().Write(module, level, format, args);
        return 0;
    });
}

// When this is the installed callback, Write may already hold the logger's mutex; that mutex is
// recursive, so DefaultWrite can lock it again. Called directly, it skips the level filter.
void ZR_LogDefaultCallback(const char* module, int level, const char* format, va_list args)
{
    GuardedQuietly(0, [&] {
        Logger::Instance().DefaultWrite(module, level, format, args);
        return 0;
    });
}

// A null callback turns logging off, since Write then returns at once.
void ZR_LogSetCallback(ZR_LogCallback callback)
{
    GuardedQuietly(0, [&] {
        Logger::Instance().SetCallback(callback);
        return 0;
    });
}

ZR_LogCallback ZR_LogGetCallback(void)
{
    return Logger::Instance().Callback();
}

void ZR_LogSetLevel(int level)
{
    SetSetting(Setting::Level, level);
}

int ZR_LogSetOutputFile(const char* name)
{
    return GuardedQuietly(-1, [&] {
        // Null becomes an empty name, which SetOutput takes as no output, like "null".
        const std::string narrow = name != nullptr ? name : "";
        std::u16string wide;
        zr::Utf8ToUtf16(narrow, wide);
        return Logger::Instance().SetOutput(narrow, std::move(wide));
    });
}

int ZR_LogSetOutputFileW(const char16_t* name)
{
    return GuardedQuietly(-1, [&] {
        const std::u16string wide(zr::Utf16View(name));
        std::string narrow;
        // The narrow name is the one that is opened, so a name that cannot be converted is
        // refused.
        if (!zr::Utf16ToUtf8(wide, narrow)) {
            return -1;
        }
        return Logger::Instance().SetOutput(std::move(narrow), wide);
    });
}

const char* ZR_LogGetOutputFile(void)
{
    return Logger::Instance().OutputName();
}

const char16_t* ZR_LogGetOutputFileW(void)
{
    return Logger::Instance().OutputNameW();
}

int ZR_LogGetOutputFd(void)
{
    return 2;
}

void ZR_LogSetOutputFormat(int format)
{
    SetSetting(Setting::OutputFormat, format);
}

int ZR_LogGetOutputFormat(void)
{
    return GetSetting(Setting::OutputFormat);
}

// 1 shows elapsed seconds, 2 and 3 the time of day, 4 and 5 date and time; 2 and 4 are in UTC, 3
// and 5 in local time. Other values give no prefix.
void ZR_LogSetTimeFormat(int format)
{
    SetSetting(Setting::TimeFormat, format);
}

int ZR_LogGetTimeFormat(void)
{
    return GetSetting(Setting::TimeFormat);
}

int ZR_LogSetEOL(const char* eol)
{
    return GuardedQuietly(-1, [&] { return Logger::Instance().SetEol(eol); });
}

const char* ZR_LogGetEOL(void)
{
    return Logger::Instance().Eol();
}

void ZR_LogSetThreadSafe(int threadSafe)
{
    SetSetting(Setting::ThreadSafe, threadSafe);
}

int ZR_LogGetThreadSafe(void)
{
    return GetSetting(Setting::ThreadSafe);
}

void ZR_LogSetAutoRotate(int autoRotate)
{
    SetSetting(Setting::AutoRotate, autoRotate);
}

int ZR_LogGetAutoRotate(void)
{
    return GetSetting(Setting::AutoRotate);
}

// Zero or a negative size turns rotation off.
void ZR_LogSetRotateSize(int bytes)
{
    SetSetting(Setting::RotateSize, bytes);
}

int ZR_LogGetRotateSize(void)
{
    return GetSetting(Setting::RotateSize);
}

void ZR_LogSetMaxArchives(int count)
{
    // At least one rotated file is kept: 0 becomes 1, and 5000 becomes 1000.
    SetSetting(Setting::MaxArchives, std::clamp(count, 1, 1000));
}

void ZR_LogSetAutoArchive(int autoArchive)
{
    SetSetting(Setting::AutoArchive, autoArchive);
}

int ZR_LogGetAutoArchive(void)
{
    return GetSetting(Setting::AutoArchive);
}

void ZR_LogFlush(void)
{
    GuardedQuietly(0, [] {
        Logger::Instance().Flush();
        return 0;
    });
}

} // extern "C"
