#pragma once

/*
 * Stream blocks: one unit of media (a coded frame, an audio packet, a piece of a multiplexed
 * stream, a media header) carried between libraries as a single allocation that holds the header
 * below followed by its payload. Producers write the header fields directly, so the layout is part
 * of the interface. A block has no lock: one thread uses it at a time and ownership passes with the
 * pointer; whoever holds it last frees it with ZR_StreamBlockFree.
 */

#include "ZR_CommonCore.h"

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The largest payload a block can have, in bytes. */
#define ZR_STREAM_BLOCK_MAX_SIZE 16777216u

/* Bit of flags: an access unit that decoding can start from. Other bits are not interpreted. */
#define ZR_STREAM_BLOCK_FLAG_KEY_FRAME 2u

/* codec values: four characters, the first in the lowest byte (memory order). */
#define ZR_FOURCC(a, b, c, d)                                                                      \
    ((uint32_t)(uint8_t)(a) | ((uint32_t)(uint8_t)(b) << 8) | ((uint32_t)(uint8_t)(c) << 16) |     \
     ((uint32_t)(uint8_t)(d) << 24))
#define ZR_CODEC_H264 ZR_FOURCC('a', 'v', 'c', '1')
#define ZR_CODEC_G711_ALAW ZR_FOURCC('P', 'C', 'M', 'A')
#define ZR_CODEC_G711_ULAW ZR_FOURCC('P', 'C', 'M', 'U')
#define ZR_CODEC_JPEG ZR_FOURCC('J', 'P', 'E', 'G')
#define ZR_CODEC_MPEG2_PS ZR_FOURCC('M', 'P', '2', 'P')
#define ZR_CODEC_PLAYER_HEADER ZR_FOURCC('H', 'K', 'M', 'I') /* 40-byte decoder media header */

struct ZR_StreamBlock;
typedef void (*ZR_StreamBlockReleaseFunc)(struct ZR_StreamBlock* block);

/* Header layout on 64-bit Linux (LP64), byte offsets on the right; the payload follows at 96. The
 * fields keep the order and widths of the 32-bit original; pointers are 8 bytes here, and the
 * 4 bytes after length are alignment padding made explicit. */
typedef struct ZR_StreamBlock
{
    void* reserved;     /*  0: zero at allocation, never used by the library */
    uint8_t* data;      /*  8: start of the valid bytes, inside the payload area */
    uint32_t length;    /* 16: number of valid bytes from data */
    uint32_t padding;   /* 20: zero at allocation, never used by the library */
    uint8_t* buffer;    /* 24: start of the payload area, directly behind the header */
    uint32_t capacity;  /* 32: size of the payload area, a multiple of 256 */
    uint32_t flags;     /* 36: ZR_STREAM_BLOCK_FLAG_KEY_FRAME; other bits not interpreted */
    uint32_t attribute; /* 40: not interpreted; cleared and copied with the header */
    int32_t track;      /* 44: track number */
    uint32_t codec;     /* 48: a ZR_CODEC_ value */
    uint32_t spare;     /* 52: neither cleared nor copied by the library */
    int64_t pts;        /* 56: presentation time stamp, microseconds */
    int64_t dts;        /* 64: decode time stamp, microseconds */
    int64_t duration;   /* 72: microseconds */
    ZR_StreamBlockReleaseFunc release; /* 80: called by ZR_StreamBlockRelease; NULL for none */
    void* releaseContext;              /* 88: for the owner of release; never read here */
} ZR_StreamBlock;

#if defined(__LP64__)
#ifdef __cplusplus
#define ZR_STREAM_BLOCK_CHECK(condition, text) static_assert(condition, text)
#else
#define ZR_STREAM_BLOCK_CHECK(condition, text) _Static_assert(condition, text)
#endif
ZR_STREAM_BLOCK_CHECK(sizeof(ZR_StreamBlock) == 96, "stream block header is 96 bytes");
ZR_STREAM_BLOCK_CHECK(offsetof(ZR_StreamBlock, data) == 8, "data at 8");
ZR_STREAM_BLOCK_CHECK(offsetof(ZR_StreamBlock, length) == 16, "length at 16");
ZR_STREAM_BLOCK_CHECK(offsetof(ZR_StreamBlock, buffer) == 24, "buffer at 24");
ZR_STREAM_BLOCK_CHECK(offsetof(ZR_StreamBlock, capacity) == 32, "capacity at 32");
ZR_STREAM_BLOCK_CHECK(offsetof(ZR_StreamBlock, flags) == 36, "flags at 36");
ZR_STREAM_BLOCK_CHECK(offsetof(ZR_StreamBlock, attribute) == 40, "attribute at 40");
ZR_STREAM_BLOCK_CHECK(offsetof(ZR_StreamBlock, track) == 44, "track at 44");
ZR_STREAM_BLOCK_CHECK(offsetof(ZR_StreamBlock, codec) == 48, "codec at 48");
ZR_STREAM_BLOCK_CHECK(offsetof(ZR_StreamBlock, spare) == 52, "spare at 52");
ZR_STREAM_BLOCK_CHECK(offsetof(ZR_StreamBlock, pts) == 56, "pts at 56");
ZR_STREAM_BLOCK_CHECK(offsetof(ZR_StreamBlock, dts) == 64, "dts at 64");
ZR_STREAM_BLOCK_CHECK(offsetof(ZR_StreamBlock, duration) == 72, "duration at 72");
ZR_STREAM_BLOCK_CHECK(offsetof(ZR_StreamBlock, release) == 80, "release at 80");
ZR_STREAM_BLOCK_CHECK(offsetof(ZR_StreamBlock, releaseContext) == 88, "releaseContext at 88");
#undef ZR_STREAM_BLOCK_CHECK
#endif

/* New block with capacity = size rounded up to a multiple of 256 (0 stays 0), data = buffer =
 * payload start and every other field 0. NULL when out of memory, or (logged) above
 * ZR_STREAM_BLOCK_MAX_SIZE. */
ZR_COMMON_API ZR_StreamBlock* ZR_StreamBlockAlloc(unsigned int size);

/* Appends count bytes behind the valid bytes, growing the block (to length + count rounded up to
 * 256) when the room behind them is too small; growth may move the block and moves the valid
 * bytes to the payload start, so continue with the returned pointer. NULL block or bytes, or a
 * count of 0: the block is returned unchanged. A refused append (beyond the size limit, out of
 * memory, or a header whose data lies outside its buffer) is logged and also returns the block
 * unchanged and still owned by the caller: compare ZR_StreamBlockLength to tell. */
ZR_COMMON_API ZR_StreamBlock* ZR_StreamBlockAppend(ZR_StreamBlock* block, const void* bytes,
                                                   unsigned int count);

/* Calls the block's release function with the block; nothing when either is NULL. */
ZR_COMMON_API void ZR_StreamBlockRelease(ZR_StreamBlock* block);

/* Frees the block; the same function as ZR_Free. */
ZR_COMMON_API void ZR_StreamBlockFree(void* block);

/* Sets length, flags, attribute, codec, track, pts, dts and duration to 0; keeps data, buffer,
 * capacity and the release function and context. Returns the block (NULL for NULL). */
ZR_COMMON_API ZR_StreamBlock* ZR_StreamBlockClear(ZR_StreamBlock* block);

/* Copies the valid bytes of source to destination's data, then length, flags, attribute, codec,
 * track, pts, dts and duration: 0. -1 and nothing changed when either is NULL or destination has
 * too little room behind its data. */
ZR_COMMON_API int ZR_StreamBlockCopy(const ZR_StreamBlock* source, ZR_StreamBlock* destination);

/* Copies flags, attribute, codec, track, pts, dts and duration (not length); nothing for NULL. */
ZR_COMMON_API void ZR_StreamBlockCopyHeader(const ZR_StreamBlock* source,
                                            ZR_StreamBlock* destination);

/* New block sized for the source's length, with its header, length and valid bytes; NULL for
 * NULL or when out of memory. The release function is not copied. */
ZR_COMMON_API ZR_StreamBlock* ZR_StreamBlockDuplicate(const ZR_StreamBlock* block);

/* Field readers; block must be valid (not checked). Space is capacity minus length. */
ZR_COMMON_API uint8_t* ZR_StreamBlockBuffer(const ZR_StreamBlock* block);
ZR_COMMON_API uint8_t* ZR_StreamBlockData(const ZR_StreamBlock* block);
ZR_COMMON_API unsigned int ZR_StreamBlockLength(const ZR_StreamBlock* block);
ZR_COMMON_API unsigned int ZR_StreamBlockSize(const ZR_StreamBlock* block);
ZR_COMMON_API unsigned int ZR_StreamBlockSpace(const ZR_StreamBlock* block);
ZR_COMMON_API uint32_t ZR_StreamBlockCodec(const ZR_StreamBlock* block);
ZR_COMMON_API uint32_t ZR_StreamBlockFlags(const ZR_StreamBlock* block);
ZR_COMMON_API int32_t ZR_StreamBlockTrack(const ZR_StreamBlock* block);
ZR_COMMON_API int64_t ZR_StreamBlockPTS(const ZR_StreamBlock* block);
ZR_COMMON_API int64_t ZR_StreamBlockDTS(const ZR_StreamBlock* block);
ZR_COMMON_API int64_t ZR_StreamBlockDuration(const ZR_StreamBlock* block);

#ifdef __cplusplus
}
#endif
