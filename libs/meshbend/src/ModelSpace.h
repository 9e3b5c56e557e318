#pragma once

// Geometry of the warp model space and of the buffers built from it.
namespace meshbend {

inline constexpr int kChannelCount = 16;

// Model space: x from 1 to 640, y from 1 to 360.
inline constexpr int kModelWidth = 640;
inline constexpr int kModelHeight = 360;
inline constexpr int kGridSpacing = 20;

// The preview canvas adds this margin on every side of the model space.
inline constexpr int kCanvasMargin = 8;
inline constexpr int kPreviewWidth = kModelWidth + 2 * kCanvasMargin;
inline constexpr int kPreviewHeight = kModelHeight + 2 * kCanvasMargin;

// The source picture keeps a three-pixel black margin around the model space.
inline constexpr int kSourceWidth = kModelWidth + 6;
inline constexpr int kSourceHeight = kModelHeight + 6;

inline constexpr int kPixelComponents = 3;
// The source picture keeps a fourth, unused lane per pixel so that a pixel is one aligned group.
inline constexpr int kSourceLanes = 4;
inline constexpr int kMapPlaneCount = 3;
inline constexpr int kMapEntries = kModelWidth * kModelHeight;
inline constexpr int kEncodedMapBytes = 460800;
inline constexpr int kRecordBytes = 180;
// The part of the record that the library writes; the rest belongs to the caller.
inline constexpr int kLibraryRecordBytes = 106;

// Grid slots of a snapshot; the lattice uses 19 rows and 33 or 34 columns of them.
inline constexpr int kGridRowSlots = 20;
inline constexpr int kGridColumnSlots = 34;
inline constexpr int kGuidePointCount = 5;

// Every point position stays within this many model pixels of the origin, so that no edit, however
// wild, can carry the grid to infinity or to values the map cannot hold.
inline constexpr float kCoordinateLimit = 10000.0f;

} // namespace meshbend
