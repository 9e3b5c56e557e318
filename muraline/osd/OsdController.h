#pragma once

#include "core/CommandScope.h"
#include "core/DeviceSwitchWatch.h"
#include "device/IntRect.h"
#include "osd/OsdDialogs.h"
#include "osd/OsdParts.h"
#include "osd/OsdPictureCommands.h"
#include "osd/PictureUpload.h"
#include "osd/api/OsdSendDelay.h"
#include "wall/commands/FramePacer.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class CBMPPicture;
class CommandRegistry;
class CurrentDevice;
class FrameSender;
class LanguageText;
class WallCanvas;
struct ControllerContext;
struct ScenePicture;

// The OSD pictures of the wall and their uploads: the ribbon's picture commands (insert, replace,
// the subtitle window, the OSD layer and how pictures are drawn), the OSD tree's item commands
// (invoke, rename, an item's picture from a file or from text), the picture menu's Property
// and Close (OsdPictureCommands), the rendered subtitles the
// subtitle window hands over, the template pictures and test configurations of the test dialogs,
// and the reset of every picture to the wall's origin. One picture upload runs at a time under
// its modal progress window, one template upload at a time beside the UI; both send through the
// link's one send path from their own thread. Commands are registered in the session's registry
// for the controller's lifetime. UI thread only.
class OsdController : public QObject, public OsdSendDelay
{
    Q_OBJECT

public:
    static constexpr int ID_ALLOTYPE_WINDOW = 32710;
    static constexpr int ID_OSD_TEXT = 33099;
    static constexpr int ID_INSERT_PICTURE = 33100;
    static constexpr int ID_INSERT_SUBTITLE = 33101;
    static constexpr int ID_INSERT_UNICOLOR = 33102;
    static constexpr int ID_INSERT_BACKGROUND = 33103;
    static constexpr int ID_REPLACE_PICTURE = 33105;
    static constexpr int ID_REPLACE_SUBTITLE = 33106;
    static constexpr int ID_REPLACE_UNICOLOR = 33107;
    static constexpr int ID_ORIGINAL_IMAGE = 33110;
    static constexpr int ID_SCALED_IMAGE = 33111;
    static constexpr int ID_OPEN_OSD = 33112;
    static constexpr int ID_CLOSE_OSD = 33113;
    static constexpr int ID_RENAME_OSD = 33239;
    static constexpr int ID_INVOKE_OSD = 33240;
    static constexpr int ID_ITEM_IMAGE = 33241;
    static constexpr int ID_ITEM_SUBTITLE = 33242;
    static constexpr int ID_ITEM_TEXT = 33243;
    // The background picture's OSD index; 1 and 2 are the device's two OSD windows.
    static constexpr int kBackgroundIndex = 3;
    static constexpr int kPictureLimit = 2;
    static constexpr int kFramePauseMs = 200;

    // What the controller reads of the view beside its context and parts: the OSD index of the
    // picture last hit on the canvas, the selected OSD item (from 1, 0 for none), a repaint, and
    // the scene call of a test configuration.
    struct ViewHooks
    {
        std::function<int()> hitOsdIndex;
        std::function<int()> selectedOsdItem;
        std::function<void()> repaint;
        std::function<void(const QString& sceneFile)> callScene;
    };

    // What the context and the parts refer to, the canvas and parent must outlive the
    // controller.
    OsdController(const ControllerContext& context, const OsdParts& parts, const WallCanvas& canvas,
                  ViewHooks hooks, OsdDialogs dialogs, QObject* parent = nullptr);
    // Unregisters the commands, then stops and joins the uploads.
    ~OsdController() override;

    OsdController(const OsdController&) = delete;
    OsdController& operator=(const OsdController&) = delete;

    // The windows the commands open from now on (the program's, or a test's).
    void SetDialogs(OsdDialogs dialogs) { m_dialogs = std::move(dialogs); }
    // The live pre-edit pane's Invoke OSD, which takes the command while it returns true.
    void SetPreeditInvoke(std::function<bool()> invoke)
    {
        m_dialogs.preeditInvoke = std::move(invoke);
    }

    // The smallest OSD index from 1 that no picture of the current wall has.
    int FindFreeOsdIndex() const;

    // The upload procedure around a picture: the progress window runs modally while the upload
    // sends; a cancel takes the figure (when given) off the wall and tells the device (E9 01 56
    // index-1 00). A failure closes the window and is shown; it takes the figure off as well.
    // True when every chunk went out.
    bool RunPictureUpload(const UploadJob& job, QSize size, CBMPPicture* figure);

    // A scene's picture placed on the wall: uploaded as the scene's commands upload it (the
    // scene takes the figure off and tells the device when this returns false).
    bool UploadScenePicture(const ScenePicture& picture);

    // Every picture moved to the wall's origin, and the device told when the link is open;
    // nothing when send is false or there are no pictures. Runs by itself after a screen mode
    // and after a switch to another device kind or model.
    void RefreshOsdFigures(bool send);

    // A test dialog's request: (0, 1 or 2) calls test configuration 1 or 2 of the model folder;
    // (1, 0 to 2) sends the heart, circle or diamond template beside the program, (1, 3 or 4) a
    // picture the operator chooses, as template 3 or 4. Anything else is ignored.
    void OnTestPattern(int wParam, int lParam);

    // A subtitle rendered by the subtitle window: placed as a new picture and uploaded in two
    // colours (white and its text colour).
    void OnSendTextBitmap(const TextBitmapInfo& info);

    // The placeholder of a picture file that cannot be read: "bmp_<index>.bmp" of the model
    // folder, the item's label picture on the newer models, a blank picture of the size on the
    // others. Returns its path.
    QString CreateOsdPictureFile(int osdIndex, int itemNumber, int width, int height);
    // The pictures of the current wall whose files could not be drawn take their placeholder.
    void AdoptPlaceholders(const QStringList& failedFiles);

    bool UploadIdle() const;
    // The OSD picture flags the controller sets.
    const OsdPictureFlags& PictureFlags() const { return m_pictureFlags; }
    // OsdSendDelay: the pause of the picture uploads.
    int SendDelay() const override { return m_osdSendDelay; }
    void SetSendDelay(int milliseconds) override { m_osdSendDelay = milliseconds; }
    PictureUpload& PictureUploader() { return m_pictureUpload; }
    PictureUpload& TemplateUploader() { return m_templateUpload; }

private:
    struct ChosenPicture
    {
        QString path;
        QSize size;
    };

    void RegisterCommands();
    void OnInsertPicture(int command);
    void OnReplacePicture(int command);
    void OnOsdText();
    // The special-shaped window: its dialog over the stored choice; on OK the choice is stored
    // and its frame sent.
    void OnAllotypeWindow();
    void OnOsdDisplayMode(int command);
    void OnInvokeOsd();
    void OnRenameOsd();
    void OnOsdItemPicture(int command);
    // The OSD tree's selected item takes the name.
    void RetitleSelectedItem(const QString& name);
    bool LoadItemImage(int n, bool transparent, int mode);
    bool LoadItemText(int n);
    // After an item's new picture: the current wall's figures of the item take it.
    void RefreshItemFigures(int n);

    // Whether another picture may be inserted by the command ("OSDTotalText" when not).
    bool PictureLimitAllows(int command) const;
    // The file dialog and the file checks; none (with the message shown) when it fails.
    std::optional<ChosenPicture> ChoosePicture();
    UploadJob PictureJob(PictureFormat format) const;
    void ShowUploadFailure(UploadResult result, const QString& path) const;
    void OnTemplateFinished(UploadResult result);
    void StartTemplate();
    void SendCancel(int osdIndex);
    // The frames that tell the device where the pictures are, when the link is open.
    void SendPicturePlaces();
    // Paced; with the link closed nothing goes out and the status bar says why.
    void Send(const QString& frame, int pauseAfterMs = 0);
    void Repaint() const;
    int Message(const QString& key, const QString& insert = QString(), unsigned type = 0x41) const;
    // The upload under its progress window, with the idle flag down while it runs.
    UploadResult Transfer(const UploadJob& job, std::int64_t chunks);
    // The current wall's drawing area that new figures keep.
    CanvasArea DrawingArea() const;
    bool IsNewGenerationModel() const;
    void SetUploadIdle(bool idle);

    const FrameSender& m_sender;
    const LanguageText& m_texts;
    CommandRegistry& m_registry;
    OsdSessionLink m_link;
    const CurrentDevice& m_profile;
    WallState& m_wall;
    AllotypeSettings& m_allotype;
    const InputTypeNames& m_inputTypes;
    OsdPictureFlags& m_pictureFlags;
    const WallCanvas& m_canvas;
    ViewHooks m_hooks;
    OsdDialogs m_dialogs;
    FramePacer m_pacer;
    OsdPictureCommands m_pictureCommands;

    QString m_uploadPath;
    int m_currentOsdIndex = 0;
    bool m_osdTransparent = false;
    ColorRef m_osdKeyColour = 0;
    int m_templateKind = 0;
    QString m_templatePath;
    int m_osdSendDelay = kDefaultMs;
    PictureUpload m_pictureUpload;
    PictureUpload m_templateUpload;
    DeviceSwitchWatch m_deviceSwitch;
    // Reset first when the controller goes, before the uploads stop.
    std::optional<CommandScope> m_commands;
};
