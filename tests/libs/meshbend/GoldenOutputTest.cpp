#include "GridSession.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// The encoded map and the preview, byte for byte, after every step of a set of edits and of a
// seeded random edit sequence, against fingerprints that an earlier, unoptimised build of the
// library wrote down (meshbend_golden.txt). Any change to the per-pixel passes must leave them
// as they are. MESHBEND_GOLDEN_WRITE=1 writes the file afresh instead of comparing: only for a
// deliberate change of what the library draws.

namespace {

const char* const kGoldenFile = MESHBEND_GOLDEN_FILE;

std::uint64_t Fingerprint(const void* data, std::size_t bytes)
{
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    const auto* at = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) {
        hash = (hash ^ at[i]) * 1099511628211ull;
    }
    return hash;
}

// One line per step: its name, then the fingerprints of the encoded map and of the preview.
class Outputs
{
public:
    void Record(GridSession& session, const std::string& step)
    {
        const int channel = session.Channel();
        session.Key(MESHBEND_KEY_ENTER); // encodes the current map and changes nothing else
        std::ostringstream line;
        line << step << ' ' << std::hex
             << Fingerprint(map_data_dll[channel], std::size_t(map_size_dll[channel])) << ' '
             << Fingerprint(grid_rec_dll[channel], std::size_t(MESHBEND_PREVIEW_WIDTH) *
                                                       MESHBEND_PREVIEW_HEIGHT * 3 * sizeof(int));
        m_lines.push_back(line.str());
    }
    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

// Drags that bracket the rebuild: the four keystone corners, inner points, line drags, and the
// edits that change the picture or the window rather than the grid.
void Examples(Outputs& out)
{
    GridSession session;
    out.Record(session, "unwarped");
    const SnapshotImage::Point corners[4] = {{1, 1}, {640, 1}, {1, 360}, {640, 360}};
    const SnapshotImage::Point pulls[4] = {{41, 26}, {-30, 12}, {25, -40}, {-55, -33}};
    for (int c = 0; c < 4; ++c) {
        session.Press(corners[c].x, corners[c].y);
        for (int step = 1; step <= 3; ++step) {
            session.Mouse(MESHBEND_MOUSE_MOVE, corners[c].x + pulls[c].x * float(step) / 3,
                          corners[c].y + pulls[c].y * float(step) / 3, true, false);
            out.Record(session, "keystone" + std::to_string(c) + "-" + std::to_string(step));
        }
        session.Mouse(MESHBEND_MOUSE_RELEASE, corners[c].x + pulls[c].x, corners[c].y + pulls[c].y,
                      true, false);
        out.Record(session, "keystone" + std::to_string(c) + "-released");
    }
    session.Drag({200, 180}, {{207, 175}, {215, 171}});
    out.Record(session, "inner");
    session.Drag({400, 100}, {{380, 130}});
    out.Record(session, "inner-folded");
    session.SetLineDrag(true);
    session.Drag({300, 200}, {{306, 212}});
    out.Record(session, "line");
    session.SetLineDrag(false);
    constexpr unsigned kEdits[] = {MESHBEND_KEY_F9 + 2, MESHBEND_KEY_G,
                                   MESHBEND_KEY_0 + 2,  1200 + 60,
                                   1000 + 45,           MESHBEND_KEY_0 + 7,
                                   MESHBEND_KEY_0 + 9,  MESHBEND_KEY_0 + 1,
                                   80000 + 30,          81000 + 120,
                                   83000 + 320,         82000 + 180,
                                   80000 + 0,           MESHBEND_KEY_BACKSPACE,
                                   MESHBEND_KEY_SPACE};
    for (const unsigned code : kEdits) {
        session.Key(code);
        out.Record(session, "key" + std::to_string(code));
    }
}

// Presses near grid points so that drags start often, moves and releases anywhere near the
// canvas, and keys and numeric commands over their ranges.
void RandomEdits(Outputs& out)
{
    GridSession session;
    std::mt19937 random(84084u);
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    constexpr unsigned kCodes[] = {MESHBEND_KEY_BACKSPACE, MESHBEND_KEY_SPACE, MESHBEND_KEY_0,
                                   MESHBEND_KEY_0 + 1,     MESHBEND_KEY_0 + 1, MESHBEND_KEY_0 + 2,
                                   MESHBEND_KEY_0 + 8,     MESHBEND_KEY_G,     MESHBEND_KEY_F9 + 4,
                                   MESHBEND_KEY_LEFT,      MESHBEND_KEY_DOWN};
    constexpr unsigned kRangeStarts[] = {80000, 81000, 83000, 82000, 1200, 1000, 1600, 1400};
    constexpr int kSteps = 160;
    for (int step = 0; step < kSteps; ++step) {
        const int action = pick(0, 99);
        const bool ctrl = pick(0, 99) < 70;
        const bool shift = pick(0, 99) < 25;
        if (action < 20) {
            on_mouse(MESHBEND_MOUSE_PRESS, 8 + 20 * pick(0, 32) + pick(-5, 5),
                     8 + 20 * pick(0, 18) + pick(-5, 5), ctrl, shift, 0);
        } else if (action < 65) {
            on_mouse(MESHBEND_MOUSE_MOVE, pick(-40, 700), pick(-40, 420), ctrl, shift, 0);
        } else if (action < 75) {
            on_mouse(MESHBEND_MOUSE_RELEASE, pick(-40, 700), pick(-40, 420), ctrl, shift, 0);
        } else if (action < 88) {
            on_keyboard(kCodes[pick(0, int(std::size(kCodes)) - 1)], 0, ctrl, shift);
        } else {
            on_keyboard(kRangeStarts[pick(0, int(std::size(kRangeStarts)) - 1)] +
                            unsigned(pick(0, 199)),
                        0, ctrl, shift);
        }
        out.Record(session, "random" + std::to_string(step));
    }
}

std::vector<std::string> ReadGolden()
{
    std::ifstream file(kGoldenFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(MeshbendGoldenOutput, MapAndPreviewMatchTheRecordedFingerprints)
{
    Outputs out;
    Examples(out);
    RandomEdits(out);
    const char* write = std::getenv("MESHBEND_GOLDEN_WRITE");
    if (write != nullptr && std::string(write) == "1") {
        std::ofstream file(kGoldenFile, std::ios::trunc);
        for (const std::string& line : out.Lines()) {
            file << line << '\n';
        }
        GTEST_SKIP() << "wrote " << kGoldenFile;
    }
    const std::vector<std::string> golden = ReadGolden();
    ASSERT_EQ(golden.size(), out.Lines().size()) << kGoldenFile;
    for (std::size_t i = 0; i < golden.size(); ++i) {
        EXPECT_EQ(out.Lines()[i], golden[i]);
    }
}
