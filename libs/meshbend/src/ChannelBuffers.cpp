/*
 * Allocates and frees the large buffers of one channel as a single unit. A fresh set is completed
 * before it replaces the old one, so a channel has either all of its buffers or none.
 */
#include "ChannelBuffers.h"

#include "ModelSpace.h"

#include <new>

namespace meshbend {

bool AllocateBuffers(ChannelBuffers& buffers)
{
    // Frees the old set first, so that old and new never occupy memory together. After a failure
    // the channel is therefore empty.
    ReleaseBuffers(buffers);
    try {
        // Local, so that a failed allocation further down frees the earlier ones on the way out.
        ChannelBuffers fresh;
        fresh.sourcePicture = std::make_unique<std::uint8_t[]>(std::size_t(kSourceWidth) *
                                                               kSourceHeight * kSourceLanes);
        fresh.uniformBlocks =
            std::make_unique<std::uint8_t[]>(std::size_t(kSourceWidth) * kSourceHeight);
        fresh.preview =
            std::make_unique<int[]>(std::size_t(kPreviewWidth) * kPreviewHeight * kPixelComponents);
        for (auto& plane : fresh.mapPlanes) {
            plane = std::make_unique<std::int16_t[]>(std::size_t(kMapEntries) * 2);
        }
        fresh.paintedSources = std::make_unique<float[]>(std::size_t(kMapEntries) * 2);
        fresh.encodedMap = std::make_unique<char[]>(kEncodedMapBytes);
        fresh.workRecord = std::make_unique<char[]>(kRecordBytes);
        fresh.publishedRecord = std::make_unique<char[]>(kRecordBytes);
        buffers = std::move(fresh);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void ReleaseBuffers(ChannelBuffers& buffers)
{
    // Also clears previewPainted and drawnPicture, so that the next rebuild does not take new,
    // blank buffers for painted ones.
    buffers = ChannelBuffers{};
}

} // namespace meshbend
