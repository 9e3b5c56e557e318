#pragma once

#include "LogArchiver.h"
#include "LogRecord.h"
#include "ZR_Log.h"

#include <locale.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

namespace zr {

// The process-wide logger behind the ZR_Log functions: settings, output, rotation and archives.
class Logger
{
public:
    // Created on first use and never destroyed, so that records logged while the process ends
    // still find it; its file is flushed and its archive thread stopped when the library unloads.
    static Logger& Instance();

    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    void Write(const char* module, int level, const char* format, va_list args)
        ZR_PRINTF_LIKE(4, 0);
    void DefaultWrite(const char* module, int level, const char* format, va_list args)
        ZR_PRINTF_LIKE(4, 0);

    int SetOutput(std::string name, std::u16string wideName);
    const char* OutputName() const { return m_outputName.c_str(); }
    const char16_t* OutputNameW() const { return m_outputNameW.c_str(); }
    int SetEol(const char* eol);
    const char* Eol() const { return m_eol; }
    void Flush();

    // The "C" locale of the library: false when one is already in place.
    bool AdoptFormatLocale(locale_t cLocale);
    // libZR_Common_Fini: frees the locale, sends a file output back to standard error and waits
    // for the archives in progress.
    void Finish();
    // Library unload: flushes the output and stops the archive thread after its last job.
    void Shutdown();

    enum class Setting
    {
        Level,
        OutputFormat,
        TimeFormat,
        AutoRotate,
        RotateSize,
        MaxArchives,
        AutoArchive,
        ThreadSafe,
        Count
    };

    // A setter runs under the logger lock while thread-safe; getters read without it.
    void Set(Setting setting, int value);
    int Get(Setting setting) const
    {
        return m_settings[static_cast<size_t>(setting)].load(std::memory_order_relaxed);
    }
    void SetCallback(ZR_LogCallback callback);
    ZR_LogCallback Callback() const { return m_callback.load(std::memory_order_relaxed); }

    // The writer's type without its format attribute, which std::atomic cannot carry.
    using Writer = void (*)(const char* module, int level, const char* format, va_list args);

private:
    Logger();

    // Holds the logger lock while thread-safe; keeps what it decided even if the flag changes.
    class Lock
    {
    public:
        explicit Lock(Logger& logger);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        Logger& m_logger;
        bool m_locked;
    };

    bool OpenFile();
    void CloseFile();
    bool RotationDue() const;
    void Rotate();
    void SelectStandardError();

    std::recursive_mutex m_mutex;
    std::atomic<int> m_settings[static_cast<size_t>(Setting::Count)];
    std::atomic<Writer> m_callback{ZR_LogDefaultCallback};
    std::string m_outputName = "stderr";
    std::u16string m_outputNameW = u"stderr";
    FILE* m_stream = stderr;
    bool m_outputIsFile = false;
    uint64_t m_fileSize = 0;
    char m_eol[256] = "\r\n";
    size_t m_eolLength = 2;
    locale_t m_formatLocale = static_cast<locale_t>(nullptr);
    TimePrefix m_timePrefix;
    LogArchiver m_archiver;
};

} // namespace zr
