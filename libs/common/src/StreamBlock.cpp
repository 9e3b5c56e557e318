/*
 * Manages blocks that hold a header and its payload in one allocation, the payload starting right
 * behind the header. The valid bytes are the length bytes from data, which may lie past the start
 * of buffer. Functions that move payload check these fields first with DataInsideBuffer, because
 * code elsewhere can write them. Appending may reallocate, which moves the header too, so a caller
 * must go on with the returned pointer and drop the old one. The accessors at the end read a field
 * directly and need a block that is not null.
 */
#include "CommonLog.h"
#include "ZR_StreamBlock.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr uint64_t kMaxSize = ZR_STREAM_BLOCK_MAX_SIZE;

uint32_t RoundedCapacity(uint64_t size)
{
    // Rounds up to a multiple of 256: 0 stays 0, 1 and 256 give 256, and 257 gives 512.
    return static_cast<uint32_t>((size + 255u) & ~uint64_t{255u});
}

uint8_t* PayloadOf(ZR_StreamBlock* block)
{
    // One header past the block is its first payload byte, which is why buffer has to be set again
    // whenever the block moves.
    return reinterpret_cast<uint8_t*>(block + 1);
}

// Producers write the header directly, so buffer, data and length are checked against the
// payload area before anything is written through them.
bool DataInsideBuffer(const ZR_StreamBlock* block)
{
    const uint8_t* const begin = reinterpret_cast<const uint8_t*>(block + 1);
    const uint8_t* const end = begin + block->capacity;
    // data is compared with end before the subtraction, which would otherwise go negative and turn
    // into a huge size. With capacity 256 and data at offset 16, a length of up to 240 passes.
    return block->buffer == begin && block->data >= begin && block->data <= end &&
           block->length <= static_cast<size_t>(end - block->data);
}

// Bytes that fit behind the valid ones without growth.
uint64_t RoomBehindData(const ZR_StreamBlock* block)
{
    // Requires a block that passed DataInsideBuffer, or the subtraction could wrap. Space in front
    // of data is not counted: capacity 256, offset 100 and length 100 leave 56.
    return static_cast<uint64_t>(block->buffer + block->capacity - block->data) - block->length;
}

// Copies the descriptive fields only; buffer, data, length, capacity and release belong to the
// destination's own memory and stay as they are.
void CopyHeaderFields(const ZR_StreamBlock* source, ZR_StreamBlock* destination)
{
    destination->flags = source->flags;
    destination->attribute = source->attribute;
    destination->codec = source->codec;
    destination->track = source->track;
    destination->pts = source->pts;
    destination->dts = source->dts;
    destination->duration = source->duration;
}

} // namespace

extern "C" {

ZR_StreamBlock* ZR_StreamBlockAlloc(unsigned int size)
{
    if (size > kMaxSize) {
        zr::LogCommon(ZR_LOG_CRITICAL, "stream block is too large to alloc (%u > %u)", size,
                      ZR_STREAM_BLOCK_MAX_SIZE);
        return nullptr;
    }
    const uint32_t capacity = RoundedCapacity(size);
    auto* block = static_cast<ZR_StreamBlock*>(std::malloc(sizeof(ZR_StreamBlock) + capacity));
    if (block == nullptr) {
        return nullptr;
    }
    // Only the header is zeroed, so length starts at 0 and the payload holds indeterminate bytes
    // until something is written.
    std::memset(block, 0, sizeof(ZR_StreamBlock));
    block->buffer = PayloadOf(block);
    block->data = block->buffer;
    block->capacity = capacity;
    return block;
}

// Returns the block to use from now on. On a refusal or failure that is the old block with its
// content and length unchanged, so a caller sees the failure by the length not having grown. The
// bytes must not lie inside the block itself, as the reallocation may free them before they are
// copied.
ZR_StreamBlock* ZR_StreamBlockAppend(ZR_StreamBlock* block, const void* bytes, unsigned int count)
{
    if (block == nullptr || bytes == nullptr || count == 0) {
        return block;
    }
    if (count > kMaxSize) {
        zr::LogCommon(ZR_LOG_CRITICAL, "data block [%p, %u] is too large to append to [%p]", bytes,
                      count, static_cast<void*>(block));
        return block;
    }
    if (!DataInsideBuffer(block)) {
        zr::LogCommon(ZR_LOG_CRITICAL, "stream block [%p] has its data outside its buffer",
                      static_cast<void*>(block));
        return block;
    }
    if (RoomBehindData(block) < count) {
        // The offset of data is left out because the valid bytes move to the front below. With
        // capacity 256, offset 100, length 100 and count 100, the room is 56 but needed is still
        // 256: the space in front is reclaimed.
        const uint64_t needed = RoundedCapacity(uint64_t{block->length} + count);
        if (needed > kMaxSize) {
            zr::LogCommon(ZR_LOG_CRITICAL, "stream block is too large to realloc (%u > %u)",
                          static_cast<unsigned int>(needed), ZR_STREAM_BLOCK_MAX_SIZE);
            return block;
        }
        // Taken before realloc, after which the old data and buffer pointers may point into freed
        // memory.
        const size_t offset = static_cast<size_t>(block->data - block->buffer);
        auto* grown = static_cast<ZR_StreamBlock*>(
            std::realloc(block, sizeof(ZR_StreamBlock) + static_cast<size_t>(needed)));
        if (grown == nullptr) {
            zr::LogCommon(ZR_LOG_CRITICAL,
                          "data block [%p, %u] unable append to stream block [%p], realloc failure",
                          bytes, count, static_cast<void*>(block));
            // A failed realloc leaves the old block allocated and intact, so the caller keeps it.
            return block;
        }
        // Growth leaves data at the payload start, so the valid bytes move there.
        block = grown;
        block->buffer = PayloadOf(block);
        block->data = block->buffer;
        block->capacity = static_cast<uint32_t>(needed);
        if (offset != 0) {
            // Old and new place can overlap, which memmove allows and memcpy does not.
            std::memmove(block->data, block->data + offset, block->length);
        }
    }
    std::memcpy(block->data + block->length, bytes, count);
    block->length += count;
    return block;
}

void ZR_StreamBlockRelease(ZR_StreamBlock* block)
{
    // How a block is freed is up to the callback stored in it; a block without one is left
    // untouched.
    if (block != nullptr && block->release != nullptr) {
        block->release(block);
    }
}

// Empties the block for reuse and keeps its memory. data is not moved back to buffer, so an offset
// survives until an append has to grow the block.
ZR_StreamBlock* ZR_StreamBlockClear(ZR_StreamBlock* block)
{
    if (block == nullptr) {
        return nullptr;
    }
    block->length = 0;
    block->flags = 0;
    block->attribute = 0;
    block->codec = 0;
    block->track = 0;
    block->pts = 0;
    block->dts = 0;
    block->duration = 0;
    return block;
}

int ZR_StreamBlockCopy(const ZR_StreamBlock* source, ZR_StreamBlock* destination)
{
    if (source == nullptr || destination == nullptr || !DataInsideBuffer(source) ||
        !DataInsideBuffer(destination)) {
        return -1;
    }
    const uint64_t room =
        static_cast<uint64_t>(destination->buffer + destination->capacity - destination->data);
    // The destination is never grown. Its old content does not count, as it is overwritten, but
    // space in front of its data is not used either.
    if (room < source->length) {
        return -1;
    }
    // memmove, since source and destination may be the same block.
    std::memmove(destination->data, source->data, source->length);
    destination->length = source->length;
    CopyHeaderFields(source, destination);
    return 0;
}

void ZR_StreamBlockCopyHeader(const ZR_StreamBlock* source, ZR_StreamBlock* destination)
{
    if (source != nullptr && destination != nullptr) {
        CopyHeaderFields(source, destination);
    }
}

ZR_StreamBlock* ZR_StreamBlockDuplicate(const ZR_StreamBlock* block)
{
    if (block == nullptr || !DataInsideBuffer(block)) {
        return nullptr;
    }
    // Sized by the valid bytes, not by the source's capacity: 10 bytes in a block of 4096 give a
    // copy of 256. The copy's data starts at its buffer, whatever the source's offset.
    ZR_StreamBlock* copy = ZR_StreamBlockAlloc(block->length);
    if (copy == nullptr) {
        return nullptr;
    }
    std::memcpy(copy->data, block->data, block->length);
    copy->length = block->length;
    CopyHeaderFields(block, copy);
    return copy;
}

uint8_t* ZR_StreamBlockBuffer(const ZR_StreamBlock* block)
{
    return block->buffer;
}

uint8_t* ZR_StreamBlockData(const ZR_StreamBlock* block)
{
    return block->data;
}

unsigned int ZR_StreamBlockLength(const ZR_StreamBlock* block)
{
    return block->length;
}

unsigned int ZR_StreamBlockSize(const ZR_StreamBlock* block)
{
    return block->capacity;
}

unsigned int ZR_StreamBlockSpace(const ZR_StreamBlock* block)
{
    // The comparison keeps the unsigned subtraction from wrapping when a header holds a length
    // above its capacity.
    return block->capacity > block->length ? block->capacity - block->length : 0;
}

uint32_t ZR_StreamBlockCodec(const ZR_StreamBlock* block)
{
    return block->codec;
}

uint32_t ZR_StreamBlockFlags(const ZR_StreamBlock* block)
{
    return block->flags;
}

int32_t ZR_StreamBlockTrack(const ZR_StreamBlock* block)
{
    return block->track;
}

int64_t ZR_StreamBlockPTS(const ZR_StreamBlock* block)
{
    return block->pts;
}

int64_t ZR_StreamBlockDTS(const ZR_StreamBlock* block)
{
    return block->dts;
}

int64_t ZR_StreamBlockDuration(const ZR_StreamBlock* block)
{
    return block->duration;
}

} // extern "C"
