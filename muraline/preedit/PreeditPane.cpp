/*
 * Keeps the offline wall copy together with the configuration, texts and source sizes its editing
 * needs. The constructor sets up a usable default wall, the Set methods replace its parts with
 * copies, and LayOut computes the scale that Frame depends on. The configuration and the input
 * types must be in place before SetWindows, which derives the card flags from them. The
 * configuration is never null, because both ways of replacing it take only a non-null one.
 */
#include "preedit/PreeditPane.h"

#include "models/DeviceConfigInfos.h"
#include "wall/edit/CanvasFrame.h"
#include "wall/paint/CanvasGeometry.h"

#include <algorithm>

namespace {

constexpr int kDefaultResolutionIndex = 13;
constexpr int kDefaultWidth = 1920;
constexpr int kDefaultHeight = 1080;
constexpr int kDefaultWindowLimit = 6;
constexpr int kFitZoom = 10;

ScreenLayout DefaultLayout()
{
    ScreenLayout layout;
    layout.currentWall = 1;
    layout.previousWall = 1;
    layout.maxWindows = kDefaultWindowLimit;
    layout.zoomX = kFitZoom;
    layout.zoomY = kFitZoom;
    layout.rows = 2;
    layout.columns = 2;
    layout.resolutionIndex = kDefaultResolutionIndex;
    layout.cellWidth = kDefaultWidth;
    layout.cellHeight = kDefaultHeight;
    layout.cellWidthTexts.fill(QString::number(kDefaultWidth));
    layout.cellHeightTexts.fill(QString::number(kDefaultHeight));
    // The totals repeat rows and columns as text, here 3840 and 2160, so a change to the default
    // of 2 x 2 has to be made here as well.
    layout.totalWidthText = QString::number(2 * kDefaultWidth);
    layout.totalHeightText = QString::number(2 * kDefaultHeight);
    return layout;
}

} // namespace

// The wall is built on m_document, which therefore has to stay declared before m_wall in the
// class.
PreeditPane::PreeditPane() : m_wall(m_document), m_pConfig(std::make_unique<DeviceConfigInfo_729>())
{
    m_wall.m_screenLayout = DefaultLayout();
    m_wall.m_gridPenWidth = 1;
    m_wall.m_gridPenColour = 0;
    m_modelCode = m_pConfig->GetModelCode();
    for (int i = 0; i < kInputCount; ++i) {
        m_inputTypeNames.append(QStringLiteral("DVI"));
    }
    // The size tables have no initial values of their own, and SetSourceTables may fill only part
    // of them.
    m_sourceWidths.fill(kDefaultWidth);
    m_sourceHeights.fill(kDefaultHeight);
    SetLanguage(LanguageText::kEnglish);
}

// Defined here because the header only declares DeviceConfigInfo, and unique_ptr needs the
// complete type to delete it.
PreeditPane::~PreeditPane() = default;

bool PreeditPane::SetDeviceModel(int modelCode)
{
    if (m_pConfig->GetModelCode() != modelCode) {
        if (std::unique_ptr<DeviceConfigInfo> config = CreateDeviceConfigInfo(modelCode)) {
            // The frame is handed over before the assignment below destroys the configuration that
            // holds it.
            config->SetFrame(m_pConfig->Frame());
            m_pConfig = std::move(config);
        }
    }
    return m_pConfig != nullptr;
}

void PreeditPane::SetConfig(std::unique_ptr<DeviceConfigInfo> config)
{
    if (config) {
        config->SetFrame(m_pConfig->Frame());
        m_pConfig = std::move(config);
    }
}

void PreeditPane::SetModelFrame(ModelFrame* frame)
{
    m_pConfig->SetFrame(frame);
}

void PreeditPane::SetLanguage(int language, QObject* owner)
{
    m_language = language;
    m_lang.SetLanguage(language, owner);
    m_lang.FillTreeCaptions(language);
    m_lang.FillMenuCaptions(language);
}

void PreeditPane::SetSourceTables(std::span<const std::int32_t> widths,
                                  std::span<const std::int32_t> heights)
{
    // Each copy stops at the shorter side: 300 widths fill the first 300 of 448 entries and leave
    // the other 148. The two spans may differ in length.
    std::copy_n(widths.begin(), std::min(widths.size(), m_sourceWidths.size()),
                m_sourceWidths.begin());
    std::copy_n(heights.begin(), std::min(heights.size(), m_sourceHeights.size()),
                m_sourceHeights.begin());
}

void AdoptLayout(ScreenLayout& own, const ScreenLayout& other)
{
    // Saved before the assignment overwrites it. Any further field that each side is to keep for
    // itself must be restored below as well.
    const ScreenLayout kept = own;
    own = other;
    own.zoomX = kept.zoomX;
    own.zoomY = kept.zoomY;
    own.scrollWidth = kept.scrollWidth;
    own.scrollHeight = kept.scrollHeight;
}

void PreeditPane::SetDeviceInfo(const ScreenLayout& layout)
{
    AdoptLayout(m_wall.m_screenLayout, layout);
}

void PreeditPane::SetWindows(const std::array<int, kCardCount>& cardPorts,
                             const WindowList& windows)
{
    m_deviceCardPorts = cardPorts;
    m_wall.ClearWindows();
    m_wall.m_selectedLayer = 0;
    m_wall.m_layerCounter = 0;
    for (const auto& window : windows) {
        // Overwrites the flag passed in for the card; of several windows on one card, the last in
        // the list decides.
        if (const int card = CardOf(*window); card != 0) {
            // Source numbers count from 1 and this call from 0, so source 5 is asked for as 4.
            m_deviceCardPorts[std::size_t(card - 1)] = m_pConfig->IsSharedPortInput(
                window->GetSource().sourceNumber - 1, m_inputTypeNames);
        }
        // Counter and selection rise together: three windows leave both at 3, and an empty list
        // leaves both at 0.
        ++m_wall.m_layerCounter;
        m_wall.m_selectedLayer = m_wall.m_layerCounter;
        m_wall.m_pWindowList->Append(std::make_unique<CRectangle>(window->GetRecord()));
    }
}

void PreeditPane::SetOsdWindows(const PictureList& pictures)
{
    m_wall.m_pPictureList->Clear();
    for (const auto& picture : pictures) {
        m_wall.m_pPictureList->Append(std::make_unique<CBMPPicture>(*picture));
    }
}

// Results are limited to 0 to 24, so a caller that has ruled out 0 can index a card table with
// card - 1.
int PreeditPane::CardOf(const CRectangle& window) const
{
    const SourceRef source = window.GetSource();
    if (source.kind != 0 || source.sourceNumber < 1) {
        return 0;
    }
    const int card = m_pConfig->InputToCard(source.sourceNumber);
    return card >= 1 && card <= kCardCount ? card : 0;
}

// Starts from zeros and not from m_deviceCardPorts, so a card that no window uses any more reads
// 0.
std::array<int, PreeditPane::kCardCount> PreeditPane::CurrentCardPorts() const
{
    std::array<int, kCardCount> ports = {};
    for (const auto& window : *m_wall.m_pWindowList) {
        if (const int card = CardOf(*window); card != 0) {
            ports[std::size_t(card - 1)] = m_pConfig->IsSharedPortInput(
                window->GetSource().sourceNumber - 1, m_inputTypeNames);
        }
    }
    return ports;
}

std::optional<WallScale> PreeditPane::LayOut(QSize client, QPoint scroll)
{
    m_paintScroll = scroll;
    ScreenLayout& layout = m_wall.m_screenLayout;
    // The result replaces the old scale even when it is empty, so that Press and Frame do not work
    // with a placement of an earlier layout. The cells and figures are then left as they were.
    m_scale = ComputeWallScale(client, {layout.rows, layout.columns, layout.cellWidth,
                                        layout.cellHeight, layout.zoomX, layout.zoomY});
    if (m_scale) {
        LayOutCells(layout, *m_scale);
        RefreshCanvasGeometry(m_wall, *m_scale);
    }
    return m_scale;
}

std::optional<CanvasFrame> PreeditPane::Frame() const
{
    if (!m_scale) {
        return std::nullopt;
    }
    return CanvasFrame::Of(m_wall.m_screenLayout, *m_scale);
}

// Follows the configuration held at the time of the call, so the path has to be asked for again
// after a change of model.
QString PreeditPane::ModelConfigFile() const
{
    return m_pConfig->AppendModelFolder(m_appFolder) + QStringLiteral("/Config/Config.ini");
}
