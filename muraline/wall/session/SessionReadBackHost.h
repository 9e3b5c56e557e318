#pragma once

#include "wall/readback/ProcessorReadBackHost.h"
#include "wall/readback/ReadBackSettingSinks.h"
#include "wall/readback/WallStateReplies.h"

#include <functional>

class WallSession;

// The host of the processor read-back and of the window and OSD state replies over the view
// session: the session's wall and input types, its model object and model UI refresh, the window
// names and OSD items of its name files, the main frame's ribbon and OSD tree and the shaped-window
// settings. The session must outlive it.
class SessionReadBackHost final : public ProcessorReadBackHost, public WallStateReplyHost
{
public:
    // Makes the placeholder picture file of an OSD number, its window, width and height; its path.
    using PictureFileMaker =
        std::function<QString(int osdNumber, int windowNumber, int width, int height)>;

    // The picture files come from pictureFiles and the play type goes to the sinks, both of
    // which must outlive the host; while the maker is empty (no OSD pictures are wired) a
    // picture is drawn without a file.
    SessionReadBackHost(WallSession& session, InputTypeNames& inputTypes,
                        const PictureFileMaker& pictureFiles, const ReadBackSettingSinks& sinks);

    WallState& Wall() override;
    SwitchEffects& Effects() override;
    OutputColours& Colours() override;
    AudioSync& Audio() override;
    MonitorMode& Monitor() override;
    InputSignals& Inputs() override;
    UserModeFacts& UserModes() override;
    const ScreenGaps& Gaps() const override;
    const DeviceIdentity& Device() const override;
    InputTypeNames& InputTypes() override;
    const DeviceType_State* Model() const override;
    void RefreshModelUi() override;
    FrameTree* SourceTree() override;
    void ShowSwitchingCategory() override;
    QString WindowName(int mode, int windowNumber) const override;
    void SetWindowName(int mode, int windowNumber, const QString& name) override;
    QString SettingFile() const override;
    QString OsdPictureFile(int osdNumber, int windowNumber, int width, int height) override;
    // The frame rate, the schedule's running state, the black screen, the OSD layer shown (a
    // reply only ever shows it) and the current program: the first of the program table's
    // entries with the id, none matching keeping the current one; the play type goes to the
    // play-type command's flag (1 the first choice).
    void TakeToolValues(const ProcessorToolValues& values) override;

    // WallStateReplyHost
    AllotypeSettings& Allotype() override;
    void SetFrameRate(int frameRate) override;
    void SetOsdShown(bool shown) override;
    // Without name files the reported name is the item's name.
    QString SaveOsdItemReport(int n, const OsdItemReport& report) override;
    FrameTree* OsdTree() override;

private:
    WallSession& m_session;
    InputTypeNames& m_inputTypes;
    const PictureFileMaker& m_pictureFiles;
    const ReadBackSettingSinks& m_sinks;
};
