/*
 * Carries out the OSD picture commands: it lets the operator choose a bitmap, puts a figure for it
 * in the wall's picture list, uploads it and takes the figure back if the upload fails. Other
 * commands switch the layer, edit stored items or load window templates. m_uploadPath,
 * m_currentOsdIndex, m_osdTransparent and m_osdKeyColour are shared working state that must be set
 * before PictureJob copies them into a job. Picture uploads are waited for in Transfer, while a
 * template upload runs on and reports through a signal.
 */
#include "osd/OsdController.h"

#include "BmpFile.h"
#include "MessageBoxSeam.h"
#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "core/DeviceEvents.h"
#include "core/FrameSender.h"
#include "link/protocol/FrameWriter.h"
#include "link/protocol/HexText.h"
#include "link/protocol/ShortFrame.h"
#include "link/state/InputTypeNames.h"
#include "link/transport/DeviceLink.h"
#include "osd/OsdItemFrames.h"
#include "osd/OsdPictureProperty.h"
#include "osd/api/OsdPictureFlags.h"
#include "scenes/OsdItemSettings.h"
#include "scenes/SceneData.h"
#include "shell/language/LanguageText.h"
#include "wall/commands/WallCanvas.h"
#include "wall/edit/CanvasFrame.h"
#include "wall/edit/WallHitTest.h"
#include "wall/frames/LayoutFrameContext.h"
#include "wall/frames/OsdWindowFrame.h"
#include "wall/model/CBMPPicture.h"
#include "wall/model/WallState.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/sources/FrameTree.h"
#include "wall/sources/SourceTreeIds.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <cmath>
#include <utility>

namespace {

Q_LOGGING_CATEGORY(lcOsd, "muraline.osd")

constexpr int kNoScrolling = OsdPictureProperty::kNoScrolling;
constexpr int kScrollSpeed = OsdPictureProperty::kMinimumSpeed;
// An invoked item starts this many output pixels further per OSD index.
constexpr int kInvokeStep = 200;
constexpr unsigned kInfoOkCancel = MessageBoxSeam::MB_ICONINFORMATION | MessageBoxSeam::MB_OKCANCEL;
constexpr unsigned kInfoOk = MessageBoxSeam::MB_ICONINFORMATION | MessageBoxSeam::MB_OK;

// Keeps the low byte only, so a 16-bit value is sent as Byte(value >> 8) and Byte(value): 300
// gives 01 and 2C.
QString Byte(int value)
{
    return IntToHex(unsigned(value) & 0xFF, 1);
}

} // namespace

// The hooks and dialogs are moved into members, and m_pictureCommands is given those members, not
// the emptied parameters. The members it receives must therefore be declared, and so initialised,
// before it.
OsdController::OsdController(const ControllerContext& context, const OsdParts& parts,
                             const WallCanvas& canvas, ViewHooks hooks, OsdDialogs dialogs,
                             QObject* parent)
    : QObject(parent), m_sender(context.sender), m_texts(context.texts),
      m_registry(context.commands), m_link(parts.link), m_profile(context.device),
      m_wall(parts.wall), m_allotype(parts.allotype), m_inputTypes(parts.inputTypes),
      m_pictureFlags(parts.pictureFlags), m_canvas(canvas), m_hooks(std::move(hooks)),
      m_dialogs(std::move(dialogs)),
      m_pacer(this, [this](const QString& frame) { m_sender.SendFrameTextQuiet(frame); }),
      m_pictureCommands(context, parts, m_canvas, m_pacer, m_dialogs, m_hooks.hitOsdIndex,
                        m_hooks.repaint),
      m_deviceSwitch(context.device, context.events), m_commands(std::in_place, context.commands)
{
    // The template upload alone is connected here, because the code that starts it does not wait
    // for its end. Transfer collects the result of m_pictureUpload itself.
    connect(&m_templateUpload, &PictureUpload::Finished, this,
            [this](UploadResult result) { OnTemplateFinished(result); });
    // The pictures go back to the wall's origin when the wall they were placed on changes: a
    // screen mode, another kind or model. A state read-back leaves them where the device has them.
    const auto toOrigin = [this] {
        RefreshOsdFigures(true);
    };
    connect(&m_deviceSwitch, &DeviceSwitchWatch::switched, this, toOrigin);
    connect(&context.events, &DeviceEvents::screenModeChanged, this, toOrigin);
    RegisterCommands();
}

OsdController::~OsdController()
{
    // The registrations go first, so that no command starts another upload while this object is
    // being taken down. Both uploads are told to abort before either is waited for, so the second
    // is already stopping during the first wait.
    m_commands.reset();
    m_pictureUpload.Abort();
    m_templateUpload.Abort();
    m_pictureUpload.Wait();
    m_templateUpload.Wait();
}

void OsdController::RegisterCommands()
{
    // Ties the inserting commands to the upload state. SetUploadIdle notifies the registry after
    // each change, so the state given here can be asked for again.
    const auto idle = [this](int) {
        return CommandState{UploadIdle(), false, std::nullopt};
    };
    // The four commands form two pairs of opposites, original or scaled and open or closed, with
    // one of each pair checked. The last branch stands for ID_CLOSE_OSD, so a new command given
    // this provider needs a branch of its own.
    const auto shown = [this](int command) {
        const OsdPictureFlags& flags = m_pictureFlags;
        const bool checked = command == ID_ORIGINAL_IMAGE ? flags.OriginalSize()
                             : command == ID_SCALED_IMAGE ? !flags.OriginalSize()
                             : command == ID_OPEN_OSD     ? flags.OsdOpen()
                                                          : !flags.OsdOpen();
        return CommandState{true, checked, std::nullopt};
    };
    const auto insert = [this](int command) {
        OnInsertPicture(command);
    };
    const auto replace = [this](int command) {
        OnReplacePicture(command);
    };
    const auto display = [this](int command) {
        OnOsdDisplayMode(command);
    };
    const auto item = [this](int command) {
        OnOsdItemPicture(command);
    };
    struct Row
    {
        int command;
        CommandRegistry::Handler handler;
        CommandRegistry::StateProvider state;
    };
    const Row rows[] = {
        {ID_OSD_TEXT, [this](int) { OnOsdText(); }, idle},
        {ID_INSERT_PICTURE, insert, idle},
        {ID_INSERT_SUBTITLE, insert, idle},
        {ID_INSERT_UNICOLOR, insert, idle},
        {ID_INSERT_BACKGROUND, insert, idle},
        {ID_REPLACE_PICTURE, replace, {}},
        {ID_REPLACE_SUBTITLE, replace, {}},
        {ID_REPLACE_UNICOLOR, replace, {}},
        {ID_ORIGINAL_IMAGE, display, shown},
        {ID_SCALED_IMAGE, display, shown},
        {ID_OPEN_OSD, display, shown},
        {ID_CLOSE_OSD, display, shown},
        {ID_RENAME_OSD, [this](int) { OnRenameOsd(); }, {}},
        {ID_INVOKE_OSD, [this](int) { OnInvokeOsd(); }, {}},
        {ID_ITEM_IMAGE, item, {}},
        {ID_ITEM_SUBTITLE, item, {}},
        {ID_ITEM_TEXT, item, {}},
        {ID_ALLOTYPE_WINDOW, [this](int) { OnAllotypeWindow(); },
         [this](int) {
             // The command is offered only when a dialog was supplied; the handler tests the same
             // condition again for itself.
             return CommandState{bool(m_dialogs.allotypeWindow), false, std::nullopt};
         }},
    };
    for (const auto& [command, handler, state] : rows) {
        m_commands->Add(command, handler, state);
    }
}

void OsdController::OnAllotypeWindow()
{
    if (!m_dialogs.allotypeWindow) {
        return;
    }
    AllotypeSettings& stored = m_allotype;
    AllotypeWindow::Opening opening;
    opening.language = m_link.language();
    opening.modelCode = m_profile.Model();
    opening.choice = {stored.allotype, stored.allotypeTemplate, stored.allotypeInput};
    opening.link = m_sender.Reference();
    // The dialog's picture requests come back to OnTestPattern, which can start a template upload
    // while the dialog is still open.
    opening.testPattern = [this](int wParam, int lParam) {
        OnTestPattern(wParam, lParam);
    };
    const QStringList& types = m_inputTypes.Names();
    const FrameTrees* frame = m_link.frameServices;
    if (const FrameTree* tree =
            frame != nullptr ? frame->FindTree(m_link.sourceTreeId()) : nullptr) {
        // Lists the top-level entries of the source tree in order, so the position chosen in the
        // dialog is the root's position. value() gives an empty type when there are fewer type
        // names than roots, where indexing would go out of range.
        for (int root = 0; root < tree->RootCount(); ++root) {
            opening.sources.push_back({tree->Text(TreeItemPath{root}), types.value(root), 0, 0});
        }
    }
    const std::optional<AllotypeWindow::Choice> chosen = m_dialogs.allotypeWindow(opening);
    if (!chosen) {
        return;
    }
    // Stored before the link is tested, so the choice is kept for the next opening even when it
    // cannot be sent now. A cancelled dialog has returned above and changes nothing.
    stored.allotype = std::uint8_t(chosen->switchIndex);
    stored.allotypeTemplate = chosen->templateIndex;
    stored.allotypeInput = chosen->sourceIndex;
    if (m_link.linkOpenOrSayWhy()) {
        m_sender.SendFrameTextQuiet(
            AllotypeWindow::Frame(chosen->switchIndex, chosen->templateIndex, chosen->sourceIndex));
    }
}

bool OsdController::UploadIdle() const
{
    // Asks both the transfer and the shared flag, as the flag can also be changed through other
    // holders of m_pictureFlags.
    return !m_pictureUpload.IsRunning() && m_pictureFlags.UploadIdle();
}

void OsdController::SetUploadIdle(bool idle)
{
    m_pictureFlags.SetUploadIdle(idle);
    m_registry.NotifyStateChanged();
}

bool OsdController::IsNewGenerationModel() const
{
    return m_profile.IsNewGeneration();
}

void OsdController::Send(const QString& frame, int pauseAfterMs)
{
    // With the link closed the frame is dropped, not queued. The pause is handed to the pacer, so
    // a series of calls gives its frames in order, each with its own gap after it.
    if (m_link.linkOpenOrSayWhy()) {
        m_pacer.Send(frame, pauseAfterMs);
    }
}

void OsdController::Repaint() const
{
    if (m_hooks.repaint) {
        m_hooks.repaint();
    }
}

int OsdController::Message(const QString& key, const QString& insert, unsigned type) const
{
    return m_texts.LangMessageBox(type, key, insert);
}

CanvasArea OsdController::DrawingArea() const
{
    const std::optional<WallScale>& scale = m_canvas.Scale();
    // Before the canvas has a scale the area is a default one, and figures made then carry that
    // default.
    return scale ? scale->Area() : CanvasArea{};
}

// Finds the lowest index from 1 that no picture of the current wall uses. With n pictures in the
// list it tries 1 to n; if all are taken, the n pictures hold exactly those, so n + 1 is free.
// Indices 1 and 3 in use give 2. Pictures of other walls lengthen the search but do not block an
// index.
int OsdController::FindFreeOsdIndex() const
{
    const WallState& wall = m_wall;
    const int currentWall = wall.m_screenLayout.currentWall;
    const int last = wall.m_pPictureList->Count() + 1;
    for (int candidate = 1; candidate < last; ++candidate) {
        bool taken = false;
        for (const auto& picture : *wall.m_pPictureList) {
            taken |= picture->GetPanel() == currentWall && picture->GetFlag() == candidate;
        }
        if (!taken) {
            return candidate;
        }
    }
    return last;
}

// Counts the pictures of all walls together, with the background kept apart. A second background
// is refused without a message, while reaching the picture limit tells the operator.
bool OsdController::PictureLimitAllows(int command) const
{
    int pictures = 0;
    bool background = false;
    for (const auto& picture : *m_wall.m_pPictureList) {
        if (picture->GetFlag() == kBackgroundIndex) {
            background = true;
        } else {
            ++pictures;
        }
    }
    if (command == ID_INSERT_BACKGROUND) {
        return !background;
    }
    if (pictures >= kPictureLimit) {
        Message(QStringLiteral("OSDTotalText"), {}, kInfoOkCancel);
        return false;
    }
    return true;
}

std::optional<OsdController::ChosenPicture> OsdController::ChoosePicture()
{
    if (!m_dialogs.openPicture) {
        return std::nullopt;
    }
    const std::optional<QString> path = m_dialogs.openPicture();
    if (!path) {
        return std::nullopt;
    }
    // Set as soon as a file is chosen, because PictureJob takes its path from here. It keeps the
    // new path even when one of the checks below rejects the file.
    m_uploadPath = *path;
    // Opened and closed again just to tell a file that cannot be opened from one that opens but is
    // no usable bitmap; the two have different messages.
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        Message(QStringLiteral("BMPFileText"), *path, kInfoOkCancel);
        return std::nullopt;
    }
    file.close();
    const std::optional<QByteArray> bytes = BmpFile::ReadBytes(*path, PictureUpload::kLimit);
    const BmpFile::Header header =
        bytes ? BmpFile::Judge(*bytes, PictureUpload::kLimit) : BmpFile::Header{};
    if (header.verdict == BmpFile::Verdict::NotBits24) {
        Message(QStringLiteral("BMPBits24Text"), {}, kInfoOkCancel);
        return std::nullopt;
    }
    if (header.verdict != BmpFile::Verdict::Usable) {
        Message(QStringLiteral("LoadPictureFailText"), *path, kInfoOkCancel);
        return std::nullopt;
    }
    return ChosenPicture{*path, header.size};
}

// Builds a job from the current working state as a copy, so later changes to the members do not
// reach an upload already started.
UploadJob OsdController::PictureJob(PictureFormat format) const
{
    UploadJob job;
    job.path = m_uploadPath;
    job.conversion = {format, m_osdTransparent, m_osdKeyColour};
    // Indices count from 1 and the job's slots from 0: index 3 goes to slot 2.
    job.slot = m_currentOsdIndex - 1;
    job.delayMs = m_osdSendDelay;
    // Holds its own link reference and nothing of the controller. The link is tested for each
    // frame, since it can close in the middle of a transfer.
    job.send = [link = m_sender.Reference()](QByteArrayView frame) {
        if (!link.IsUsable()) {
            return ChunkSendResult::LinkClosed;
        }
        return link.link->Write(frame) ? ChunkSendResult::Sent : ChunkSendResult::Failed;
    };
    return job;
}

UploadResult OsdController::Transfer(const UploadJob& job, std::int64_t chunks)
{
    // A count outside the range is refused before the idle flag changes, so there is nothing to
    // undo on this return.
    if (chunks < 1 || chunks > PictureUpload::kMaxChunks) {
        return UploadResult::LoadFailed;
    }
    // With the link closed the upload sends nothing and ends at once; the picture stays on the
    // wall, and the status bar says why the device did not get it.
    m_link.linkOpenOrSayWhy();
    // Cleared before the start so that the insert commands are off for the whole transfer. Each
    // way out from here must set it again, or those commands stay off.
    SetUploadIdle(false);
    if (!m_pictureUpload.Start(job)) {
        SetUploadIdle(true);
        return UploadResult::LoadFailed;
    }
    // The progress dialog runs while the upload works, and false from it means the transfer is to
    // be aborted. Without a dialog the code goes straight on to wait.
    if (m_dialogs.progress &&
        !m_dialogs.progress(m_pictureUpload, int(chunks), m_link.language())) {
        m_pictureUpload.Abort();
    }
    // Waited for after an abort as well, so the result is the final one and the upload has ended
    // before the flag says idle.
    const UploadResult result = m_pictureUpload.Wait();
    SetUploadIdle(true);
    return result;
}

// Uploads one picture and cleans up after a failure. A figure passed in is taken off the wall when
// the upload does not complete, so the caller must not use the pointer after false. A null figure
// leaves the list to the caller.
bool OsdController::RunPictureUpload(const UploadJob& job, QSize size, CBMPPicture* figure)
{
    const UploadResult result =
        Transfer(job, ChunkCount(job.conversion.format, size.width(), size.height()));
    if (result == UploadResult::Completed) {
        return true;
    }
    if (figure != nullptr) {
        PictureList& pictures = *m_wall.m_pPictureList;
        pictures.Take(pictures.IndexOf(figure));
    }
    // These two results can leave a picture partly transferred, so the device is told to drop it.
    // The slot is raised by 1 because SendCancel expects an index from 1.
    if (result == UploadResult::Cancelled || result == UploadResult::SendFailed) {
        SendCancel(job.slot + 1);
    }
    ShowUploadFailure(result, job.path);
    return false;
}

void OsdController::ShowUploadFailure(UploadResult result, const QString& path) const
{
    // Completion needs no message, and a cancel was the operator's own decision, so both stay
    // silent.
    switch (result) {
    case UploadResult::Completed:
    case UploadResult::Cancelled:
        return;
    case UploadResult::NotBits24:
        Message(QStringLiteral("BMPBits24Text"), {}, kInfoOk);
        return;
    case UploadResult::LoadFailed:
        Message(QStringLiteral("LoadPictureFailText"), path, kInfoOk);
        return;
    case UploadResult::SendFailed:
        Message(QStringLiteral("OSDUploadFailText"), {}, kInfoOk);
        return;
    }
}

void OsdController::SendCancel(int osdIndex)
{
    // An index below 1 is sent as slot 0, where the bare subtraction would have wrapped to FF.
    Send(BuildShortFrame(m_profile.Kind(), m_profile.Model(), QStringLiteral("56"),
                         QStringLiteral("01"), Byte(std::max(osdIndex - 1, 0)),
                         QStringLiteral("00")));
}

// Sends a picture of a scene without touching the picture list, so a failure leaves its figure in
// place and is reported through the return value. No cancel frame is sent from here either.
bool OsdController::UploadScenePicture(const ScenePicture& picture)
{
    m_uploadPath = picture.fileName;
    m_currentOsdIndex = picture.osdIndex;
    m_osdTransparent = picture.transparent;
    // The scene's block count takes a transparent picture in two colours.
    const UploadJob job =
        PictureJob(picture.transparent ? PictureFormat::TwoColour : PictureFormat::Colour565);
    // The block count comes from the size recorded in the scene, not from the file's header.
    const UploadResult result =
        Transfer(job, ChunkCount(job.conversion.format, picture.sizeH, picture.sizeV));
    ShowUploadFailure(result, picture.fileName);
    return result == UploadResult::Completed;
}

void OsdController::OnInsertPicture(int command)
{
    if (!PictureLimitAllows(command)) {
        return;
    }
    const std::optional<ChosenPicture> chosen = ChoosePicture();
    if (!chosen) {
        return;
    }
    // The free index is looked up before the figure is appended, since the new figure would
    // otherwise count as a user of it.
    m_currentOsdIndex = command == ID_INSERT_BACKGROUND ? kBackgroundIndex : FindFreeOsdIndex();
    m_osdTransparent = command == ID_INSERT_SUBTITLE || command == ID_INSERT_UNICOLOR;
    // Only the single-colour command sets the key colour, to black; a subtitle is transparent too
    // but keeps the key colour already in force.
    if (command == ID_INSERT_UNICOLOR) {
        m_osdKeyColour = 0;
    }
    const CanvasArea area = DrawingArea();
    // The figure is on the wall before the transfer starts, so the operator sees it meanwhile. Its
    // source id 0 marks it as not coming from a stored item, which keeps RefreshItemFigures away
    // from it.
    CBMPPicture* figure = m_wall.m_pPictureList->Append(std::make_unique<CBMPPicture>(
        0, 0, chosen->size.width(), chosen->size.height(), m_currentOsdIndex, 0,
        m_wall.m_screenLayout.currentWall, kNoScrolling, kScrollSpeed, 0, 0, m_osdTransparent,
        area.x, area.y, area.width, area.height, chosen->path));
    Repaint();
    RunPictureUpload(PictureJob(command == ID_INSERT_UNICOLOR ? PictureFormat::TwoColour
                                                              : PictureFormat::Colour565),
                     chosen->size, figure);
    // Painted a second time because a failed upload has removed the figure again.
    Repaint();
}

void OsdController::OnReplacePicture(int command)
{
    const std::optional<ChosenPicture> chosen = ChoosePicture();
    const std::optional<WallScale>& scale = m_canvas.Scale();
    if (!chosen || !scale) {
        return;
    }
    WallState& wall = m_wall;
    // The index under the mouse comes from the view, and the lookup below matches it with the last
    // mouse point. Without the hook it is 0.
    const int hit = m_hooks.hitOsdIndex ? m_hooks.hitOsdIndex() : 0;
    const CBMPPicture* old = PictureOfIndexAt(wall, CanvasFrame::Of(wall.m_screenLayout, *scale),
                                              hit, wall.m_lastMousePoint);
    if (old == nullptr) {
        return;
    }
    m_currentOsdIndex = hit;
    m_osdTransparent = command != ID_REPLACE_PICTURE;
    if (command == ID_REPLACE_UNICOLOR) {
        m_osdKeyColour = 0;
    }
    const CanvasArea area = DrawingArea();
    const QPoint at = old->GetCanvasPos();
    const QPoint start = old->GetStart();
    PictureList& pictures = *wall.m_pPictureList;
    const int index = pictures.IndexOf(old);
    // The new figure takes over the list position, place, scrolling and start of the old one,
    // while size, transparency and file are new. The old figure is kept in replaced, so it can be
    // put back and the pointer to it stays valid until then.
    std::unique_ptr<CBMPPicture> replaced = pictures.Replace(
        index,
        std::make_unique<CBMPPicture>(at.x(), at.y(), chosen->size.width(), chosen->size.height(),
                                      hit, 0, wall.m_screenLayout.currentWall, old->GetScrollMode(),
                                      old->GetScrollSpeed(), start.x(), start.y(), m_osdTransparent,
                                      area.x, area.y, area.width, area.height, chosen->path));
    Repaint();
    const UploadJob job = PictureJob(command == ID_REPLACE_UNICOLOR ? PictureFormat::TwoColour
                                                                    : PictureFormat::Colour565);
    // Passes no figure, because on failure the replacement must be exchanged for the old picture
    // and not merely removed.
    if (!RunPictureUpload(job, chosen->size, nullptr)) {
        // The old picture stays: back on the canvas in its place, and sent to the device again
        // over what the cancelled one left there.
        pictures.Replace(index, std::move(replaced));
        // m_currentOsdIndex still holds hit, so only the path and transparency have to return to
        // the old picture's values for the job to reach the same slot.
        if (const CBMPPicture* back = pictures.At(index)) {
            m_uploadPath = back->GetFileName();
            m_osdTransparent = back->IsTransparent();
            RunPictureUpload(PictureJob(PictureFormat::Colour565), back->GetSize(), nullptr);
        }
    }
    Repaint();
}

void OsdController::OnOsdText()
{
    if (!PictureLimitAllows(ID_OSD_TEXT) || !m_dialogs.subtitleWindow) {
        return;
    }
    // The bitmap arrives through the callback, which captures this, so the window must not call it
    // once the controller is gone.
    m_dialogs.subtitleWindow(m_link.language(), m_profile.ModelConfigFolder(),
                             [this](const TextBitmapInfo& info) { OnSendTextBitmap(info); });
}

void OsdController::OnSendTextBitmap(const TextBitmapInfo& info)
{
    m_uploadPath = info.path;
    const std::optional<QByteArray> bytes = BmpFile::ReadBytes(info.path, PictureUpload::kLimit);
    const BmpFile::Header header =
        bytes ? BmpFile::Judge(*bytes, PictureUpload::kLimit) : BmpFile::Header{};
    if (header.verdict != BmpFile::Verdict::Usable) {
        Message(QStringLiteral("LoadPictureFailText"), info.path, kInfoOkCancel);
        return;
    }
    m_currentOsdIndex = FindFreeOsdIndex();
    // The text colour becomes the key colour of the two-colour conversion, so both members have to
    // be set before PictureJob below.
    m_osdTransparent = true;
    m_osdKeyColour = info.textColour;
    // The file's own size: the window may have measured a larger text than the picture holds.
    const QSize size = header.size;
    const CanvasArea area = DrawingArea();
    CBMPPicture* figure = m_wall.m_pPictureList->Append(std::make_unique<CBMPPicture>(
        0, 0, size.width(), size.height(), m_currentOsdIndex, 0, m_wall.m_screenLayout.currentWall,
        kNoScrolling, kScrollSpeed, 0, 0, true, area.x, area.y, area.width, area.height,
        info.path));
    Repaint();
    RunPictureUpload(PictureJob(PictureFormat::TwoColour), size, figure);
    Repaint();
}

// Handles both pairs of opposites in one path: sizeMode selects the flag and wanted is its new
// value. ID_CLOSE_OSD gives sizeMode false and wanted false, and returns at once if the layer is
// closed already.
void OsdController::OnOsdDisplayMode(int command)
{
    OsdPictureFlags& flags = m_pictureFlags;
    const bool sizeMode = command == ID_ORIGINAL_IMAGE || command == ID_SCALED_IMAGE;
    const bool wanted = command == ID_ORIGINAL_IMAGE || command == ID_OPEN_OSD;
    if ((sizeMode ? flags.OriginalSize() : flags.OsdOpen()) == wanted) {
        return;
    }
    // Only the change to original size asks first. Refusing leaves the flag, the device and the
    // stored settings as they were.
    if (command == ID_ORIGINAL_IMAGE &&
        Message(QStringLiteral("ActualPictureText"), {}, kInfoOkCancel) != MessageBoxSeam::IDOK) {
        return;
    }
    if (sizeMode) {
        flags.SetOriginalSize(wanted);
    } else {
        flags.SetOsdOpen(wanted);
    }
    const PictureList& pictures = *m_wall.m_pPictureList;
    if (pictures.IsEmpty() && !sizeMode && m_link.frameServices != nullptr) {
        // The layer's switch goes to the device with the pictures; without any, the operator
        // learns that only the console changed.
        m_link.frameServices->ShowStatusMessage(m_texts.GetLangString(
            QStringLiteral("MessageText"), QStringLiteral("OSDNoPictureText")));
    }
    if (!pictures.IsEmpty()) {
        const bool open = flags.OsdOpen();
        // A new-generation device takes one frame describing all pictures with the open state. The
        // others get a switch frame for layer 00 and one for layer 01, with a pause after each.
        if (IsNewGenerationModel()) {
            Send(BuildOsdWindowFrame(pictures, open));
        } else {
            for (const char* layer : {"00", "01"}) {
                Send(BuildShortFrame(m_profile.Kind(), m_profile.Model(), QStringLiteral("50"),
                                     QStringLiteral("01"), QString::fromLatin1(layer),
                                     open ? QStringLiteral("01") : QStringLiteral("00")),
                     kFramePauseMs);
            }
        }
        Repaint();
    }
    // Both values are written whichever one changed. The second write is not tried after the first
    // has failed, and a model without a settings path keeps the mode only in memory.
    if (!m_profile.KindIniPath().isEmpty()) {
        const bool written =
            ProfileIni::WriteInt(m_profile.KindIniPath(), m_profile.KindIniSection(),
                                 QStringLiteral("Picture"), flags.OriginalSize()) &&
            ProfileIni::WriteInt(m_profile.KindIniPath(), m_profile.KindIniSection(),
                                 QStringLiteral("OSD_State"), flags.OsdOpen());
        if (!written) {
            qCWarning(lcOsd) << "the OSD display mode could not be stored in"
                             << m_profile.KindIniPath();
        }
    }
}

void OsdController::SendPicturePlaces()
{
    // Tested here without a message: Send would otherwise explain the closed link again for each
    // frame.
    if (!m_sender.IsLinkOpen()) {
        return;
    }
    const PictureList& pictures = *m_wall.m_pPictureList;
    for (const auto& picture : pictures) {
        if (IsNewGenerationModel()) {
            Send(BuildOsdWindowFrame(pictures, m_pictureFlags.OsdOpen()));
            continue;
        }
        const QPoint start = picture->GetStart();
        // Command 51 carries the horizontal start and 52 the vertical one, each as high byte then
        // low byte, for the picture's slot counted from 0. A start of 300, 0 is sent as 01 2C and
        // 00 00.
        for (const auto& [command, value] : {std::pair{QStringLiteral("51"), start.x()},
                                             std::pair{QStringLiteral("52"), start.y()}}) {
            Send(BuildShortFrame(m_profile.Kind(), m_profile.Model(), command,
                                 Byte(picture->GetFlag() - 1), Byte(value >> 8), Byte(value)),
                 kFramePauseMs);
        }
    }
}

// Moves the pictures of all walls back to the origin and sends the new places; with send false it
// does nothing. The figures are rebuilt with the same index, source, scrolling, size and area, and
// only the canvas position and start become 0.
void OsdController::RefreshOsdFigures(bool send)
{
    PictureList& pictures = *m_wall.m_pPictureList;
    if (!send || pictures.IsEmpty()) {
        return;
    }
    for (int i = 0; i < pictures.Count(); ++i) {
        // The replaced figure is destroyed when the result of Replace is dropped, so nothing may
        // be read through this reference after that call.
        const CBMPPicture& old = *pictures.At(i);
        const QSize size = old.GetSize();
        const CanvasArea area = old.GetCanvasRect();
        pictures.Replace(i, std::make_unique<CBMPPicture>(
                                0, 0, size.width(), size.height(), old.GetFlag(), old.GetSourceId(),
                                old.GetPanel(), old.GetScrollMode(), old.GetScrollSpeed(), 0, 0,
                                old.IsTransparent(), area.x, area.y, area.width, area.height,
                                old.GetFileName()));
    }
    SendPicturePlaces();
}

void OsdController::OnInvokeOsd()
{
    // The hook can take the command over by returning true, and nothing below happens then.
    if (m_dialogs.preeditInvoke && m_dialogs.preeditInvoke()) {
        return;
    }
    WallState& wall = m_wall;
    if (wall.m_pPictureList->Count() >= kPictureLimit) {
        Message(QStringLiteral("OSDTotalText"), {}, kInfoOkCancel);
        return;
    }
    const int n = m_hooks.selectedOsdItem ? m_hooks.selectedOsdItem() : 0;
    if (n < 1) {
        return;
    }
    const QString folder = m_profile.ModelConfigFolder();
    const OsdItem item = OsdItemSettings::Load(folder, n);
    // An item is switched on by LoadItemImage or LoadItemText once its upload has completed; one
    // that is off cannot be placed.
    if (!item.on) {
        Message(QStringLiteral("InvokePictureFailText"), {}, kInfoOkCancel);
        return;
    }
    const std::optional<QByteArray> bytes =
        BmpFile::ReadBytes(item.pictureFile, PictureUpload::kLimit);
    // Decodes the whole file, not just its header, so a damaged picture is drawn anew from the
    // item's settings as a missing one is. If the folder cannot be made, drawing is skipped and
    // the figure is still placed.
    if ((!bytes || !BmpFile::Decode(*bytes, PictureUpload::kLimit)) && m_dialogs.renderLabel &&
        ProgramFolder::MakeFolderFor(item.pictureFile)) {
        m_dialogs.renderLabel(n, item.pictureFile, item);
    }
    const int k = FindFreeOsdIndex();
    // Index 1 starts at 0 and index 3 at 400 output pixels, so invoked items do not cover each
    // other completely. With a scale factor of 0.1 the latter stands at 40 on the canvas, in both
    // directions.
    const int start = (k - 1) * kInvokeStep;
    const std::optional<WallScale>& scale = m_canvas.Scale();
    const QPoint at = scale ? QPoint(int(std::trunc(start * scale->FactorX())),
                                     int(std::trunc(start * scale->FactorY())))
                            : QPoint();
    const CanvasArea area = DrawingArea();
    // n is stored as the source id, which is how RefreshItemFigures later finds the figures made
    // from this item.
    wall.m_pPictureList->Append(std::make_unique<CBMPPicture>(
        at.x(), at.y(), item.width, item.height, k, n, wall.m_screenLayout.currentWall,
        kNoScrolling, kScrollSpeed, start, start, item.transparent, area.x, area.y, area.width,
        area.height, item.pictureFile));
    // No picture data is sent here, only the window frame built from the list, so the new figure
    // must be appended before it.
    Send(BuildOsdWindowFrame(*wall.m_pPictureList, m_pictureFlags.OsdOpen()));
    Repaint();
}

void OsdController::OnRenameOsd()
{
    const int n = m_hooks.selectedOsdItem ? m_hooks.selectedOsdItem() : 0;
    if (n < 1 || !m_dialogs.renameItem) {
        return;
    }
    const QString folder = m_profile.ModelConfigFolder();
    // The whole item is loaded and saved again, so that everything except the name is preserved.
    OsdItem item = OsdItemSettings::Load(folder, n);
    const std::optional<QString> name =
        m_dialogs.renameItem(m_link.language(), n, item.displayName);
    if (!name) {
        return;
    }
    item.displayName = *name;
    // A failed save is only logged: the tree and the device still receive the new name, which then
    // lasts until the item is next loaded from its file.
    if (!OsdItemSettings::Save(folder, item, n)) {
        qCWarning(lcOsd) << "the name of OSD item" << n << "could not be stored";
    }
    RetitleSelectedItem(*name);
    Send(BuildOsdRenameFrame(n, *name));
}

void OsdController::RetitleSelectedItem(const QString& name)
{
    const ViewFrameServices* frame = m_link.frameServices;
    FrameTree* tree = frame != nullptr ? frame->FindTree(SourceTreeIds::ID_OSD_TREE) : nullptr;
    if (tree == nullptr) {
        return;
    }
    // Changes the tree's selected entry and not one looked up by number, so it must run while the
    // renamed item is still selected.
    if (const std::optional<TreeItemPath> selected = tree->Selection()) {
        tree->SetText(*selected, name);
    }
}

void OsdController::OnOsdItemPicture(int command)
{
    const int n = m_hooks.selectedOsdItem ? m_hooks.selectedOsdItem() : 0;
    if (n >= 1) {
        // The three commands store the kinds 1 for an image, 2 for a subtitle and 3 for a text.
        // Figures are refreshed only after a completed upload, so a cancelled one leaves the wall
        // showing the former picture.
        const bool completed = command == ID_ITEM_TEXT
                                   ? LoadItemText(n)
                                   : LoadItemImage(n, command == ID_ITEM_SUBTITLE,
                                                   command == ID_ITEM_SUBTITLE ? 2 : 1);
        if (completed) {
            RefreshItemFigures(n);
        }
    }
    Repaint();
}

bool OsdController::LoadItemImage(int n, bool transparent, int mode)
{
    const std::optional<ChosenPicture> chosen = ChoosePicture();
    if (!chosen) {
        return false;
    }
    m_currentOsdIndex = n;
    m_osdTransparent = transparent;
    // Uploaded before anything is stored, so a failure leaves the item's settings as they were.
    // Item n goes to slot n - 1.
    if (!RunPictureUpload(PictureJob(PictureFormat::Colour565), chosen->size, nullptr)) {
        return false;
    }
    const QString folder = m_profile.ModelConfigFolder();
    OsdItem item = OsdItemSettings::Load(folder, n);
    item.pictureFile = chosen->path;
    item.width = chosen->size.width();
    item.height = chosen->size.height();
    item.transparent = transparent;
    item.kind = mode;
    item.on = true;
    if (!OsdItemSettings::Save(folder, item, n)) {
        qCWarning(lcOsd) << "the picture of OSD item" << n << "could not be stored";
    }
    return true;
}

bool OsdController::LoadItemText(int n)
{
    if (!m_dialogs.insertText) {
        return false;
    }
    const QString folder = m_profile.ModelConfigFolder();
    OsdItem item = OsdItemSettings::Load(folder, n);
    // Each item has its own file, so the text picture of one item does not overwrite that of
    // another.
    const QString path = folder + QStringLiteral("/TextOSD_%1.bmp").arg(n);
    ProgramFolder::MakeFolderFor(path);
    const std::optional<OsdTextResult> text = m_dialogs.insertText(m_link.language(), item, path);
    if (!text) {
        return false;
    }
    // These changes stay in the local copy until Save below; a failed upload returns first and
    // discards them.
    item.text = text->text;
    item.font = text->font;
    item.textColour = text->textColour;
    item.backColour = text->backColour;
    // The upload turns the picture into two colours by this key, so it has to be the text colour
    // the dialog just returned.
    m_osdKeyColour = text->textColour;
    // The job reads the picture from this file, so the dialog must have written it before
    // returning.
    m_uploadPath = path;
    m_currentOsdIndex = n;
    m_osdTransparent = true;
    if (!RunPictureUpload(PictureJob(PictureFormat::TwoColour), text->size, nullptr)) {
        return false;
    }
    item.kind = 3;
    item.on = true;
    item.transparent = true;
    item.pictureFile = path;
    item.width = text->size.width();
    item.height = text->size.height();
    if (!OsdItemSettings::Save(folder, item, n)) {
        qCWarning(lcOsd) << "the text picture of OSD item" << n << "could not be stored";
    }
    return true;
}

// Applies the stored item to its figures on the current wall. Place, index and scrolling stay,
// while size, transparency and file come from the item, so LoadItemImage and LoadItemText have to
// save before this runs.
void OsdController::RefreshItemFigures(int n)
{
    const OsdItem item = OsdItemSettings::Load(m_profile.ModelConfigFolder(), n);
    WallState& wall = m_wall;
    PictureList& pictures = *wall.m_pPictureList;
    const CanvasArea area = DrawingArea();
    for (int i = 0; i < pictures.Count(); ++i) {
        const CBMPPicture& old = *pictures.At(i);
        if (old.GetPanel() != wall.m_screenLayout.currentWall || old.GetSourceId() != n) {
            continue;
        }
        const QPoint at = old.GetCanvasPos();
        const QPoint start = old.GetStart();
        pictures.Replace(i, std::make_unique<CBMPPicture>(
                                at.x(), at.y(), item.width, item.height, old.GetFlag(), n,
                                old.GetPanel(), old.GetScrollMode(), old.GetScrollSpeed(),
                                start.x(), start.y(), item.transparent, area.x, area.y, area.width,
                                area.height, item.pictureFile));
    }
}

QString OsdController::CreateOsdPictureFile(int osdIndex, int itemNumber, int width, int height)
{
    const QString folder = m_profile.ModelConfigFolder();
    const QString path = folder + QStringLiteral("/bmp_%1.bmp").arg(osdIndex);
    ProgramFolder::MakeFolderFor(path);
    if (IsNewGenerationModel() && m_dialogs.renderLabel) {
        m_dialogs.renderLabel(itemNumber, path, OsdItemSettings::Load(folder, itemNumber));
        return path;
    }
    BmpFile::Image blank;
    // A size of 0 or less becomes 1 and a large one stops at the upload limit, so the buffer below
    // is never empty. Three bytes of 0xFF make a pixel white.
    blank.width = std::clamp(width, 1, PictureUpload::kLimit.width());
    blank.height = std::clamp(height, 1, PictureUpload::kLimit.height());
    blank.bgr.assign(std::size_t(blank.width) * 3 * std::size_t(blank.height), 0xFF);
    if (!BmpFile::Write(path, blank)) {
        qCWarning(lcOsd) << "the placeholder picture" << path << "could not be written";
    }
    return path;
}

// Gives the current wall's figures whose files failed a picture that can be shown, keeping their
// size, place and scrolling. Figures on other walls are left alone even if their file is in the
// list.
void OsdController::AdoptPlaceholders(const QStringList& failedFiles)
{
    WallState& wall = m_wall;
    PictureList& pictures = *wall.m_pPictureList;
    for (int i = 0; i < pictures.Count(); ++i) {
        const CBMPPicture& old = *pictures.At(i);
        if (old.GetPanel() != wall.m_screenLayout.currentWall ||
            !failedFiles.contains(old.GetFileName())) {
            continue;
        }
        const QSize size = old.GetSize();
        const QString placeholder =
            CreateOsdPictureFile(old.GetFlag(), old.GetSourceId(), size.width(), size.height());
        // The figure already names this file, which has just been written again, so there is
        // nothing to exchange.
        if (placeholder == old.GetFileName()) {
            continue;
        }
        const QPoint at = old.GetCanvasPos();
        const QPoint start = old.GetStart();
        const CanvasArea area = old.GetCanvasRect();
        pictures.Replace(i, std::make_unique<CBMPPicture>(
                                at.x(), at.y(), size.width(), size.height(), old.GetFlag(),
                                old.GetSourceId(), old.GetPanel(), old.GetScrollMode(),
                                old.GetScrollSpeed(), start.x(), start.y(), old.IsTransparent(),
                                area.x, area.y, area.width, area.height, placeholder));
    }
}

// Serves two kinds of request. wParam 0 with 1 or 2 calls a test scene; wParam 1 loads a template,
// where 0 to 2 are fixed shapes and 3 and 4 ask the operator for a file. Other values are ignored.
void OsdController::OnTestPattern(int wParam, int lParam)
{
    if (wParam == 0 && (lParam == 1 || lParam == 2)) {
        if (m_hooks.callScene) {
            m_hooks.callScene(m_profile.ModelConfigFolder() +
                              QStringLiteral("/Config/Test%1Config.ini").arg(lParam));
        }
        return;
    }
    if (wParam != 1 || lParam < 0 || lParam > 4) {
        return;
    }
    m_templateKind = lParam;
    if (lParam <= 2) {
        // The order is that of the template numbers, since lParam indexes it directly: 2 loads
        // diamond.bmp.
        static const char* const kShapes[] = {"heart", "circle", "diamond"};
        m_templatePath =
            ProgramFolder::FilePath(QStringLiteral("Config/%1.bmp").arg(kShapes[lParam]));
    } else {
        const std::optional<QString> chosen =
            m_dialogs.openPicture ? m_dialogs.openPicture() : std::nullopt;
        if (!chosen) {
            return;
        }
        m_templatePath = *chosen;
    }
    StartTemplate();
}

void OsdController::StartTemplate()
{
    // One template is sent at a time. This has its own test because the idle flag of the picture
    // uploads does not cover m_templateUpload.
    if (m_templateUpload.IsRunning()) {
        Message(QStringLiteral("TemplateBusyText"), {}, kInfoOk);
        return;
    }
    if (!QFileInfo(m_templatePath).isFile()) {
        Message(QStringLiteral("TemplateFileNExistText"), m_templatePath, kInfoOk);
        return;
    }
    UploadJob job = PictureJob(PictureFormat::Grey);
    // PictureJob filled in the path and slot of the last wall picture, so both are replaced. The
    // template number is used as the slot as it is, without the subtraction made for OSD indices.
    job.path = m_templatePath;
    job.slot = m_templateKind;
    // Returns without waiting for the transfer; OnTemplateFinished takes over when it ends.
    m_templateUpload.Start(job);
}

void OsdController::OnTemplateFinished(UploadResult result)
{
    // Finishes the upload object's work before a message opens, so another template can be started
    // afterwards. The outcome is taken from the signal's argument, not from this call.
    m_templateUpload.Wait();
    if (result != UploadResult::Completed) {
        ShowUploadFailure(result, m_templatePath);
        return;
    }
    MessageBoxSeam::Request request;
    request.owner = parent();
    request.text = QStringLiteral("Load template success!");
    request.type = MessageBoxSeam::MB_OK;
    MessageBoxSeam::Show(request);
}
