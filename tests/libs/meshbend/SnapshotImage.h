/*
 * Keeps a whole snapshot as one byte buffer and reaches its fields by byte offset, so a test can
 * compare or patch exact bytes without a mirrored struct. The index helpers turn a row, column,
 * guide, side or corner into an offset, and Read and Write copy the four-byte value that lies
 * there. Offsets are not checked, so the buffer has to hold kBytes bytes before the named ones are
 * used.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// The bytes of a channel snapshot file, read and written by the offsets of its documented layout:
// 20 x 34 grid points of four floats (reference x, y, current x, y), then five guide points and the
// settings.
class SnapshotImage
{
public:
    static constexpr std::size_t kBytes = 12344;
    static constexpr int kRowSlots = 20;
    static constexpr int kColumnSlots = 34;

    // The grid fills 20 x 34 x 16 = 10880 bytes, and the five guide points of 16 bytes end at
    // 10960, where the settings begin.
    static constexpr std::size_t kGuides = 10880;
    static constexpr std::size_t kHorizontalShift = 10960;
    static constexpr std::size_t kKeystoneOrigin = 10968;
    // Nine four-byte values, 36 bytes in all, reach up to kKeystoneCorners at 11012.
    static constexpr std::size_t kKeystoneMatrix = 10976;
    static constexpr std::size_t kKeystoneCorners = 11012;
    static constexpr std::size_t kKeystoneCornerOffsets = 11044;
    static constexpr std::size_t kLeftBandOn = 11076;
    static constexpr std::size_t kRightBandOn = 11080;
    static constexpr std::size_t kLeftBandWidth = 11084;
    static constexpr std::size_t kRightBandWidth = 11088;
    static constexpr std::size_t kLeftBlackRemoval = 11092;
    static constexpr std::size_t kRightBlackRemoval = 11096;
    static constexpr std::size_t kLeftGamma = 11100;
    static constexpr std::size_t kRightGamma = 11104;
    static constexpr std::size_t kTopBandOn = 11108;
    static constexpr std::size_t kBottomBandOn = 11112;
    static constexpr std::size_t kTopBandWidth = 11116;
    static constexpr std::size_t kBottomBandWidth = 11120;
    static constexpr std::size_t kTopBlackRemoval = 11124;
    static constexpr std::size_t kBottomBlackRemoval = 11128;
    static constexpr std::size_t kTopGamma = 11132;
    static constexpr std::size_t kBottomGamma = 11136;
    static constexpr std::size_t kBowBias = 11140;
    static constexpr std::size_t kShiftFraction = 11144;
    static constexpr std::size_t kGridColour = 11148;
    static constexpr std::size_t kCrop = 11152; // x, y, width, height
    static constexpr std::size_t kContrast = 11168;
    static constexpr std::size_t kBrightness = 11180;
    static constexpr std::size_t kBrightBandPositions = 11192;
    static constexpr std::size_t kBrightBandLevels = 11208;
    static constexpr std::size_t kBrightBandParameter = 11220;
    // With four bytes a point, 4 sides x 4 rows x 16 points take 1024 bytes and end at 12248. The
    // ramps then take 3 x 8 x 4 = 96 bytes and close the image at kBytes.
    static constexpr std::size_t kBlendCurves = 11224; // side x row x 16 points
    static constexpr std::size_t kColourRamps = 12248; // red, green, blue x 8

    struct Point
    {
        float x;
        float y;
    };

    explicit SnapshotImage(std::vector<unsigned char> bytes) : m_bytes(std::move(bytes)) {}

    const std::vector<unsigned char>& Bytes() const { return m_bytes; }

    static std::size_t PointOffset(int row, int column)
    {
        // Points lie row by row, 16 bytes each: row 1, column 2 is point 36 and starts at 576. The
        // reference pair comes first, so the current pair is 8 bytes further, at 584.
        return (std::size_t(row) * kColumnSlots + std::size_t(column)) * 16;
    }
    static std::size_t GuideOffset(int guide) { return kGuides + std::size_t(guide) * 16; }

    Point Current(int row, int column) const { return PairAt(PointOffset(row, column) + 8); }
    Point Reference(int row, int column) const { return PairAt(PointOffset(row, column)); }
    Point Guide(int guide) const { return PairAt(GuideOffset(guide) + 8); }
    Point KeystoneCorner(int corner) const { return PairAt(kKeystoneCorners + 8 * corner); }
    int Curve(int side, int row, int point) const
    {
        // Side 1, row 2, point 3 is entry 64 + 32 + 3 = 99, at 11224 + 396 = 11620.
        return Int(kBlendCurves + 4 * (std::size_t(side) * 64 + std::size_t(row) * 16 + point));
    }

    float Float(std::size_t offset) const { return Read<float>(offset); }
    std::int32_t Int(std::size_t offset) const { return Read<std::int32_t>(offset); }
    void SetFloat(std::size_t offset, float value) { Write(offset, value); }
    void SetInt(std::size_t offset, std::int32_t value) { Write(offset, value); }
    void SetCurrent(int row, int column, Point p)
    {
        Write(PointOffset(row, column) + 8, p.x);
        Write(PointOffset(row, column) + 12, p.y);
    }

private:
    template <typename T>
    T Read(std::size_t offset) const
    {
        T value{};
        // memcpy allows an offset of any alignment and takes the bytes in the machine's own order.
        // The value must end within the buffer.
        std::memcpy(&value, m_bytes.data() + offset, sizeof value);
        return value;
    }
    template <typename T>
    void Write(std::size_t offset, T value)
    {
        std::memcpy(m_bytes.data() + offset, &value, sizeof value);
    }
    Point PairAt(std::size_t offset) const { return {Float(offset), Float(offset + 4)}; }

    std::vector<unsigned char> m_bytes;
};
