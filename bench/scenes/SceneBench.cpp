/*
 * Times a scene's way to disk and back. SaveScene writes one prepared scene over and over into a
 * file in a bench folder while an inotify watch counts how often the file is replaced. CallScene
 * writes the file once, then times reading it and applying its layout and windows to a wall.
 * RawWriteAndRead moves the same bytes with no parsing, and main pairs it with both as their
 * yardstick.
 */
#include "BenchFolder.h"
#include "FileReplace.h"
#include "ProfileIni.h"
#include "Yardsticks.h"
#include "scenes/SceneSection.h"
#include "scenes/SceneWall.h"
#include "wall/model/CMURALINEDoc.h"
#include "wall/model/WallState.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstring>

// A 256-window scene of a 4 x 4 wall of 1920 x 1080 outputs with 24 inputs, the largest the
// processor models carry: every window writes its 24 per-input crop blocks, about 170 keys each.

namespace {

constexpr int kWindows = 256;
constexpr int kInputs = 24;
const QString kSection = QStringLiteral("PROCESSOR_TYPE_729");

// The windows tile the wall without gaps or overlap, 16 across and 16 down. Window n = 17 gets x =
// 1 * 480 and y = 1 * 270, so its rectangle is {480, 270, 960, 540}, and its input is 17 % 24 + 1
// = 18.
SceneData BenchScene()
{
    SceneData scene;
    scene.mode = 1;
    scene.sourceCount = kInputs;
    scene.rows1 = QStringLiteral("4");
    scene.columns1 = QStringLiteral("4");
    scene.cellWidth = 1920;
    scene.cellHeight = 1080;
    scene.inputs.resize(kInputs, {0, QStringLiteral("HDMI"), 1920, 1080});
    for (int n = 0; n < kWindows; ++n) {
        SceneWindow window;
        window.wallNumber = 1;
        window.windowNumber = n + 1;
        window.source = {0, n % kInputs + 1, n % kInputs + 1, 0, 0};
        const int x = n % 16 * 480;
        const int y = n / 16 * 270;
        window.wallRect = {x, y, x + 480, y + 270};
        window.attributes.inputCrops.fill({0, 0, 1920, 1080});
        scene.windows.push_back(window);
    }
    return scene;
}

// Counts the renames onto the file's name in its folder while it lives: one per replacement.
class ReplacementCounter
{
public:
    // The watch is on the folder because a rename puts a new file under the name, and a watch on
    // the old file would not follow it. Non-blocking mode lets Take() stop once the queue is
    // empty.
    ReplacementCounter(const std::string& folder, std::string name)
        : m_fd(inotify_init1(IN_NONBLOCK)), m_name(std::move(name))
    {
        if (m_fd >= 0) {
            inotify_add_watch(m_fd, folder.c_str(), IN_MOVED_TO);
        }
    }
    ~ReplacementCounter()
    {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    // A copy would close the same descriptor a second time.
    ReplacementCounter(const ReplacementCounter&) = delete;
    ReplacementCounter& operator=(const ReplacementCounter&) = delete;

    // The replacements since the last call.
    int Take()
    {
        int count = 0;
        // The buffer is read as inotify_event records, hence the alignment. It must hold at least
        // one event with the longest file name, or read() fails.
        alignas(inotify_event) std::array<char, 4096> buffer{};
        for (ssize_t got = 0; (got = read(m_fd, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                // Events for other names in the folder are passed over. The name is
                // null-terminated within len, so it compares as a C string.
                if (event->len > 0 && m_name == event->name) {
                    ++count;
                }
                // Records vary in length: len counts the name with its null and padding, so the
                // next record starts after both parts.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

private:
    int m_fd;
    std::string m_name;
};

void SaveScene(benchmark::State& state)
{
    BenchFolder folder;
    const QString file = QString::fromStdString(folder.File("UseConfig1.ini"));
    const SceneData scene = BenchScene();
    ReplacementCounter counter(folder.File(""), "UseConfig1.ini");
    int replacements = 0;
    // The scene is built before the loop and stays out of the timing. Take() runs inside it, so
    // its short read is part of each measured save, and events cannot pile up over a long run.
    for (auto _ : state) {
        benchmark::DoNotOptimize(SceneSection::Write(file, kSection, QString(), scene, true));
        replacements += counter.Take();
    }
    // 1 means that each save replaced the file once.
    state.counters["replacements_per_save"] =
        benchmark::Counter(double(replacements) / double(state.iterations()));
    state.counters["windows"] = kWindows;
}
BENCHMARK(SaveScene)->Unit(benchmark::kMillisecond);

void CallScene(benchmark::State& state)
{
    BenchFolder folder;
    const QString file = QString::fromStdString(folder.File("UseConfig1.ini"));
    SceneSection::Write(file, kSection, QString(), BenchScene(), true);
    CMURALINEDoc document;
    WallState wall(document);
    SceneWall::WindowPlacement placement;
    placement.area = {0, 0, 1600, 900};
    // The wall is kept between iterations, so from the second one on a scene is applied to a wall
    // that has already taken the same scene.
    for (auto _ : state) {
        const SceneData scene = SceneSection::Read(file, kSection, QString());
        SceneWall::ApplyLayout(scene, wall);
        benchmark::DoNotOptimize(SceneWall::ApplyWindows(scene, wall, placement));
    }
    state.counters["windows"] = double(wall.m_pWindowList->Count());
}
BENCHMARK(CallScene)->Unit(benchmark::kMillisecond);

// The yardstick of both: the bytes of the saved scene file put in place the way a save puts them
// (a replacement of the file) and read back whole, with no parsing or formatting.
void RawWriteAndRead(benchmark::State& state)
{
    BenchFolder folder;
    const QString file = QString::fromStdString(folder.File("UseConfig1.ini"));
    SceneSection::Write(file, kSection, QString(), BenchScene(), true);
    QFile saved(file);
    const QByteArray bytes = saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    saved.close();
    for (auto _ : state) {
        benchmark::DoNotOptimize(FileReplace::Replace(file, bytes, std::nullopt));
        QFile read(file);
        benchmark::DoNotOptimize(read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray());
    }
    // The size is counted once per iteration, although the bytes are both written and read back.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(RawWriteAndRead)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Each pair names a bench and its yardstick by the function names that BENCHMARK registers, so
    // renaming a bench means renaming it here.
    constexpr YardstickPair kPairs[] = {
        {"SaveScene", "RawWriteAndRead"},
        {"CallScene", "RawWriteAndRead"},
    };
    return RunWithYardsticks(argc, argv, kPairs);
}
