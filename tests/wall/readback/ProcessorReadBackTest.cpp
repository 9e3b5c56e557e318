#include "wall/readback/ProcessorReadBack.h"

#include "FakeReadBackHost.h"
#include "ProfileIni.h"
#include "StateReplyFixtures.h"
#include "TestDataFolder.h"
#include "link/replies/ReplyDispatcher.h"
#include "wall/sources/FrameTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace StateReplyFixtures;

namespace {

// The dispatcher with the read-back registered on a host of the model, in the processor kind.
struct ReadBackRig
{
    explicit ReadBackRig(ModelCode code, QString settingFile = {})
        : host(std::make_shared<FakeReadBackHost>(code, std::move(settingFile))),
          dispatcher(host->device)
    {
        RegisterProcessorReadBack(dispatcher, host);
    }

    void Dispatch(const QByteArray& frame)
    {
        dispatcher.DispatchReply(
            {reinterpret_cast<const std::uint8_t*>(frame.constData()), std::size_t(frame.size())});
    }

    const CRectangle& Window(int index) const { return *host->wall.m_pWindowList->At(index); }
    int WindowCount() const { return host->wall.m_pWindowList->Count(); }
    const ScreenLayout& Layout() const { return host->wall.m_screenLayout; }

    std::shared_ptr<FakeReadBackHost> host;
    ReplyDispatcher dispatcher;
};

// A source tree of top-level items that keeps their icons.
class IconTree final : public FrameTree
{
public:
    explicit IconTree(int roots) : images(std::size_t(roots), TreeImages{1, 1}) {}
    int RootCount() const override { return int(images.size()); }
    int ChildCount(int) const override { return 0; }
    int SubCount(int, int) const override { return 0; }
    std::optional<TreeItemPath> Selection() const override { return std::nullopt; }
    QString Text(const TreeItemPath&) const override { return {}; }
    void SetText(const TreeItemPath&, const QString&) override {}
    TreeImages Images(const TreeItemPath& item) const override
    {
        return images.at(std::size_t(item.root));
    }
    void SetImages(const TreeItemPath& item, TreeImages set) override
    {
        images.at(std::size_t(item.root)) = set;
    }
    void Remove(const TreeItemPath& item) override
    {
        if (item.Level() == 0 && item.root >= 0 && item.root < RootCount()) {
            images.erase(images.begin() + item.root);
        }
    }
    void Clear() override { images.clear(); }
    void Insert(const TreeItemPath&, const QString&) override {}
    void SetBold(const TreeItemPath&, bool) override {}
    void Expand(const TreeItemPath&) override {}
    void Select(const TreeItemPath&) override {}
    void SetData(const TreeItemPath&, int) override {}

    std::vector<TreeImages> images;
};

QString Setting(const QString& file, int input, const char* key)
{
    return ProfileIni::GetString(file, QStringLiteral("Source_Tree_Info %1").arg(input),
                                 QLatin1String(key));
}

} // namespace

// The 729 reply rebuilds the layout from its grid, both windows with their crops, parts and
// effects in reply order, the tail's settings and the input colours in Setting.ini; the window
// names of mode 0 become those of the device's mode 3.
TEST(ProcessorReadBack, The729ReplyRebuildsTheLayoutTheWindowsAndTheSettings)
{
    TestDataFolder folder;
    const QString settings = folder.Path(QStringLiteral("Setting.ini"));
    ReadBackRig rig(20, settings);
    FakeReadBackHost& host = *rig.host;
    host.names[{3, 5}] = QStringLiteral("Stage");
    host.names[{0, 1}] = QStringLiteral("stale");
    IconTree tree(9);
    host.tree = &tree;
    rig.Dispatch(Reply729());

    EXPECT_EQ(host.modelRefreshes, 1);
    EXPECT_EQ(host.ribbonSwitches, 1);
    ASSERT_GE(host.types.Names().size(), 8);
    EXPECT_EQ(host.types.Names()[6], QLatin1String("HDMI"));
    EXPECT_EQ(host.types.Names()[7], QLatin1String("HDMI4K"));
    // Items from the seventh on show their input's type; the ninth has no type and keeps its icon.
    EXPECT_EQ(tree.images[5], (TreeImages{1, 1}));
    EXPECT_EQ(tree.images[6], (TreeImages{4, 4}));
    EXPECT_EQ(tree.images[7], (TreeImages{9, 9}));
    EXPECT_EQ(tree.images[8], (TreeImages{1, 1}));

    const ScreenLayout& layout = rig.Layout();
    EXPECT_EQ(layout.rows, 1);
    EXPECT_EQ(layout.columns, 2);
    EXPECT_EQ(layout.modeId, 5);
    EXPECT_EQ(layout.cellWidth, 1920);
    EXPECT_EQ(layout.cellHeight, 1080);
    EXPECT_EQ(layout.resolutionIndex, host.model->ResolutionToIndex(1920, 1080));
    EXPECT_EQ(layout.cellWidthTexts[0], QLatin1String("1920"));
    EXPECT_EQ(layout.cellWidthTexts[1], QLatin1String("1280"));
    EXPECT_EQ(layout.cellHeightTexts[1], QLatin1String("1080"));
    // Slots past the grid keep the output size.
    EXPECT_EQ(layout.cellWidthTexts[2], QLatin1String("1920"));
    EXPECT_EQ(layout.totalWidthText, QLatin1String("3200"));
    EXPECT_EQ(layout.totalHeightText, QLatin1String("1080"));
    EXPECT_EQ(host.wall.GetScreenGroup(1).totalWidthText, QLatin1String("3200"));
    EXPECT_EQ(host.userModes.CurrentUserMode(), 3);

    ASSERT_EQ(rig.WindowCount(), 2);
    const WindowRecord& first = rig.Window(0).GetRecord();
    EXPECT_EQ(first.windowNumber, 5);
    EXPECT_EQ(first.layerIndex, 1);
    EXPECT_EQ(first.wallNumber, 1);
    EXPECT_EQ(first.source, (SourceRef{0, 3, 3, 0, 0}));
    EXPECT_EQ(first.auxValue, 2);
    EXPECT_EQ(first.wallRect, (IntRect{100, 50, 2660, 818}));
    // No canvas area yet: the next paint places it at the new layout's scale.
    EXPECT_EQ(first.canvasArea, CanvasArea{});
    const WindowAttributes& a = first.attributes;
    EXPECT_EQ(a.config3D, 2);
    EXPECT_EQ(a.crop, (IntRect{256, 128, 768, 384}));
    EXPECT_EQ(a.inputCrops[0], (IntRect{0, 0, 2560, 768}));
    EXPECT_EQ(a.inputCropDefined[0], 0); // the whole window
    EXPECT_EQ(a.inputCropDefined[2], 1);
    EXPECT_EQ(a.inputPart[2], 1);
    // Parts 9 to 12 repeat parts 3 to 6.
    EXPECT_EQ(a.inputCrops[8], a.inputCrops[2]);
    EXPECT_EQ(a.inputPart[8], 1);
    EXPECT_EQ(a.part, 1); // the flag of its own input's part
    EXPECT_EQ(a.freeze, 1);
    EXPECT_EQ(a.name, QLatin1String("Stage"));
    EXPECT_EQ(a.transparency, 5);
    EXPECT_EQ(a.transparencyOff, 0);
    EXPECT_EQ(a.edgeFeather, 3);
    EXPECT_EQ(a.edgeFeatherOff, 1);
    EXPECT_EQ(a.minMatting, 4);
    EXPECT_EQ(a.maxMatting, 6);
    EXPECT_EQ(a.mattingOff, 0);
    const WindowRecord& second = rig.Window(1).GetRecord();
    EXPECT_EQ(second.windowNumber, 1);
    EXPECT_EQ(second.layerIndex, 2);
    EXPECT_EQ(second.wallRect, (IntRect{1920, 0, 3200, 1080}));
    EXPECT_EQ(second.attributes.crop, (IntRect{16, 32, 784, 544}));
    EXPECT_EQ(second.attributes.edgeFeatherOff, 0);
    EXPECT_EQ(second.attributes.mattingOff, 1);
    EXPECT_EQ(host.names.at({0, 5}), QLatin1String("Stage"));
    EXPECT_EQ(host.names.at({0, 1}), QString());

    const InputSignals& inputs = host.inputs;
    EXPECT_EQ(host.effects.Effect(), 4);
    EXPECT_EQ(host.effects.LastShapedEffect(), 4);
    EXPECT_EQ(host.effects.Time(), 16);
    EXPECT_EQ(host.userModes.ModeSwitchEffect(), 1);
    EXPECT_EQ(host.userModes.ModeSwitchTime(), 32);
    EXPECT_EQ(host.colours.Colour(0)[0], 0x10);
    EXPECT_EQ(host.colours.Colour(0)[5], 0x60);
    EXPECT_EQ(inputs.HotBackupAt(0), 1);
    EXPECT_EQ(inputs.HotBackupAt(5), 6);
    EXPECT_EQ(host.monitor.Mode(), 2);
    EXPECT_EQ(host.tools.frameRate, 50);
    EXPECT_EQ(host.tools.scheduleRunning, true);
    EXPECT_EQ(host.tools.blackScreen, 1);
    EXPECT_EQ(inputs.SizeAt(4).width, 4096);
    EXPECT_EQ(inputs.SizeAt(7).height, 900);
    // Inputs 9 to 12 take the sizes of inputs 3 to 6.
    EXPECT_EQ(inputs.SizeAt(8).width, 1024);
    EXPECT_EQ(inputs.SizeAt(11).height, 576);

    ProfileIni::ClearCache();
    EXPECT_EQ(Setting(settings, 1, "Colorspace"), QLatin1String("1"));
    EXPECT_EQ(Setting(settings, 2, "Colorspace"), QLatin1String("2"));
    EXPECT_EQ(Setting(settings, 1, "Brightness_0"), QLatin1String("1"));
    EXPECT_EQ(Setting(settings, 1, "RBrightness_0"), QLatin1String("128"));
    EXPECT_EQ(Setting(settings, 2, "Brightness_0"), QLatin1String("0"));
    EXPECT_EQ(Setting(settings, 2, "BBrightness_0"), QLatin1String("48"));
    EXPECT_EQ(Setting(settings, 4, "GBrightness_0"), QLatin1String("254"));
    EXPECT_EQ(Setting(settings, 8, "Contrast_0"), QLatin1String("1"));
    EXPECT_EQ(Setting(settings, 8, "RContrast_0"), QLatin1String("128"));
}

// Without windows the tail follows the row heights at once; the wall is empty and no name is
// written.
TEST(ProcessorReadBack, A729ReplyWithoutWindowsReadsItsTailAfterTheGrid)
{
    QByteArray reply = Reply729();
    reply.remove(22, 2 * 81);
    reply[14] = 0;
    ReadBackRig rig(20);
    rig.Dispatch(reply);
    EXPECT_EQ(rig.host->modelRefreshes, 1);
    EXPECT_EQ(rig.WindowCount(), 0);
    EXPECT_TRUE(rig.host->names.empty());
    EXPECT_EQ(rig.Layout().cellWidth, 1920);
    EXPECT_EQ(rig.host->effects.Effect(), 4);
    EXPECT_EQ(rig.host->inputs.SizeAt(7).width, 1440);
}

// A grid of more outputs than the layout's 256 cells is refused even when the frame holds all
// its column widths and row heights.
TEST(ProcessorReadBack, AGridOfMoreCellsThanTheLayoutHoldsIsDropped)
{
    QByteArray reply = Reply729();
    reply.remove(22, 2 * 81);
    reply[14] = 0;
    // 17 columns and 16 rows: 33 sizes where there were 3.
    reply[6] = 16;
    reply[7] = 17;
    reply.insert(22, QByteArray(60, char(0x01)));
    ReadBackRig rig(20);
    WindowRecord kept;
    kept.windowNumber = 77;
    rig.host->wall.m_pWindowList->Append(std::make_unique<CRectangle>(kept));
    rig.Dispatch(reply);
    EXPECT_EQ(rig.host->modelRefreshes, 0);
    ASSERT_EQ(rig.WindowCount(), 1);
    EXPECT_EQ(rig.Window(0).GetWindowNumber(), 77);
}

// The same 2 x 2 grid sets class 3 on a model of the four-cell group and leaves the class of the
// 715E as it was.
TEST(ProcessorReadBack, TheLayoutClassOfAGridDependsOnTheModel)
{
    QByteArray reply = Reply729();
    reply[6] = 2;
    reply[7] = 2;
    // Two row heights and two column widths take the places of 1920, 1280 and 1080, and the
    // frame grows by one byte pair: the entries move on by 2.
    reply.insert(20, QByteArray::fromHex("0438"));
    ReadBackRig on729(20);
    on729.Dispatch(reply);
    EXPECT_EQ(on729.Layout().modeId, 3);
    EXPECT_EQ(on729.WindowCount(), 2);

    ReadBackRig on715(24);
    const int before = [] {
        ReadBackRig probe(24);
        probe.host->RefreshModelUi();
        return probe.Layout().modeId;
    }();
    on715.Dispatch(reply);
    EXPECT_EQ(on715.WindowCount(), 2);
    EXPECT_EQ(on715.Layout().modeId, before);
}

TEST(ProcessorReadBack, The7Y7ReplyReadsItsOwnTypesAndSixParts)
{
    ReadBackRig rig(33);
    rig.Dispatch(Reply7Y7());
    ASSERT_GE(rig.host->types.Names().size(), 6);
    EXPECT_EQ(rig.host->types.Names()[4], QLatin1String("HDMI"));
    EXPECT_EQ(rig.host->types.Names()[5], QLatin1String("HDMI4K"));
    EXPECT_EQ(rig.Layout().modeId, 4);
    EXPECT_EQ(rig.host->userModes.CurrentUserMode(), 2);
    ASSERT_EQ(rig.WindowCount(), 1);
    const WindowAttributes a = rig.Window(0).GetAttributes();
    EXPECT_EQ(rig.Window(0).GetSource().sourceNumber, 2);
    EXPECT_EQ(a.crop, (IntRect{16, 32, 528, 288}));
    EXPECT_EQ(a.inputCrops[7], a.inputCrops[1]);
    EXPECT_EQ(a.inputPart[7], 1);
    // Its entries carry no effects: the defaults of a new window stay.
    EXPECT_EQ(a.transparency, 0);
    EXPECT_EQ(a.edgeFeather, 1);
    EXPECT_EQ(a.edgeFeatherOff, 1);
    EXPECT_EQ(rig.host->effects.Effect(), 6);
    EXPECT_EQ(rig.host->inputs.SizeAt(5).width, 720);
    EXPECT_EQ(rig.host->inputs.SizeAt(8).width, 1024); // input 9 is input 3's second port
}

// Input-type entry 5 (from 0) of HDMI4K takes the tree's sixth item away, the ones after it
// moving up; any other type keeps every item.
TEST(ProcessorReadBack, The7Y7ReplyDropsTheSixthSourceItemOnlyForAnHdmi4kEntryFive)
{
    struct Case
    {
        const char* label;
        char entry5Code;
        std::vector<int> imagesLeft;
    };
    const int hdmi = 4; // item 5 takes the signal type of its HDMI input
    const std::vector<Case> cases = {
        {"HDMI4K", 0x09, {10, 11, 12, 13, hdmi, 16, 17}},
        {"VGA", 0x03, {10, 11, 12, 13, hdmi, 15, 16, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ReadBackRig rig(33);
        IconTree tree(8);
        for (std::size_t i = 0; i < tree.images.size(); ++i) {
            tree.images[i] = {int(10 + i), int(10 + i)};
        }
        rig.host->tree = &tree;
        QByteArray reply = Reply7Y7();
        reply[16] = c.entry5Code;
        rig.Dispatch(reply);
        std::vector<int> left;
        for (const TreeImages& images : tree.images) {
            left.push_back(images.image);
        }
        EXPECT_EQ(left, c.imagesLeft);
    }
}

// The 3100 and 3150 take class 3 and eight windows whatever the grid; the 3150 reads no hot
// backup and sizes all 24 inputs.
TEST(ProcessorReadBack, The3100And3150RepliesTakeTheirFixedClassAndAllTheirInputs)
{
    ReadBackRig rig3100(23);
    rig3100.Dispatch(Reply3100());
    EXPECT_EQ(rig3100.Layout().modeId, 3);
    EXPECT_EQ(rig3100.Layout().maxWindows, 8);
    EXPECT_EQ(rig3100.host->userModes.CurrentUserMode(), 2);
    ASSERT_EQ(rig3100.WindowCount(), 1);
    const WindowAttributes a = rig3100.Window(0).GetAttributes();
    EXPECT_EQ(a.config3D, 1);
    EXPECT_EQ(a.crop, (IntRect{0, 0, 1920, 1080}));
    EXPECT_EQ(a.inputCropDefined[0], 0);
    EXPECT_EQ(a.inputCropDefined[1], 1);
    EXPECT_EQ(a.transparency, 10);
    EXPECT_EQ(rig3100.host->inputs.HotBackupAt(3), 1);
    EXPECT_EQ(rig3100.host->inputs.SizeAt(11).width, 3072);
    EXPECT_EQ(rig3100.host->inputs.SizeAt(11).height, 1536);

    ReadBackRig rig3150(27);
    for (std::size_t input = 0; input < InputSignals::kHotBackupInputs; ++input) {
        rig3150.host->inputs.SetHotBackupAt(input, 9);
    }
    rig3150.Dispatch(Reply3150());
    EXPECT_EQ(rig3150.host->userModes.CurrentUserMode(), 5);
    ASSERT_EQ(rig3150.WindowCount(), 1);
    EXPECT_EQ(rig3150.Window(0).GetSource().sourceNumber, 24);
    EXPECT_EQ(rig3150.Window(0).GetCropRect(), (IntRect{1, 2, 4, 6}));
    EXPECT_EQ(rig3150.Window(0).GetWallRect(), (IntRect{10, 11, 22, 24}));
    for (int input = 0; input < 6; ++input) {
        EXPECT_EQ(rig3150.host->inputs.HotBackupAt(std::size_t(input)), 0) << input;
    }
    EXPECT_EQ(rig3150.host->inputs.SizeAt(23).width, 1920);
}

TEST(ProcessorReadBack, The727ReplyReadsItsCellsHotBackupTypesAndPictures)
{
    ReadBackRig rig(9);
    rig.Dispatch(Reply727());
    const ScreenLayout& layout = rig.Layout();
    EXPECT_EQ(layout.rows, 2);
    EXPECT_EQ(layout.columns, 2);
    EXPECT_EQ(layout.modeId, 3);
    EXPECT_EQ(layout.maxWindows, 6);
    EXPECT_EQ(layout.totalWidthText, QLatin1String("3200"));
    EXPECT_EQ(layout.totalHeightText, QLatin1String("1800"));
    EXPECT_EQ(layout.cellHeightTexts[3], QLatin1String("720"));
    EXPECT_EQ(rig.host->userModes.CurrentUserMode(), 4);
    EXPECT_EQ(rig.host->tools.scheduleRunning, true);

    ASSERT_EQ(rig.WindowCount(), 1);
    const CRectangle& window = rig.Window(0);
    EXPECT_EQ(window.GetSource().sourceNumber, 10); // source 53: the second port of input 3
    EXPECT_EQ(window.GetWindowNumber(), 2);
    EXPECT_EQ(window.GetAttributes().config3D, 2);
    EXPECT_EQ(window.GetCropRect(), (IntRect{8, 4, 264, 132}));
    EXPECT_TRUE(window.IsFrozen());
    EXPECT_TRUE(window.IsPart());
    // Input 10 shares the part flag of port 4.
    EXPECT_EQ(window.GetAttributes().inputPart[3], 1);

    const InputSignals& inputs = rig.host->inputs;
    EXPECT_EQ(rig.host->effects.Effect(), 5);
    EXPECT_EQ(rig.host->effects.Time(), 32);
    EXPECT_EQ(rig.host->colours.Colour(0)[0], 1);
    const std::array<int, 6> backup = {1, 1, 0, 4, 0, 0};
    for (std::size_t input = 0; input < backup.size(); ++input) {
        EXPECT_EQ(inputs.HotBackupAt(input), backup[input]) << input;
    }
    ASSERT_GE(rig.host->types.Names().size(), 6);
    EXPECT_EQ(rig.host->types.Names()[1], QLatin1String("HDMI4K"));
    EXPECT_EQ(rig.host->types.Names()[5], QLatin1String("SDI"));
    EXPECT_EQ(inputs.SizeAt(6).width, 1920);
    EXPECT_EQ(inputs.SizeAt(11).height, 576);

    ASSERT_EQ(rig.host->wall.m_pPictureList->Count(), 1);
    const CBMPPicture& picture = *rig.host->wall.m_pPictureList->At(0);
    EXPECT_EQ(picture.GetFlag(), 1);
    EXPECT_EQ(picture.GetSize(), QSize(64, 32));
    EXPECT_EQ(picture.GetStart(), QPoint(16, 8));
    EXPECT_EQ(picture.GetFileName(), QLatin1String("osd1_0_64x32.bmp"));
    EXPECT_EQ(rig.host->tools.osdShown, true);
}

TEST(ProcessorReadBack, The713ReplyTakesThePresetItsLayoutChoiceNames)
{
    ReadBackRig rig(4);
    ScreenLayout preset;
    rig.host->model->GetLayoutPreset3(preset);
    rig.Dispatch(Reply713());
    const ScreenLayout& layout = rig.Layout();
    EXPECT_EQ(layout.rows, preset.rows);
    EXPECT_EQ(layout.modeId, preset.modeId);
    EXPECT_EQ(layout.cellWidth, 1920);
    EXPECT_EQ(layout.cellWidthTexts[2], QLatin1String("1920")); // 12 bits of F780
    EXPECT_EQ(layout.cellWidthTexts[3], QLatin1String("256"));
    EXPECT_EQ(layout.totalWidthText, QLatin1String("1920"));
    EXPECT_EQ(layout.totalHeightText, QLatin1String("2160"));
    EXPECT_EQ(rig.host->userModes.CurrentUserMode(), 3);
    EXPECT_EQ(rig.host->tools.scheduleRunning, true);
    ASSERT_GE(rig.host->types.Names().size(), 9);
    EXPECT_EQ(rig.host->types.Names()[8], QLatin1String("HDMI"));

    ASSERT_EQ(rig.WindowCount(), 1);
    const WindowAttributes a = rig.Window(0).GetAttributes();
    EXPECT_EQ(rig.Window(0).GetSource().sourceNumber, rig.host->model->SourceCodeToInput(1) + 1);
    EXPECT_EQ(a.config3D, 1);
    EXPECT_EQ(a.part, 1);
    EXPECT_EQ(a.inputCrops[8], (IntRect{1, 1, 17, 17}));
    EXPECT_EQ(a.inputCrops[9], a.inputCrops[8]);
    // The crop-defined flags are the reply's own.
    EXPECT_EQ(a.inputCropDefined[8], 1);
    EXPECT_EQ(a.inputCropDefined[9], 1);
    EXPECT_EQ(a.inputCropDefined[0], 0);

    const InputSignals& inputs = rig.host->inputs;
    EXPECT_EQ(rig.host->effects.Effect(), 2);
    EXPECT_EQ(rig.host->effects.LastShapedEffect(),
              3); // a plain effect leaves the shaped one alone
    EXPECT_EQ(rig.host->colours.Colour(0)[5], 0x0F);
    EXPECT_EQ(inputs.HotBackupAt(0), 2);
    EXPECT_EQ(inputs.HotBackupAt(1), 1);
    EXPECT_EQ(inputs.HotBackupAt(2), 1);
    EXPECT_EQ(inputs.SizeAt(7).width, 1280);
    EXPECT_EQ(inputs.SizeAt(9).width, 1024);
    EXPECT_EQ(rig.host->wall.m_pPictureList->Count(), 0);
}

// A layout choice past the three presets keeps the layout and its totals but takes the output
// size.
TEST(ProcessorReadBack, A713LayoutChoiceOutsideThePresetsKeepsTheLayout)
{
    ReadBackRig rig(4);
    QByteArray reply = Reply713();
    reply[5] = 3;
    rig.host->RefreshModelUi();
    const ScreenLayout before = rig.Layout();
    rig.Dispatch(reply);
    EXPECT_EQ(rig.Layout().modeId, before.modeId);
    EXPECT_EQ(rig.Layout().totalWidthText, before.totalWidthText);
    EXPECT_EQ(rig.Layout().cellWidth, 1920);
    EXPECT_EQ(rig.WindowCount(), 1);
}

// Each window's colour goes to the output channel of its number; a number without an output
// channel (there are two) changes none.
TEST(ProcessorReadBack, The705ReplyWritesOnlyTheOutputChannelsThatExist)
{
    ReadBackRig rig(12);
    rig.Dispatch(Reply705());
    ASSERT_EQ(rig.WindowCount(), 2);
    EXPECT_EQ(rig.host->colours.Colour(1)[0], 0x21);
    EXPECT_EQ(rig.host->colours.Colour(1)[5], 0x26);
    EXPECT_EQ(rig.host->colours.Colour(0), kDefaultOutputColour);
    EXPECT_EQ(rig.Layout().totalWidthText, QLatin1String("3200"));
    EXPECT_EQ(rig.Layout().totalHeightText, QLatin1String("1080"));
    EXPECT_EQ(rig.host->effects.Effect(), 3);
    EXPECT_EQ(rig.host->effects.LastShapedEffect(), 3);
    EXPECT_EQ(rig.host->effects.Time(), 0x11);
    EXPECT_EQ(rig.host->audio.AudioSettings()[0], 1);
    EXPECT_EQ(rig.host->audio.AudioSettings()[7], 8);
    EXPECT_EQ(rig.host->tools.blackScreen, 1);
}

TEST(ProcessorReadBack, The707ReplyWritesTheBrightnessAndAudioOfItsChannel)
{
    ReadBackRig rig(28);
    rig.Dispatch(Reply707());
    ASSERT_EQ(rig.WindowCount(), 1);
    EXPECT_TRUE(rig.Window(0).IsFrozen());
    EXPECT_EQ(rig.Window(0).GetAttributes().config3D, 0);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(rig.host->colours.Colour(0)[i], int(0x41 + i)) << i;
        EXPECT_EQ(rig.host->audio.AudioSettings()[i], int(0x51 + i)) << i;
    }
    EXPECT_EQ(rig.host->colours.Colour(1), kDefaultOutputColour);
    EXPECT_TRUE(rig.host->audio.MultiMachineSync());
    EXPECT_EQ(rig.host->effects.Effect(), 1);
    EXPECT_EQ(rig.host->effects.Time(), 5);
    EXPECT_EQ(rig.host->tools.scheduleRunning, true);
}

TEST(ProcessorReadBack, The402ReplyTakesTheDefaultLayoutAndTheProgramOfItsWindow)
{
    ReadBackRig rig(1);
    rig.Dispatch(Reply402());
    EXPECT_EQ(rig.Layout().cellWidthTexts[0], QLatin1String("1920"));
    EXPECT_EQ(rig.Layout().totalHeightText, QLatin1String("1080"));
    EXPECT_EQ(rig.host->userModes.CurrentUserMode(), 2);
    ASSERT_EQ(rig.WindowCount(), 1);
    const WindowAttributes a = rig.Window(0).GetAttributes();
    EXPECT_EQ(a.config3D, 2);
    // The reply marks the whole window as a defined crop: its flag counts, not the comparison.
    EXPECT_EQ(a.inputCropDefined[0], 1);
    EXPECT_EQ(rig.host->tools.programId, 3);
    EXPECT_EQ(rig.host->tools.playType, 1);
    const int input = rig.host->model->SourceCodeToInput(0x31) + 1;
    EXPECT_EQ(rig.Window(0).GetSource().sourceNumber, input);
    EXPECT_EQ(rig.host->inputs.SizeAt(std::size_t(input - 1)).width, 1280);
    EXPECT_EQ(rig.host->effects.Effect(), 3);
    EXPECT_EQ(rig.host->inputs.HotBackupAt(5), 6);
}

// The 301 refreshes neither the model UI nor the ribbon; its one window comes from fixed places.
TEST(ProcessorReadBack, The301ReplyBuildsItsOneWindowWithoutTheModelRefresh)
{
    ReadBackRig rig(10);
    rig.Dispatch(Reply301());
    EXPECT_EQ(rig.host->modelRefreshes, 0);
    EXPECT_EQ(rig.host->ribbonSwitches, 0);
    EXPECT_EQ(rig.Layout().rows, 1);
    EXPECT_EQ(rig.Layout().resolutionIndex, 3);
    EXPECT_EQ(rig.Layout().cellWidthTexts[0], QLatin1String("1024"));
    EXPECT_EQ(rig.Layout().cellWidthTexts[1], QLatin1String("0"));
    EXPECT_EQ(rig.host->userModes.CurrentUserMode(), 2);
    const auto& saved = rig.host->userModes.SavedTable(UserModeTable::Other);
    // Modes 1 to 3 in their slots.
    EXPECT_EQ(saved[0], 1);
    EXPECT_EQ(saved[1], 0);
    EXPECT_EQ(saved[2], 1);
    ASSERT_EQ(rig.WindowCount(), 1);
    EXPECT_EQ(rig.Window(0).GetWindowNumber(), 1);
    EXPECT_EQ(rig.Window(0).GetSource().sourceNumber, 2);
    EXPECT_EQ(rig.Window(0).GetCropRect(), (IntRect{4, 4, 68, 36}));
    EXPECT_EQ(rig.Window(0).GetAttributes().inputCropDefined[1], 1);
    EXPECT_EQ(rig.host->effects.Effect(), 0x41);
    EXPECT_EQ(rig.host->colours.Colour(0)[0], 9);
}

// A reply whose counts need more bytes than it holds, or whose grid is larger than the layout,
// changes nothing; one with bytes after what its counts name is read.
TEST(ProcessorReadBack, RepliesShortOfTheirCountsAreDroppedWhole)
{
    struct Case
    {
        const char* name;
        ModelCode model;
        std::function<QByteArray()> reply;
        int countAt; // the byte of the window count (its low byte)
        bool grid;
    };
    const Case cases[] = {
        {"729", 20, Reply729, 14, true},   {"7Y7", 33, Reply7Y7, 14, true},
        {"3100", 23, Reply3100, 14, true}, {"3150", 27, Reply3150, 14, true},
        {"727", 9, Reply727, 1, false},    {"713", 4, Reply713, 1, false},
        {"705", 12, Reply705, 1, false},   {"707", 28, Reply707, 1, false},
        {"402", 1, Reply402, 1, false},    {"301", 10, Reply301, -1, false},
    };
    for (const Case& c : cases) {
        const QByteArray whole = c.reply();
        std::vector<std::pair<const char*, QByteArray>> variants;
        // Cut inside the last counted field (the sum and CR LF are not counted).
        variants.push_back({"truncated", whole.left(whole.size() - 4)});
        variants.push_back({"header only", whole.left(8)});
        if (c.countAt > 0) {
            QByteArray more = whole;
            more[c.countAt] = char(std::uint8_t(more[c.countAt]) + 1);
            variants.push_back({"one window more", more});
            QByteArray most = whole;
            most[c.countAt] = char(0xFF);
            if (c.grid) {
                most[13] = char(0xFF);
            }
            variants.push_back({"the most windows", most});
        }
        if (c.grid) {
            QByteArray wide = whole;
            wide[6] = 16;
            wide[7] = 17;
            variants.push_back({"more cells than the layout", wide});
        }
        for (const auto& [variant, bytes] : variants) {
            ReadBackRig rig(c.model);
            WindowRecord kept;
            kept.windowNumber = 77;
            rig.host->wall.m_pWindowList->Append(std::make_unique<CRectangle>(kept));
            rig.Dispatch(bytes);
            EXPECT_EQ(rig.host->modelRefreshes, 0) << c.name << " " << variant;
            ASSERT_EQ(rig.WindowCount(), 1) << c.name << " " << variant;
            EXPECT_EQ(rig.Window(0).GetWindowNumber(), 77) << c.name << " " << variant;
        }
        ReadBackRig longer(c.model);
        longer.Dispatch(whole + QByteArray(40, char(0x5A)));
        EXPECT_NE(longer.WindowCount(), 0) << c.name;
    }
}
