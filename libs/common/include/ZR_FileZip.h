#pragma once

/*
 * Whole-file gzip compression and decompression. The output is written under a temporary name and
 * renamed into place when complete, so a failure leaves no partial file and never damages a file
 * that was already there. No message is logged: the logger's archive thread uses these functions.
 */

#include "ZR_CommonCore.h"

#ifdef __cplusplus
extern "C" {
#endif

/* gzip-compresses input (level 6, filtered strategy) into output, or into input + ".zip" when
 * output is NULL; then removes input when removeInput is non-zero. 0, or -1 when input is NULL,
 * either file cannot be opened, reading or writing fails, or output names input itself. */
ZR_COMMON_API int ZR_FileZip(const char* input, const char* output, int removeInput);

/* Decompresses gzip data (data that is not gzip is copied unchanged) into output, or when output
 * is NULL into input without the extension of its file name ("log.txt.zip" gives "log.txt"); then
 * removes input when removeInput is non-zero. 0, or -1 as for ZR_FileZip, also for truncated or
 * corrupt gzip data and for a NULL output when the file name has no extension to remove. */
ZR_COMMON_API int ZR_FileUnzip(const char* input, const char* output, int removeInput);

#ifdef __cplusplus
}
#endif
