#include "ProfileIni.h"
#include "scenes/SceneSection.h"
#include "scenes/SceneWall.h"
#include "wall/model/CMURALINEDoc.h"
#include "wall/model/WallState.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <map>

namespace {

constexpr int kWallLimit = 16;
// Larger scenes are read but not written back: a save of thousands of windows costs seconds.
constexpr std::size_t kRoundTripWindows = 64;

QString TemporaryPath(const char* name)
{
    return QDir::tempPath() + QStringLiteral("/muraline-fuzz-%1-%2.ini").arg(::getpid()).arg(name);
}

bool WindowsWithin(const std::vector<SceneWindow>& windows, std::size_t limit)
{
    return windows.size() <= limit;
}

} // namespace

// Reads arbitrary bytes as a scene file (its first section, as a scene and as a preset): every
// count stays inside its table, the windows are placed on a wall without passing its limit per
// screen wall, and a scene saved and read again has the same windows where they were.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString path = TemporaryPath("scene");
    static const QString copy = TemporaryPath("scene-copy");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            return 0;
        }
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    QFile::remove(copy);
    ProfileIni::ClearCache();
    const QString section = ProfileIni::SectionNames(path).value(0);
    if (section.isEmpty()) {
        return 0;
    }

    const SceneData scene = SceneSection::Read(path, section, QString());
    if (!WindowsWithin(scene.windows, SceneSection::kMaxWindows) ||
        scene.pictures.size() > std::size_t(SceneSection::kMaxPictures) || scene.sourceCount < 0 ||
        scene.sourceCount > SceneSection::kMaxInputs ||
        scene.inputs.size() != std::size_t(scene.sourceCount)) {
        __builtin_trap();
    }
    const PresetScene preset = SceneSection::ReadPreset(path, section, QString());
    if (!WindowsWithin(preset.windows, SceneSection::kMaxWindows) ||
        preset.pictures.size() > std::size_t(SceneSection::kMaxPictures) ||
        preset.cellWidthTexts.size() > std::size_t(SceneSection::kMaxPresetCells) ||
        preset.cellWidthTexts.size() != preset.cellHeightTexts.size()) {
        __builtin_trap();
    }

    CMURALINEDoc document;
    WallState wall(document);
    SceneWall::ApplyLayout(scene, wall);
    wall.m_screenLayout.maxWindows = kWallLimit;
    SceneWall::WindowPlacement placement;
    placement.area = {3, 5, 801, 601};
    SceneWall::ApplyWindows(scene, wall, placement);
    std::map<int, int> perWall;
    for (const auto& window : *wall.m_pWindowList) {
        if (++perWall[window->GetWallNumber()] > kWallLimit) {
            __builtin_trap();
        }
    }

    if (scene.windows.size() <= kRoundTripWindows) {
        if (!SceneSection::Write(copy, section, QString(), scene, true)) {
            return 0;
        }
        const SceneData again = SceneSection::Read(copy, section, QString());
        if (again.windows.size() != scene.windows.size()) {
            __builtin_trap();
        }
        for (std::size_t i = 0; i < scene.windows.size(); ++i) {
            if (!(again.windows[i].wallRect == scene.windows[i].wallRect) ||
                !(again.windows[i].attributes.crop == scene.windows[i].attributes.crop)) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
