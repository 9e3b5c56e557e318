/*
 * Paints the source picture that the preview samples, and marks where its 4 x 4 blocks are
 * uniform. DrawTestPicture first gathers what the picture depends on into a TestPictureKey and
 * stops if it equals the key of the last drawing. Otherwise it clears the picture, draws the grid
 * or a field according to the edit mode, and then rebuilds the block marks from the finished
 * pixels. Drawing goes through SourcePicture, which takes model coordinates starting at 1 and
 * clips them. Anything new that affects the picture must also enter the key, or a change to it
 * will not cause a redraw.
 */
#include "TestPicture.h"

#include "Lattice.h"
#include "ModelSpace.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace meshbend {

namespace {

// Components stand in the order in which Set writes them to memory, so initialisers read blue,
// green, red: {0, 0, 255} is red.
struct Colour
{
    int blue;
    int green;
    int red;
};

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kRed{0, 0, 255};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kBlue{255, 0, 0};
constexpr Colour kHandleColour{0, 255, 255};   // yellow
constexpr Colour kSelectedColour{255, 0, 255}; // magenta

// The source picture keeps model pixel (x, y) at column x + 2 and row y + 2.
constexpr int kSourceOffset = 2;
constexpr int kMarkerHalf = 3; // markers are 7 x 7
constexpr int kDiagonalSpacing = 360;
// The three line colours repeat after 3 * 360 = 1080 pixels, so shifts that differ by 1080 give
// the same diagonals.
constexpr int kDiagonalPeriod = 3 * kDiagonalSpacing;
constexpr Colour kDiagonalColours[3] = {kBlue, kGreen, kRed};
constexpr int kEdgeMarkFirstRow = 281;
constexpr int kStepRows = 45;
constexpr int kStepLevel = 32;

// Fields and step pictures of edit modes 2 to 9, with the colour their blend edges are marked in.
struct FieldPicture
{
    Colour field;
    bool steps; // grey steps, with the field colour's components choosing which ones step
    Colour edgeMark;
};

// Indexed by edit mode minus kFirstFieldMode, so the order of the entries is the order of the
// modes, and the table's length sets the last mode that draws a field.
constexpr FieldPicture kFieldPictures[] = {
    {kWhite, false, kRed},         // 2
    {kBlack, false, kRed},         // 3
    {kRed, false, kWhite},         // 4
    {kGreen, false, kWhite},       // 5
    {kBlue, false, kWhite},        // 6
    {kWhite, true, kRed},          // 7 grey
    {{0, 255, 255}, true, kRed},   // 8 yellow
    {{255, 255, 0}, true, kBlack}, // 9 cyan
};
constexpr int kFirstFieldMode = 2;

// Borrows the pixel buffer without owning it; the buffer must hold kSourceWidth * kSourceHeight *
// kSourceLanes bytes.
class SourcePicture
{
public:
    explicit SourcePicture(std::uint8_t* pixels) : m_pixels(pixels) {}

    void Clear() { std::fill_n(m_pixels, kSourceWidth * kSourceHeight * kSourceLanes, 0); }

    // Model coordinates; pixels beyond the source picture's margin are dropped.
    void Set(int x, int y, Colour colour)
    {
        // Model pixel (1, 1) lands at column 3, row 3, and x = -2 is the leftmost position that is
        // still kept.
        const int column = x + kSourceOffset;
        const int row = y + kSourceOffset;
        if (column < 0 || column >= kSourceWidth || row < 0 || row >= kSourceHeight) {
            return;
        }
        std::uint8_t* pixel = m_pixels + (row * kSourceWidth + column) * kSourceLanes;
        pixel[0] = std::uint8_t(colour.blue);
        pixel[1] = std::uint8_t(colour.green);
        pixel[2] = std::uint8_t(colour.red);
    }

    // The centre is cut to a whole pixel, so x = 100.7 covers columns 97 to 103. Parts that
    // overhang the picture are dropped by Set, so a marker may sit on or beyond an edge.
    void Marker(float x, float y, Colour colour)
    {
        const int cx = int(x);
        const int cy = int(y);
        for (int dy = -kMarkerHalf; dy <= kMarkerHalf; ++dy) {
            for (int dx = -kMarkerHalf; dx <= kMarkerHalf; ++dx) {
                Set(cx + dx, cy + dy, colour);
            }
        }
    }

private:
    std::uint8_t* m_pixels;
};

constexpr int kBlockSize = 4;

// Marks, per source pixel, how uniform the 4 x 4 block that starts there is (the neighbourhood the
// preview interpolates over): whether each of its rows is of one colour, and whether each of its
// columns is. Most of a test picture is one or both, where the interpolation needs one pass or
// none.
void MarkUniformBlocks(const std::uint8_t* pixels, std::uint8_t* blocks)
{
    // Colours compared as one number each.
    std::vector<std::uint32_t> colours(std::size_t(kSourceWidth) * kSourceHeight);
    // Only the three colour lanes enter the number, so the blocks are compared by colour alone.
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const std::uint8_t* pixel = pixels + i * kSourceLanes;
        colours[i] =
            std::uint32_t(pixel[0]) << 16 | std::uint32_t(pixel[1]) << 8 | std::uint32_t(pixel[2]);
    }
    // The pixel and the three to its right, or the three below it, are one colour.
    constexpr std::uint8_t kRunRight = 4;
    constexpr std::uint8_t kRunDown = 8;
    auto at = [&colours](int row, int column) {
        return colours[std::size_t(row) * kSourceWidth + std::size_t(column)];
    };
    for (int row = 0; row < kSourceHeight; ++row) {
        for (int column = 0; column < kSourceWidth; ++column) {
            const std::uint32_t colour = at(row, column);
            // The bounds test comes first so that the last three columns never read past the end
            // of their row; the same holds for the last three rows below.
            const bool right = column + kBlockSize <= kSourceWidth &&
                               at(row, column + 1) == colour && at(row, column + 2) == colour &&
                               at(row, column + 3) == colour;
            const bool down = row + kBlockSize <= kSourceHeight && at(row + 1, column) == colour &&
                              at(row + 2, column) == colour && at(row + 3, column) == colour;
            // Overwrites the whole byte, which also removes the marks of the previous picture.
            blocks[row * kSourceWidth + column] = (right ? kRunRight : 0) | (down ? kRunDown : 0);
        }
    }
    auto run = [blocks](int row, int column) {
        return blocks[row * kSourceWidth + column];
    };
    // The run bits a block reads lie at or after it in row order, so they are still unchanged.
    for (int row = 0; row < kSourceHeight; ++row) {
        for (int column = 0; column < kSourceWidth; ++column) {
            // Blocks that would reach over the right or bottom edge get neither mark.
            const bool inside =
                row + kBlockSize <= kSourceHeight && column + kBlockSize <= kSourceWidth;
            // All four rows are of one colour when each of the four starts down the block's left
            // side has a run to the right. The columns are tested the same way with the four
            // starts along its top. A block with both marks is a single colour.
            const bool rows = inside && (run(row, column) & run(row + 1, column) &
                                         run(row + 2, column) & run(row + 3, column) & kRunRight);
            const bool columns = inside && (run(row, column) & run(row, column + 1) &
                                            run(row, column + 2) & run(row, column + 3) & kRunDown);
            std::uint8_t& block = blocks[row * kSourceWidth + column];
            // The run bits 4 and 8 stay in the finished byte, so readers must test the uniform
            // bits by mask and not compare the whole value.
            block = std::uint8_t((block & (kRunRight | kRunDown)) | (rows ? kUniformRows : 0) |
                                 (columns ? kUniformColumns : 0));
        }
    }
}

// The % operator keeps the sign of the value, so -11 with modulus 360 gives -11, which becomes 349
// here. The modulus must be positive.
int FloorModulo(int value, int modulus)
{
    const int remainder = value % modulus;
    return remainder < 0 ? remainder + modulus : remainder;
}

// A selected grid point takes precedence over a selected guide. Without a valid selection x and y
// are left untouched.
bool SelectedReference(const WarpChannelState& state, float& x, float& y)
{
    const WarpSnapshot& live = state.Live();
    if (state.selectedRow >= 0 && state.selectedRow < state.gridRows && state.selectedColumn >= 0 &&
        state.selectedColumn < state.gridColumns) {
        x = live.grid[state.selectedRow][state.selectedColumn].refX;
        y = live.grid[state.selectedRow][state.selectedColumn].refY;
        return true;
    }
    if (state.selectedGuide >= 0 && state.selectedGuide < kGuidePointCount) {
        x = live.guides[state.selectedGuide].refX;
        y = live.guides[state.selectedGuide].refY;
        return true;
    }
    return false;
}

// The order here is the order of the handles in the key.
constexpr int kHandleGuides[4] = {kGuideTopCentre, kGuideBottomCentre, kGuideLeftMiddle,
                                  kGuideRightMiddle};

TestPictureKey KeyOf(const WarpChannelState& state)
{
    const WarpSnapshot& live = state.Live();
    // Starts zeroed, so with nothing selected the selected position stays 0 and two such keys
    // compare equal.
    TestPictureKey key{};
    key.editMode = state.editMode;
    key.gridColour = live.gridColour;
    // Only the whole part counts: going from 12.3 to 12.9 leaves the key alone and costs no
    // redraw.
    key.wholeShift = int(live.horizontalShift);
    key.keystoneCornersOn = state.keystoneCornersOn;
    key.leftBandOn = live.leftBandOn;
    key.rightBandOn = live.rightBandOn;
    key.bandWidths[0] = live.leftBandWidth;
    key.bandWidths[1] = live.rightBandWidth;
    key.bandWidths[2] = live.topBandWidth;
    key.bandWidths[3] = live.bottomBandWidth;
    for (int i = 0; i < 4; ++i) {
        key.handles[i][0] = live.guides[kHandleGuides[i]].refX;
        key.handles[i][1] = live.guides[kHandleGuides[i]].refY;
    }
    key.pointSelected = SelectedReference(state, key.selected[0], key.selected[1]);
    return key;
}

// Inside a blend band by its width, whether or not the band is on: where the grid lines take the
// grid colour.
bool InsideBand(const TestPictureKey& key, int x, int y)
{
    // With a left width of 100, columns 1 to 100 are inside; a right width of 100 takes the last
    // 100 columns. Positions start at 1, so a width of 0 takes none.
    return float(x) <= key.bandWidths[0] || float(x) > float(kModelWidth) - key.bandWidths[1] ||
           float(y) <= key.bandWidths[2] || float(y) > float(kModelHeight) - key.bandWidths[3];
}

void DrawLattice(SourcePicture& picture, const TestPictureKey& key)
{
    const LatticeLines lines = BuildLattice(float(key.wholeShift));
    // Bit 4 switches blue, 2 green and 1 red, so 3 gives yellow and 5 magenta.
    const Colour gridColour{(key.gridColour & 4) != 0 ? 255 : 0,
                            (key.gridColour & 2) != 0 ? 255 : 0,
                            (key.gridColour & 1) != 0 ? 255 : 0};
    auto line = [&](int x, int y) {
        picture.Set(x, y, InsideBand(key, x, y) ? gridColour : kWhite);
    };
    for (int row = 0; row < lines.rowCount; ++row) {
        for (int x = 1; x <= kModelWidth; ++x) {
            line(x, int(lines.rowY[row]));
        }
    }
    for (int column = 0; column < lines.columnCount; ++column) {
        for (int y = 1; y <= kModelHeight; ++y) {
            line(int(lines.columnX[column]), y);
        }
    }
}

// Two families of 45-degree lines, one every 360 pixels, that slide with the horizontal shift.
void DrawDiagonals(SourcePicture& picture, const TestPictureKey& key)
{
    // Reducing by the full colour period instead of the spacing keeps each line's colour as it
    // slides.
    const int displacement = FloorModulo(key.wholeShift, kDiagonalPeriod);
    for (int y = 1; y <= kModelHeight; ++y) {
        for (const int slope : {1, -1}) {
            // Points where x - displacement - slope * y is a multiple of the spacing.
            const int origin = displacement + slope * y;
            // Finds the first column from 1 on that lies on a line. At displacement 0, row 10, the
            // rising slope has origin 10 and starts at x = 10; the other has origin -10 and starts
            // at 1 + 349 = 350.
            for (int x = 1 + FloorModulo(origin - 1, kDiagonalSpacing); x <= kModelWidth;
                 x += kDiagonalSpacing) {
                // The division is exact. The line number is negative when the origin lies right of
                // x, as with origin 1010 and x = 290, which gives -2; FloorModulo turns that into
                // colour 1, green.
                const int line = (x - origin) / kDiagonalSpacing;
                picture.Set(x, y, kDiagonalColours[FloorModulo(line, 3)]);
            }
        }
    }
}

// Later drawing covers earlier: diagonals over the lattice, handles over both, and the selected
// point last so that it shows even on top of a handle.
void DrawGridPicture(SourcePicture& picture, const WarpChannelState& state,
                     const TestPictureKey& key)
{
    DrawLattice(picture, key);
    DrawDiagonals(picture, key);
    if (key.keystoneCornersOn) {
        const WarpSnapshot& live = state.Live();
        // The grid must have at least one row and one column, or the corner indexes become -1.
        const int lastRow = state.gridRows - 1;
        const int lastColumn = state.gridColumns - 1;
        for (const WarpPoint* corner : {&live.grid[0][0], &live.grid[0][lastColumn],
                                        &live.grid[lastRow][0], &live.grid[lastRow][lastColumn]}) {
            picture.Marker(corner->refX, corner->refY, kHandleColour);
        }
        for (const auto& handle : key.handles) {
            picture.Marker(handle[0], handle[1], kHandleColour);
        }
    }
    if (key.pointSelected) {
        picture.Marker(key.selected[0], key.selected[1], kSelectedColour);
    }
}

// The edit mode must have an entry in kFieldPictures; DrawTestPicture checks that before calling.
void DrawFieldPicture(SourcePicture& picture, const TestPictureKey& key)
{
    const FieldPicture& kind = kFieldPictures[key.editMode - kFirstFieldMode];
    for (int y = 1; y <= kModelHeight; ++y) {
        Colour colour = kind.field;
        if (kind.steps) {
            // Rows 1 to 44 get level 32 and rows 45 to 89 level 64. From row 315 on the sum
            // reaches 256 or more and is held at 255, the most a byte takes.
            const int level = std::min((y / kStepRows + 1) * kStepLevel, 255);
            colour = {kind.field.blue != 0 ? level : 0, kind.field.green != 0 ? level : 0,
                      kind.field.red != 0 ? level : 0};
        }
        for (int x = 1; x <= kModelWidth; ++x) {
            picture.Set(x, y, colour);
        }
    }
    // For a whole width of 100 the left mark is column 101, the first one past the band, and the
    // right mark is the last column before its band.
    const int leftEdge = int(key.bandWidths[0]) + 1;
    const int rightEdge = kModelWidth - int(key.bandWidths[1]);
    for (int y = kEdgeMarkFirstRow; y <= kModelHeight; ++y) {
        // A band as wide as the model has no column beyond it, so its mark is left out.
        if (key.leftBandOn != 0 && leftEdge <= kModelWidth) {
            picture.Set(leftEdge, y, kind.edgeMark);
        }
        if (key.rightBandOn != 0 && rightEdge >= 1) {
            picture.Set(rightEdge, y, kind.edgeMark);
        }
    }
}

} // namespace

// The source picture and block buffers must be allocated before the call, since both are written
// through directly.
void DrawTestPicture(WarpChannelState& state)
{
    ChannelBuffers& buffers = state.buffers;
    const TestPictureKey key = KeyOf(state);
    if (buffers.drawnPicture == key) {
        return;
    }
    SourcePicture picture(buffers.sourcePicture.get());
    picture.Clear();
    // A mode outside 1 to 9 draws nothing and leaves the cleared, black picture.
    if (key.editMode == 1) {
        DrawGridPicture(picture, state, key);
    } else if (key.editMode >= kFirstFieldMode &&
               key.editMode < kFirstFieldMode + int(std::size(kFieldPictures))) {
        DrawFieldPicture(picture, key);
    }
    // Must follow the drawing, because the marks describe the finished pixels.
    MarkUniformBlocks(buffers.sourcePicture.get(), buffers.uniformBlocks.get());
    buffers.drawnPicture = key;
    // The colours changed even if no source position did, so the rows already painted no longer
    // count as current.
    buffers.previewPainted = false;
}

} // namespace meshbend
