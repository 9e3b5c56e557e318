/*
 * Checks the files that the Enter and B keys write, and the folder they go to. The binary files
 * are compared with the library's published buffers or by size, and the settings text line by
 * line. A DataFolder object redirects the output for as long as it lives; without one the files
 * land in the working folder.
 */
#include "GridSession.h"
#include "Published.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// A file that cannot be opened gives an empty vector, so the size checks in the tests also prove
// that the file was written.
std::vector<char> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> ReadLines(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Names the folder of the library's files for the life of a test.
class DataFolder
{
public:
    explicit DataFolder(const std::filesystem::path& folder)
    {
        std::filesystem::create_directories(folder);
        // setenv copies the string, so the path need not outlive this call; the 1 replaces a value
        // that is already set.
        setenv("MESHBEND_FOLDER", folder.c_str(), 1);
    }
    ~DataFolder() { unsetenv("MESHBEND_FOLDER"); }
    // The destructor of a copy would unset the variable while the other object still relies on it.
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
};

TEST(MeshbendBenchFiles, EnterWritesRecordMapAndSettingsIntoTheNamedFolder)
{
    GridSession session;
    const std::filesystem::path folder = std::filesystem::current_path() / "bench";
    const DataFolder named(folder);
    // These two codes switch the left band on and set its width to 100, which is written as 64 in
    // hex. Its reciprocal is 65536 / 100 = 655, or 28f.
    session.Key(21001);
    session.Key(4000 + 100);
    session.Key(24000);        // brightness red -128
    session.Key(108000 + 200); // bright-band positions 200 and 20
    session.Key(104000 + 20);
    // Grid lines lie 20 apart, so x 60 is column 3 and y 40 is row 2. The file holds y first: 28,
    // then 3c.
    session.Press(60, 40); // row 2, column 3
    session.Key(MESHBEND_KEY_ENTER);

    const std::vector<char> record = ReadBytes(folder / "cfg_out.dat");
    ASSERT_EQ(record.size(), 180u);
    EXPECT_TRUE(std::equal(record.begin(), record.end(), cfg_data_dll[0]));
    const std::vector<char> map = ReadBytes(folder / "map_out.dat");
    ASSERT_EQ(map.size(), std::size_t(map_size_dll[0]));
    EXPECT_TRUE(std::equal(map.begin(), map.end(), map_data_dll[0]));

    // Values are bare hex, one per line, and negative ones appear as 32-bit two's complement, so
    // -128 reads ffffff80. The grouping is only for reading: the groups are joined in order, 78
    // lines in all. The bright-band factor is 180 x 4096 / 360 = 2048, or 800.
    const std::vector<std::vector<std::string>> groups = {
        {"1", "0", "0", "14", "14"}, // mode, bias, shift, spacing
        {"64", "0", "0", "0"},       // band widths
        {"28", "3c"},                // the selected point, y and x
        {"ff", "0", "0", "280", "168", "40", "200", "280", "77d", "9fe", "100", "100"},
        {"ffffff80", "0", "0", "80", "80", "80"},              // brightness, contrast
        {"1", "0", "0", "0", "64", "0", "0", "0"},             // band switches and widths
        {"28f", "0", "0", "0"},                                // 65536 over the widths, or 0
        {"c8", "14", "0", "0", "800", "0"},                    // |200 - 20| x 4096 / 360
        {"0", "0", "0", "8"},                                  // levels, parameter
        {"0", "20", "40", "60", "80", "a0", "c0", "e0", "ff"}, // red ramp, last entry first
        {"0", "20", "40", "60", "80", "a0", "c0", "e0", "ff"}, // green
        {"0", "20", "40", "60", "80", "a0", "c0", "e0", "ff"}, // blue
    };
    std::vector<std::string> expected;
    for (const auto& group : groups) {
        expected.insert(expected.end(), group.begin(), group.end());
    }
    const std::vector<std::string> lines = ReadLines(folder / "cfg_RTL.txt");
    // This has to stop the test on a mismatch, because the loop below indexes expected by the line
    // count of the file.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    }
    EXPECT_FALSE(std::filesystem::exists("cfg_out.dat")) << "nothing in the working folder";

    session.Key(MESHBEND_KEY_B);
    EXPECT_EQ(ReadBytes(folder / "config_1.dat").size(), 12344u);
}

TEST(MeshbendBenchFiles, WithoutANamedFolderFilesGoToTheWorkingFolder)
{
    GridSession session;
    session.Key(MESHBEND_KEY_ENTER);
    EXPECT_EQ(ReadBytes("cfg_out.dat").size(), 180u);
    EXPECT_EQ(ReadBytes("map_out.dat").size(), std::size_t(map_size_dll[0]));
    EXPECT_EQ(ReadLines("cfg_RTL.txt").size(), 78u);
}

} // namespace
