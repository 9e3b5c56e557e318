#pragma once

#include "shell/language/LanguageText.h"
#include "wall/commands/SourceGroupPrompt.h"
#include "wall/model/CMURALINEDoc.h"
#include "wall/model/WallState.h"
#include "wall/paint/WallScale.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

class DeviceConfigInfo;
class ModelFrame;
class QObject;
struct CanvasFrame;

// Takes other's layout into own, keeping own's zoom and scroll extents: the pane and the wall
// each keep their own view of the wall they exchange.
void AdoptLayout(ScreenLayout& own, const ScreenLayout& other);

// The scene pre-edit pane apart from its widget: an offline copy of the wall (layout, windows,
// OSD pictures) that the operator edits while the device keeps showing the real wall, with the
// model's pre-edit rules. It owns no link and sends nothing; the live-mode commands fill it from
// the wall and take its layout and figures back when the pre-edit is applied. The copy is a wall
// state of its own, so that the wall's editing and drawing code serves it. UI thread only.
class PreeditPane
{
public:
    static constexpr int kCardCount = 24;
    static constexpr int kSourceTableSize = 448;
    static constexpr int kInputCount = 24;

    // The defaults: a 2 x 2 wall of 1920 x 1080 outputs (resolution index 13), six windows at
    // most, zoom 10, a 729 configuration, 24 inputs of type "DVI", every source 1920 x 1080.
    PreeditPane();
    ~PreeditPane();
    PreeditPane(const PreeditPane&) = delete;
    PreeditPane& operator=(const PreeditPane&) = delete;

    // Takes the configuration of the model's class when it has one and it differs from the one
    // held; another code keeps the configuration held. True while there is one (always).
    bool SetDeviceModel(int modelCode);
    // The language of the texts (0 English, 1 simplified, 2 traditional Chinese; others count as
    // English); owner is the parent of the pane's message boxes.
    void SetLanguage(int language, QObject* owner = nullptr);
    void SetAppFolder(const QString& folder) { m_appFolder = folder; }
    void SetSourceNames(const QStringList& names) { m_inputTypeNames = names; }
    // The detected sizes of the sources, source n at n - 1; entries beyond the table are ignored
    // and missing ones keep their value.
    void SetSourceTables(std::span<const std::int32_t> widths,
                         std::span<const std::int32_t> heights);
    // A copy of the wall's layout; the pane keeps its own zoom and scroll extents.
    void SetDeviceInfo(const ScreenLayout& layout);
    // Copies of the wall's windows in their order, with the card flags the wall was drawn with
    // (card 1 first); the layer counter counts them and the last one is selected.
    void SetWindows(const std::array<int, kCardCount>& cardPorts, const WindowList& windows);
    // Copies of the wall's pictures in their order.
    void SetOsdWindows(const PictureList& pictures);
    // A copy of the pane's layout, for the pre-edit to be applied.
    ScreenLayout GetScreenInfo() const { return m_wall.m_screenLayout; }

    // The card flags of the windows as they stand now: the shared-port flag of each window's
    // input on its card (cards 1 to 24; windows of another source kind or of no input count for
    // no card).
    std::array<int, kCardCount> CurrentCardPorts() const;
    // The card (1 to 24) of an input window's source; 0 for a group window, source 0 and a card
    // outside the table.
    int CardOf(const CRectangle& window) const;

    // Lays the miniature out for a client area of the given size scrolled by scroll: the scale,
    // the output cells and the figures brought up to it. Nothing, and no placement until the next
    // one succeeds, for a layout without rows, columns or output size: no edit then converts.
    std::optional<WallScale> LayOut(QSize client, QPoint scroll);
    // The placement of the last LayOut; none before the first or after a layout it refused.
    const std::optional<WallScale>& Scale() const { return m_scale; }
    // The conversions of the last placement; none without one.
    std::optional<CanvasFrame> Frame() const;

    WallState& Wall() { return m_wall; }
    const WallState& Wall() const { return m_wall; }
    // Puts a configuration of the caller's in place of the model's (a test gives the model's
    // refusals through it); a null one is not taken.
    void SetConfig(std::unique_ptr<DeviceConfigInfo> config);
    // The main frame whose ribbon and trees the model's configuration switches and reads; a
    // configuration taken later keeps it.
    void SetModelFrame(ModelFrame* frame);
    DeviceConfigInfo& Config() { return *m_pConfig; }
    const DeviceConfigInfo& Config() const { return *m_pConfig; }
    LanguageText& Texts() { return m_lang; }
    const LanguageText& Texts() const { return m_lang; }
    // The model's "Config/Config.ini" below the program folder.
    QString ModelConfigFile() const;

    // The scroll position the last LayOut was given: pane points are client points plus it.
    QPoint m_paintScroll;

    bool m_liveMode = false;
    int m_modelCode = 0;
    std::array<int, kCardCount> m_deviceCardPorts = {};
    int m_currentSource = 1;
    int m_language = 0;
    QString m_appFolder;
    QStringList m_inputTypeNames;
    std::array<std::int32_t, kSourceTableSize> m_sourceWidths;
    std::array<std::int32_t, kSourceTableSize> m_sourceHeights;
    bool m_echoOn = false;
    // Ctrl held: the source commands give every window the source.
    bool m_ctrlDown = false;
    // The source-group prompt; without one it is answered OK with the box clear.
    SourceGroupPromptDialog m_sourceGroupPrompt;
    bool m_menuPartFlag = false;
    bool m_menuFreezeFlag = false;
    int m_presetNumber = 1;

    // Pointer state of the editing: the previous step's point, the OSD index of the picture
    // picked last, whether the last press lay on a picture, and whether a step of the gesture
    // rebuilt a figure.
    QPoint m_lastPoint;
    int m_currentOsd = 0;
    bool m_pointOnPicture = false;
    bool m_changed = false;

private:
    CMURALINEDoc m_document;
    WallState m_wall;
    std::unique_ptr<DeviceConfigInfo> m_pConfig;
    LanguageText m_lang;
    std::optional<WallScale> m_scale;
};
