/*
 * Holds the state of the log: settings, callback, output stream and archive thread. Write filters
 * a record, opens the file if needed, runs the callback and then rotates; DefaultWrite formats a
 * record and writes it to the stream. A rotation swaps in a new file and can leave compression to
 * the archiver. Settings are atomics that can be read without the lock. Finish takes a file log
 * back to stderr and waits for the archives, while Shutdown flushes and stops the archiver for
 * good.
 */
#include "Logger.h"

#include "LogRotation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <cstring>
#include <utility>

namespace zr {
namespace {

// Defaults, in the order of Logger::Setting.
constexpr int kDefaults[] = {3, 0, 1, 1, 1048576, 16, 1, 1};
// A Setting added without a default here stops the build.
static_assert(std::size(kDefaults) == static_cast<size_t>(Logger::Setting::Count));

constexpr size_t kStreamBuffer = 64 * 1024;

// Opens path for appending; truncate empties a file that is in the way.
FILE* OpenForAppend(const std::string& path, bool truncate, uint64_t& size)
{
    const int fd = open(path.c_str(),
                        O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (truncate ? O_TRUNC : 0), 0666);
    if (fd < 0) {
        return nullptr;
    }
    FILE* stream = fdopen(fd, "a");
    if (stream == nullptr) {
        close(fd);
        return nullptr;
    }
    // With full buffering a record can stay in memory until the buffer fills or the stream is
    // flushed or closed.
    setvbuf(stream, nullptr, _IOFBF, kStreamBuffer);
    struct stat status = {};
    // The length of an existing file counts toward the rotation limit.
    size = fstat(fd, &status) == 0 ? static_cast<uint64_t>(status.st_size) : 0;
    return stream;
}

void CreateParentFolders(const std::string& path)
{
    const boost::filesystem::path parent = boost::filesystem::path(path).parent_path();
    boost::system::error_code error;
    if (!parent.empty() && !boost::filesystem::exists(parent, error)) {
        boost::filesystem::create_directories(parent, error);
    }
}

// Formats in the library's "C" locale for the scope, when there is one.
class LocaleScope
{
public:
    // uselocale switches the calling thread only and returns the previous locale, which the
    // destructor puts back. With a null locale neither changes anything.
    explicit LocaleScope(locale_t locale)
        : m_previous(locale != static_cast<locale_t>(nullptr) ? uselocale(locale)
                                                              : static_cast<locale_t>(nullptr))
    {}
    ~LocaleScope()
    {
        if (m_previous != static_cast<locale_t>(nullptr)) {
            uselocale(m_previous);
        }
    }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    locale_t m_previous;
};

// Flushes the log and stops the archive thread when the library unloads or the process ends.
struct UnloadGuard
{
    ~UnloadGuard() { Logger::Instance().Shutdown(); }
} g_unloadGuard;

} // namespace

Logger& Logger::Instance()
{
    // Never deleted, so code that logs late in the process's end still finds a live object;
    // g_unloadGuard does the final flush.
    static Logger* const logger = new Logger();
    return *logger;
}

Logger::Logger()
{
    for (size_t i = 0; i < std::size(kDefaults); ++i) {
        m_settings[i].store(kDefaults[i], std::memory_order_relaxed);
    }
}

// The choice is remembered in m_locked: Set can change ThreadSafe while the lock is held, and the
// destructor must undo just what the constructor did.
Logger::Lock::Lock(Logger& logger)
    : m_logger(logger), m_locked(logger.Get(Setting::ThreadSafe) != 0)
{
    if (m_locked) {
        m_logger.m_mutex.lock();
    }
}

Logger::Lock::~Lock()
{
    if (m_locked) {
        m_logger.m_mutex.unlock();
    }
}

void Logger::Set(Setting setting, int value)
{
    Lock lock(*this);
    m_settings[static_cast<size_t>(setting)].store(value, std::memory_order_relaxed);
}

void Logger::SetCallback(ZR_LogCallback callback)
{
    Lock lock(*this);
    m_callback.store(callback, std::memory_order_relaxed);
}

void Logger::Write(const char* module, int level, const char* format, va_list args)
{
    const ZR_LogCallback callback = Callback();
    // Larger numbers are less severe: with the level at 3, a Warning (3) passes and a Notice (4)
    // is dropped, before the lock is taken.
    if (callback == nullptr || level > Get(Setting::Level)) {
        return;
    }
    Lock lock(*this);
    // A file that could not be opened earlier is tried again at each record that passes the
    // filter.
    if (m_outputIsFile && m_stream == nullptr) {
        OpenFile();
    }
    callback(module, level, format, args);
    // Checked after the callback, so the record that crosses the limit still goes to the old file.
    if (RotationDue()) {
        Rotate();
    }
}

void Logger::DefaultWrite(const char* module, int level, const char* format, va_list args)
{
    Lock lock(*this);
    if (m_stream == nullptr) {
        return;
    }
    RecordBuffer record;
    const bool colour = Get(Setting::OutputFormat) == 1;
    if (colour) {
        AppendColour(record, level);
    }
    m_timePrefix.Append(record, Get(Setting::TimeFormat));
    AppendHeader(record, colour, module, level);
    if (format != nullptr) {
        // Keeps the decimal point of %f a '.' whatever locale the host program has set.
        const LocaleScope scope(m_formatLocale);
        record.AppendFormatted(format, args);
    }
    if (colour) {
        record.Append(kColourReset);
    }
    record.Append(std::string_view(m_eol, m_eolLength));
    // The record goes out in one call with its line end, and the count written feeds RotationDue.
    m_fileSize += std::fwrite(record.Data(), 1, record.Size(), m_stream);
}

int Logger::SetOutput(std::string name, std::u16string wideName)
{
    Lock lock(*this);
    // Must run before m_outputIsFile changes: CloseFile uses the old value to avoid closing stderr
    // or stdout.
    CloseFile();
    m_outputName = std::move(name);
    m_outputNameW = std::move(wideName);
    m_outputIsFile = false;
    if (m_outputName == "stderr") {
        m_stream = stderr;
        return 0;
    }
    if (m_outputName == "stdout") {
        m_stream = stdout;
        return 0;
    }
    if (m_outputName == "null" || m_outputName.empty()) {
        m_stream = nullptr;
        return 0;
    }
    m_outputIsFile = true;
    CreateParentFolders(m_outputName);
    return OpenFile() ? 0 : -1;
}

int Logger::SetEol(const char* eol)
{
    if (eol == nullptr) {
        return -1;
    }
    const size_t length = std::strlen(eol);
    if (length >= sizeof m_eol) {
        return -1;
    }
    Lock lock(*this);
    std::memcpy(m_eol, eol, length + 1);
    m_eolLength = length;
    return 0;
}

void Logger::Flush()
{
    Lock lock(*this);
    if (m_outputIsFile && m_stream != nullptr) {
        std::fflush(m_stream);
    }
}

bool Logger::AdoptFormatLocale(locale_t cLocale)
{
    // Locks whatever ThreadSafe says. True means that the logger now holds the locale and Finish
    // will free it; on false it stays with the caller.
    const std::lock_guard<std::recursive_mutex> guard(m_mutex);
    if (m_formatLocale != static_cast<locale_t>(nullptr)) {
        return false;
    }
    m_formatLocale = cLocale;
    return true;
}

void Logger::Finish()
{
    locale_t formatLocale = static_cast<locale_t>(nullptr);
    {
        const std::lock_guard<std::recursive_mutex> guard(m_mutex);
        formatLocale = std::exchange(m_formatLocale, static_cast<locale_t>(nullptr));
        if (m_outputIsFile) {
            CloseFile();
            SelectStandardError();
        }
    }
    // Waits outside the lock, so that records can be written meanwhile. The locale is freed after
    // it was taken out of m_formatLocale, so no new record picks it up.
    m_archiver.WaitIdle();
    if (formatLocale != static_cast<locale_t>(nullptr)) {
        freelocale(formatLocale);
    }
}

void Logger::Shutdown()
{
    Flush();
    m_archiver.Stop();
}

bool Logger::OpenFile()
{
    m_stream = OpenForAppend(m_outputName, false, m_fileSize);
    return m_stream != nullptr;
}

void Logger::CloseFile()
{
    if (m_outputIsFile && m_stream != nullptr) {
        std::fclose(m_stream);
    }
    m_stream = nullptr;
}

void Logger::SelectStandardError()
{
    m_outputName = "stderr";
    m_outputNameW = u"stderr";
    m_outputIsFile = false;
    m_stream = stderr;
}

bool Logger::RotationDue() const
{
    const int rotateSize = Get(Setting::RotateSize);
    return rotateSize > 0 && Get(Setting::AutoRotate) != 0 && m_outputIsFile &&
           m_stream != nullptr && m_fileSize > static_cast<uint64_t>(rotateSize);
}

// The new file is opened before anything is renamed, and the old one stays in use until the new
// one has taken its name: a failure at any step leaves the log writing where it did, and the next
// record tries again. Lines of other threads wait on the lock and land in the new file.
void Logger::Rotate()
{
    const std::string base = m_outputName;
    const int keep = Get(Setting::MaxArchives);
    // Start is tried only when archiving is set. It fails once the archiver was stopped, and the
    // rotation then keeps plain numbered files.
    const bool archive = Get(Setting::AutoArchive) != 0 && m_archiver.Start();
    if (!archive) {
        // Archives still being made would race this rotation for the numbered names.
        m_archiver.WaitIdle();
    }
    const std::string fresh = base + ".new";
    uint64_t freshSize = 0;
    FILE* next = OpenForAppend(fresh, true, freshSize);
    if (next == nullptr) {
        return;
    }
    // For "app.log", the old file becomes for example "app.log.rotated.1", "app.log.new" becomes
    // "app.log", and the old one ends as "app.log.1.zip" or "app.log.1".
    const std::string rotated = FreeStagingName(base);
    boost::system::error_code error;
    const bool baseExists = boost::filesystem::exists(base, error);
    const bool moved = baseExists && RenameFile(base, rotated);
    if ((baseExists && !moved) || !RenameFile(fresh, base)) {
        // The old file had already given up its name and the new one could not take it, so the old
        // one gets it back.
        if (moved) {
            RenameFile(rotated, base);
        }
        std::fclose(next);
        RemoveFile(fresh);
        return;
    }
    // The stream follows the file and not its name, so this flushes buffered lines into the
    // renamed file. It must come before Submit, or the archive could miss them.
    std::fclose(m_stream);
    m_stream = next;
    m_fileSize = 0;
    if (!moved) {
        return;
    }
    if (archive) {
        m_archiver.Submit(ArchiveJob{rotated, base, keep});
    } else {
        ShiftRotated(base, keep, false);
        RenameFile(rotated, RotatedName(base, 1, false));
    }
}

} // namespace zr
