/*
 * Moves scenes between files and the wall, and tells the device about a called one. Saving and
 * exporting gather the host's settings and the wall into one SceneData and write it; a call reads
 * one, applies it and then closes. Close and the timer's callback take turns through
 * m_closingsLeft: Close sends the screen parameters and starts the pause, and the callback sends
 * the window layout and begins the next closing if one is left.
 */
#include "scenes/SceneController.h"

#include "scenes/BmpCheck.h"
#include "scenes/SceneHost.h"
#include "scenes/SceneSection.h"
#include "scenes/SceneWall.h"
#include "wall/model/WallState.h"

#include <QFileInfo>

SceneController::SceneController(SceneHost& host, QObject* context) : m_host(host)
{
    m_layoutTimer.setSingleShot(true);
    // The device needs the whole pause; a coarse timer may fire up to 5 % early.
    m_layoutTimer.setTimerType(Qt::PreciseTimer);
    m_layoutTimer.setInterval(kLayoutDelayMs);
    QObject::connect(&m_layoutTimer, &QTimer::timeout, context, [this] {
        // Link and windows are tested again because either may have changed during the pause. A
        // closing still due runs even when this layout was not sent.
        if (m_host.LinkOpen() && !m_host.Wall().m_pWindowList->IsEmpty()) {
            m_host.SendWindowLayout();
        }
        if (m_closingsLeft > 0) {
            Close(m_closingsLeft);
        }
    });
}

bool SceneController::SaveScene(const QString& prefix, const QString& section, const QString& file)
{
    // The settings come first, and Capture then adds the wall to the same scene.
    SceneData scene = m_host.Settings();
    SceneWall::Capture(m_host.Wall(), scene);
    return SceneSection::Write(file, section, prefix, scene);
}

bool SceneController::ExportScene(const QString& file)
{
    // Refused without a message, unlike a failed write.
    if (!m_host.IsProcessorKind()) {
        return false;
    }
    SceneData scene = m_host.Settings();
    SceneWall::Capture(m_host.Wall(), scene);
    if (!SceneSection::Write(file, m_host.ModelSection(), QString(), scene, true)) {
        m_host.ShowMessage(QStringLiteral("SceneSaveFailText"), file);
        return false;
    }
    return true;
}

bool SceneController::CallScene(const QString& file)
{
    if (m_host.IsProcessorKind()) {
        const QString section = m_host.ModelSection();
        // Checked before the wall is touched, so a refused file leaves the wall as it is and
        // starts no closing.
        if (!SceneSection::HasValidTag(file, section)) {
            m_host.ShowMessage(QStringLiteral("UseModeNoneDataText"));
            return false;
        }
        LoadScene(QString(), section, file);
        // The processor is told the loaded wall twice: the load closes, and so does the call.
        Close(2);
        return true;
    }
    // The file is not read here: the wall as it stands is sent again.
    Close(1);
    return true;
}

void SceneController::LoadScene(const QString& prefix, const QString& section, const QString& file)
{
    const SceneData scene = SceneSection::Read(file, section, prefix);
    WallState& wall = m_host.Wall();
    // The order matters. The layout is applied and settled before Placement is asked for, so the
    // windows are placed by the new grid, and the pictures come last because their mapping uses
    // that same layout.
    SceneWall::ApplyLayout(scene, wall);
    m_host.ShowModeRibbon(scene.mode);
    m_host.SettleLayout();
    SceneWall::ApplyWindows(scene, wall, m_host.Placement());
    m_host.ApplySettings(scene);
    LoadPictures(scene);
}

void SceneController::LoadPictures(const SceneData& scene)
{
    WallState& wall = m_host.Wall();
    // Cleared before any file is examined: the scene's pictures replace the old ones, and a scene
    // without pictures leaves the list empty.
    wall.m_pPictureList->Clear();
    const ScreenLayout& layout = wall.m_screenLayout;
    const SceneWall::WindowPlacement placement = m_host.Placement();
    const SceneWall::CanvasMapping mapping(placement.area, layout.rows, layout.columns,
                                           layout.cellWidth, layout.cellHeight);
    const CanvasArea& area = placement.area;
    // A copy, since the stored size is overwritten below with the bitmap's own.
    for (ScenePicture picture : scene.pictures) {
        if (!QFileInfo::exists(picture.fileName)) {
            continue;
        }
        const BmpCheck::Result checked =
            BmpCheck::JudgeFile(picture.fileName, m_host.PictureLimit());
        if (checked.verdict == BmpCheck::Verdict::Unreadable) {
            continue;
        }
        if (checked.verdict == BmpCheck::Verdict::NotBits24) {
            m_host.ShowMessage(QStringLiteral("BMPBits24Text"));
            continue;
        }
        // The file is outside input wherever it lies: a size the device cannot take, or rows the
        // file does not hold, would reach the device as garbage.
        if (checked.verdict == BmpCheck::Verdict::BadSize) {
            m_host.ShowMessage(QStringLiteral("LoadPictureFailText"), picture.fileName);
            continue;
        }
        // From here on the bitmap's size counts, for the placed picture as well as the block
        // count. A transparent 200 x 101 bitmap has 20200 pixels and takes 51 blocks.
        picture.sizeH = checked.size.width();
        picture.sizeV = checked.size.height();
        const QPoint at = mapping.ToAreaOffset(picture.startH, picture.startV);
        const CBMPPicture* placed = wall.m_pPictureList->Append(std::make_unique<CBMPPicture>(
            at.x(), at.y(), picture.sizeH, picture.sizeV, picture.osdIndex, picture.sourceId,
            picture.panel, picture.scrollMode, picture.scrollSpeed, picture.startH, picture.startV,
            picture.transparent, area.x, area.y, area.width, area.height, picture.fileName));
        // The picture is already in the list during the upload. If the upload fails, it is found
        // again by its pointer, taken out and cancelled under its OSD index, and the loop goes on
        // with the next one.
        if (!m_host.UploadPicture(picture,
                                  BmpCheck::UploadBlocks(checked.size, picture.transparent))) {
            wall.m_pPictureList->Take(wall.m_pPictureList->IndexOf(placed));
            m_host.CancelPicture(picture.osdIndex);
        }
    }
}

void SceneController::Close(int closings)
{
    // Stopping the timer and overwriting the count drops whatever an earlier call still had
    // pending. Close(2) leaves 1, so the callback sends the first layout after 500 ms and calls
    // Close(1); that leaves 0, and the second layout ends the sequence.
    m_layoutTimer.stop();
    m_closingsLeft = closings - 1;
    m_host.ResetDrawing();
    if (m_host.LinkOpen()) {
        m_host.SendScreenParameters();
        if (!m_host.Wall().m_pWindowList->IsEmpty()) {
            m_layoutTimer.start();
            return;
        }
    }
    // Reached when the link is closed or the wall has no windows. No layout is due then, so the
    // next closing follows at once without a pause; the falling count ends the recursion.
    if (m_closingsLeft > 0) {
        Close(m_closingsLeft);
    }
}
