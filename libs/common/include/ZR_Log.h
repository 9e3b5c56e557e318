#pragma once

/*
 * The process-wide logger of the in-house libraries. A record passes when a writer is set and its
 * level is at most the threshold (3 by default); the default writer prints it, with an optional
 * time prefix and ANSI colour, to standard error, standard output, nowhere, or a file. A file
 * output is rotated by size to numbered files F.1 ... F.N (N archives kept), which are optionally
 * gzip-compressed by a background thread under the names F.1.zip ... F.N.zip (gzip data despite
 * the suffix, which stored archives already carry).
 *
 * Any thread may log. While thread-safe (the default), records, rotation and every setter are
 * serialised by one recursive lock; the writer is called holding it. A line written while the file
 * rotates waits for the rotation and lands in the new file; when the new file cannot be made the
 * old one stays in use and rotation is tried again at the next record, so no line is dropped.
 */

#include "ZR_CommonCore.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Levels; other numbers are named "Unknown". */
enum
{
    ZR_LOG_ERROR = 1,
    ZR_LOG_CRITICAL = 2,
    ZR_LOG_WARNING = 3,
    ZR_LOG_NOTICE = 4,
    ZR_LOG_INFORMATION = 5,
    ZR_LOG_DEBUG = 6
};

/* A record writer: module tag (or NULL), level, printf format (or NULL) and its arguments. */
typedef void (*ZR_LogCallback)(const char* module, int level, const char* format, va_list args)
    ZR_PRINTF_LIKE(3, 0);

/* Writes one record: nothing at all (the arguments are not formatted) when no writer is set or
 * level is above the threshold. */
ZR_COMMON_API void ZR_Log(const char* module, int level, const char* format, ...)
    ZR_PRINTF_LIKE(3, 4);
ZR_COMMON_API void ZR_Logv(const char* module, int level, const char* format, va_list args)
    ZR_PRINTF_LIKE(3, 0);

/* The default writer: [colour] [time prefix] header message [colour reset] line terminator, where
 * the header is "module.Level: ", or "Level: " without module, and in colour "module: ". Numbers
 * are formatted in the "C" locale once libZR_Common_Init made it. May be chained from another
 * writer. */
ZR_COMMON_API void ZR_LogDefaultCallback(const char* module, int level, const char* format,
                                         va_list args) ZR_PRINTF_LIKE(3, 0);

/* Replaces the writer; NULL stops all logging. */
ZR_COMMON_API void ZR_LogSetCallback(ZR_LogCallback callback);
ZR_COMMON_API ZR_LogCallback ZR_LogGetCallback(void);

/* Threshold: a record passes when its level is less than or equal to it. */
ZR_COMMON_API void ZR_LogSetLevel(int level);

/* Selects the output by its UTF-8 name: "stderr", "stdout", "null" or "" (nothing, as is NULL), or
 * a file path, opened for appending after creating its missing parent folders. A file output of
 * the logger is flushed and closed first. 0, or -1 when the file cannot be opened: records are then
 * dropped, each one trying the open again. */
ZR_COMMON_API int ZR_LogSetOutputFile(const char* name);

/* The same with a UTF-16 name; -1 also for a name that is not valid UTF-16. */
ZR_COMMON_API int ZR_LogSetOutputFileW(const char16_t* name);

/* The output name as set (UTF-8 / UTF-16); owned by the logger, valid until the next change. */
ZR_COMMON_API const char* ZR_LogGetOutputFile(void);
ZR_COMMON_API const char16_t* ZR_LogGetOutputFileW(void);

/* Always 2. */
ZR_COMMON_API int ZR_LogGetOutputFd(void);

/* 0 plain (default), 1 ANSI colour. */
ZR_COMMON_API void ZR_LogSetOutputFormat(int format);
ZR_COMMON_API int ZR_LogGetOutputFormat(void);

/* Time prefix: 0 none; 1 (default) "[ssssss.uuuuuu] " elapsed since the library was loaded, on the
 * monotonic clock; 2 "[hh:mm:ss UTC] "; 3 "[hh:mm:ss] " local; 4 "[yyyy-mm-dd hh:mm:ss UTC] ";
 * 5 "[yyyy-mm-dd hh:mm:ss] " local. Other values: no prefix. */
ZR_COMMON_API void ZR_LogSetTimeFormat(int format);
ZR_COMMON_API int ZR_LogGetTimeFormat(void);

/* Line terminator written after every record, "\r\n" by default, at most 255 bytes: 0, or -1 and
 * the terminator kept for NULL or a longer text. The getter returns the logger's own buffer. */
ZR_COMMON_API int ZR_LogSetEOL(const char* eol);
ZR_COMMON_API const char* ZR_LogGetEOL(void);

/* 1 (default): the logger lock is used; 0: the caller serialises all use of the logger. */
ZR_COMMON_API void ZR_LogSetThreadSafe(int threadSafe);
ZR_COMMON_API int ZR_LogGetThreadSafe(void);

/* Rotation is tried after each record (default 1) once a file output holds more than the rotate
 * size (default 1048576 bytes; 0 or less disables it), so a file may exceed it by one record. The
 * size is the file's size when opened plus what the logger wrote since. */
ZR_COMMON_API void ZR_LogSetAutoRotate(int autoRotate);
ZR_COMMON_API int ZR_LogGetAutoRotate(void);
ZR_COMMON_API void ZR_LogSetRotateSize(int bytes);
ZR_COMMON_API int ZR_LogGetRotateSize(void);

/* Number of rotated files (or archives) kept, default 16, clamped to 1...1000. */
ZR_COMMON_API void ZR_LogSetMaxArchives(int count);

/* 1 (default): each rotated file is gzip-compressed (level 6, filtered) in the background and the
 * uncompressed copy removed once the archive is complete; a failed compression keeps F.1. */
ZR_COMMON_API void ZR_LogSetAutoArchive(int autoArchive);
ZR_COMMON_API int ZR_LogGetAutoArchive(void);

/* Flushes a file output; nothing for the others. */
ZR_COMMON_API void ZR_LogFlush(void);

#ifdef __cplusplus
}
#endif
