#pragma once

/*
 * libZR_Common: start and end, version, memory and strings.
 *
 * Conventions of every libZR_Common header:
 * - C linkage; no exception and no class object crosses the interface.
 * - Text comes in up to three forms: no suffix or A is narrow text (on Linux the bytes handed to
 *   the file system, normally UTF-8), U8 is UTF-8, W is UTF-16. Linux's wchar_t holds 32 bits, so
 *   the W forms take and return UTF-16 as char16_t, never wchar_t.
 * - Status results are 0 for success and -1 for failure; a failed or absent pointer is NULL;
 *   boolean queries return 1 or 0.
 * - Memory that the library returns is the caller's and goes back through ZR_Free (one block) or
 *   ZR_Freev (NULL-terminated pointer arrays), never through the caller's own allocator.
 * - The library logs its own diagnostics through ZR_Log under the module tag "ZR_Common".
 */

#include <stdarg.h>
#include <uchar.h>

#if defined(__GNUC__)
#define ZR_COMMON_API __attribute__((visibility("default")))
#define ZR_PRINTF_LIKE(formatIndex, firstArgument)                                                 \
    __attribute__((format(printf, formatIndex, firstArgument)))
#else
#define ZR_COMMON_API
#define ZR_PRINTF_LIKE(formatIndex, firstArgument)
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Prepares the "C" number-formatting locale of the logger: 0 on the first call, 1 (and nothing
 * done) while already initialised, -1 when the locale cannot be made. Calls are not counted. The
 * rest of the library, the socket probes included, needs no start-up. */
ZR_COMMON_API int libZR_Common_Init(void);

/* Releases the locale, waits for log archives still being compressed, and when the log goes to a
 * file flushes and closes it and sends the log back to standard error. Safe without Init. */
ZR_COMMON_API void libZR_Common_Fini(void);

/* "3.1.18 (Mmm dd yyyy hh:mm:ss)" with the build date and time. */
ZR_COMMON_API const char* libZR_Common_Version(void);

/* 0x03010012: one byte per part, major in bits 24-31, minor in 16-23, patch in 0-7. */
ZR_COMMON_API unsigned int libZR_Common_VersionNumber(void);

/* Uninitialised block of size bytes; NULL when out of memory or for a negative size. */
ZR_COMMON_API void* ZR_Alloc(int size);

/* Releases a block of this library; NULL is ignored. */
ZR_COMMON_API void ZR_Free(void* block);

/* pointerToBlock is the address of a pointer (for instance char**): releases the block it points
 * at and sets it to NULL. NULL is ignored. */
ZR_COMMON_API void ZR_Freep(void* pointerToBlock);

/* array is a NULL-terminated array of pointers (for instance char** or char16_t**): releases every
 * element up to the terminator, then the array. NULL is ignored. */
ZR_COMMON_API void ZR_Freev(void* array);

/* Copies of a text in a new block; NULL for NULL or when out of memory. */
ZR_COMMON_API char* ZR_StrDup(const char* text);
ZR_COMMON_API char16_t* ZR_StrDupW(const char16_t* text);

/* printf to standard output; the number of bytes written, or a negative value on failure. */
ZR_COMMON_API int ZR_PrintfA(const char* format, ...) ZR_PRINTF_LIKE(1, 2);

/* The same with a UTF-16 format, written to standard output as UTF-8. As in the wide printf of
 * Windows, %s and %c take UTF-16 (const char16_t*, char16_t) and %S and %hs take narrow text;
 * other conversions follow printf, except that %n stores nothing. Width and precision of %s count
 * UTF-16 units. Returns the number of UTF-16 units written, or -1 on failure. */
ZR_COMMON_API int ZR_PrintfW(const char16_t* format, ...);

#ifdef __cplusplus
}
#endif
