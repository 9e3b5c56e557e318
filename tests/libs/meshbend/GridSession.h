#pragma once

#include "SnapshotImage.h"
#include "meshbend.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// One created channel, with the process working in a temporary folder of its own, since the
// library keeps its snapshot files in the working folder. Points are given in model coordinates
// and turned into the canvas coordinates of on_mouse here.
class GridSession
{
public:
    explicit GridSession(int channel = 0) : m_channel(channel)
    {
        m_previousFolder = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "meshbend-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "no temporary folder";
        }
        m_folder = pattern;
        std::filesystem::current_path(m_folder);
        create_grid(m_channel);
    }

    ~GridSession()
    {
        delete_grid(m_channel);
        std::filesystem::current_path(m_previousFolder);
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    GridSession(const GridSession&) = delete;
    GridSession& operator=(const GridSession&) = delete;

    int Channel() const { return m_channel; }

    static int Canvas(float model) { return int(model) + 8; }

    int Press(float x, float y) { return Mouse(MESHBEND_MOUSE_PRESS, x, y, false, false); }
    int Mouse(int event, float x, float y, bool ctrl, bool shift)
    {
        return on_mouse(event, Canvas(x), Canvas(y), ctrl, shift, m_channel);
    }

    // A whole drag with ctrl held: press at from, one move event per step, release at the end.
    void Drag(SnapshotImage::Point from, std::initializer_list<SnapshotImage::Point> steps)
    {
        Press(from.x, from.y);
        SnapshotImage::Point last = from;
        for (const auto& step : steps) {
            Mouse(MESHBEND_MOUSE_MOVE, step.x, step.y, true, false);
            last = step;
        }
        Mouse(MESHBEND_MOUSE_RELEASE, last.x, last.y, true, false);
    }

    // Keys are sent with the line-drag choice of SetLineDrag, which every key call restates.
    void Key(unsigned code) { on_keyboard(code, m_channel, false, m_lineDrag); }
    void SetLineDrag(bool lineDrag)
    {
        m_lineDrag = lineDrag;
        Key(0);
    }

    std::filesystem::path SnapshotPath() const
    {
        return m_folder / (std::string("config_") + char('1' + m_channel) + ".dat");
    }

    SnapshotImage Snapshot()
    {
        Key(MESHBEND_KEY_B);
        std::ifstream file(SnapshotPath(), std::ios::binary);
        std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(bytes.size(), SnapshotImage::kBytes);
        bytes.resize(SnapshotImage::kBytes);
        return SnapshotImage(std::move(bytes));
    }

    void WriteSnapshotFile(const std::vector<unsigned char>& bytes) const
    {
        std::ofstream file(SnapshotPath(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    void Load(const SnapshotImage& image)
    {
        WriteSnapshotFile(image.Bytes());
        Key(MESHBEND_KEY_H);
    }

private:
    int m_channel;
    bool m_lineDrag = false;
    std::filesystem::path m_previousFolder;
    std::filesystem::path m_folder;
};

// The lattice of an unshifted grid: columns at 1 and every multiple of 20, rows the same.
inline float LatticeX(int column)
{
    return column == 0 ? 1.0f : 20.0f * float(column);
}
inline float LatticeY(int row)
{
    return row == 0 ? 1.0f : 20.0f * float(row);
}

inline constexpr int kRows = 19;
inline constexpr int kColumns = 33;
