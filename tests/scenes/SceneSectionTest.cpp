/*
 * Pins down the text form of a saved scene and of a preset, and how that text is read back. Most
 * scene tests take the fixture's wall through Captured, write it with SceneSection::Write and
 * compare either the raw bytes or the scene that Read returns; others put handmade text into the
 * folder first, to reach defaults, damaged counts and extreme numbers. ProfileIni keeps a cache
 * between calls, so tests that must prove what is on disk clear it between writing and reading.
 * The preset test at the end does the same with WritePreset and ReadPreset and their smaller key
 * set.
 */
#include "scenes/SceneSection.h"

#include "ProfileIni.h"
#include "SceneFixture.h"
#include "TestDataFolder.h"
#include "scenes/SceneWall.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

namespace {

// Used as the section's name and, behind a fixed prefix, as the value of its configFlag tag. It
// also comes back as the type name of an input that has none stored.
const QString kSection = QStringLiteral("PROCESSOR_TYPE_729");

// The fixture's wall saved as a scene: the expected text, key by key, written down here.
constexpr char kGolden[] = R"ini([PROCESSOR_TYPE_729]
configFlag=QuenzaPROCESSOR_TYPE_729
Mode=3
nSourceNum=2
row_1=1
column_1=2
Format_1=13
Format_HSize1=1920
Format_VSize1=1080
row_2=1
column_2=1
Format_2=7
pannel1_hsize=1920
pannel1_vsize=1080
pannel2_hsize=1920
pannel2_vsize=1080
pannel3_hsize=
pannel3_vsize=
pannel4_hsize=
pannel4_vsize=
Param_Hsize=3840
Param_Vsize=1080
rectnum=2
pannel_1=1
sourceId_1=3
flag_1=1
freeze_1=1
part_1=0
Crop_hpos_1=-8
Crop_vpos_1=0
Crop_hsize_1=100
Crop_vsize_1=50
Crop_hpos1_1=1
Crop_vpos1_1=2
Crop_hsize1_1=10
Crop_vsize1_1=22
part1_1=0
defineCrop1_1=1
Crop_hpos2_1=0
Crop_vpos2_1=0
Crop_hsize2_1=0
Crop_vsize2_1=0
part2_1=1
defineCrop2_1=0
Combination1=0
Transparency1=5
BTransparency1=0
EdgeFeather1=1
BEdgeFeather1=1
MinMatting1=0
MaxMatting1=0
BMatting1=1
ExtSourceID1=5
ShapeType1=3
BShapeType1=1
3DConfig1=2
hpos_1=0
vpos_1=0
hsize_1=960
vsize_1=540
pannel_2=1
sourceId_2=2
flag_2=2
freeze_2=0
part_2=1
Crop_hpos_2=0
Crop_vpos_2=0
Crop_hsize_2=0
Crop_vsize_2=0
Crop_hpos1_2=0
Crop_vpos1_2=0
Crop_hsize1_2=0
Crop_vsize1_2=0
part1_2=0
defineCrop1_2=0
Crop_hpos2_2=0
Crop_vpos2_2=0
Crop_hsize2_2=0
Crop_vsize2_2=0
part2_2=0
defineCrop2_2=0
Combination2=7
Transparency2=0
BTransparency2=1
EdgeFeather2=4
BEdgeFeather2=0
MinMatting2=16
MaxMatting2=4200
BMatting2=0
ExtSourceID2=5
ShapeType2=3
BShapeType2=1
3DConfig2=0
hpos_2=1000
vpos_2=100
hsize_2=4000
vsize_2=2060
sourceKind_2=1
sourceGroup_2=4
Allotype=1
AllotypeTemplate=3
AllotypeInput=5
effect=4
time=12
black=1
Modeeffect=2
Modetime=48
Monitormode=6
Framerate=50
bright_R_1=128
bright_G_1=127
bright_B_1=126
contrast_R_1=125
contrast_G_1=124
contrast_B_1=123
bright_R_2=1
bright_G_2=2
bright_B_2=3
contrast_R_2=4
contrast_G_2=5
contrast_B_2=6
source1_Backup=0
source1_Type=DVI
source1_HFormat=1920
source1_VFormat=1080
source2_Backup=1
source2_Type=HDMI
source2_HFormat=0
source2_VFormat=0
OSDnum=1
OSDPannel_1=1
OSDFlag_1=1
OSDSourceID_1=2
OSDStart_H_1=100
OSDStart_V_1=200
OSDSize_H_1=320
OSDSize_V_1=40
OSDTran_1=1
OSDSroll_1=4
OSDSpeed_1=1
OSDFileName_1=/pics/bmp_1.bmp
)ini";

// The test framework builds a new object for each test, so every test starts with its own folder
// and an unchanged fixture.
class SceneSectionTest : public testing::Test
{
protected:
    // The captured scene as a reader gives it back: the empty cell texts of the cells the layout
    // lacks are stored empty and read as the number 0.
    SceneData AsRead() const
    {
        SceneData scene = Captured();
        // The fixture's 1 x 2 layout fills cells 0 and 1, so the difference between written and
        // read text begins at cell 2.
        for (std::size_t cell = 2; cell < SceneData::kCellTextCount; ++cell) {
            scene.cellWidthTexts[cell] = QStringLiteral("0");
            scene.cellHeightTexts[cell] = QStringLiteral("0");
        }
        return scene;
    }
    // Starts from a copy of the settings and lets Capture add layout, windows and pictures. Hidden
    // windows are already dropped here: the fixture's three windows become two. The caller gets
    // its own copy and may change it.
    SceneData Captured() const
    {
        SceneData scene = fixture.settings;
        SceneWall::Capture(fixture.wall, scene);
        return scene;
    }
    QString File(const QString& name = QStringLiteral("Config/UseConfig1.ini")) const
    {
        return folder.Path(name);
    }

    TestDataFolder folder;
    SceneFixture fixture;
};

TEST_F(SceneSectionTest, SavesTheWallInTheFixedKeyOrderLeavingHiddenWindowsOut)
{
    ASSERT_TRUE(SceneSection::Write(File(), kSection, QString(), Captured()));
    // Comparing whole bytes also fixes the key order, the line ends and the keys stored empty. The
    // group window is the third on the wall but is saved as number 2, since numbering follows the
    // captured list.
    EXPECT_EQ(folder.Read(QStringLiteral("Config/UseConfig1.ini")), QByteArray(kGolden));
}

TEST_F(SceneSectionTest, ReadsBackEveryValueItSaved)
{
    const SceneData saved = Captured();
    ASSERT_TRUE(SceneSection::Write(File(), kSection, QString(), saved));
    // Makes Read take the values from the file rather than from what the write left in the cache.
    ProfileIni::ClearCache();
    const SceneData read = SceneSection::Read(File(), kSection, QString());
    EXPECT_EQ(read, AsRead());
    ASSERT_EQ(read.windows.size(), 2U);
    // The group source needs three keys: sourceKind_2=1, sourceId_2=2 and sourceGroup_2=4. A plain
    // source such as the first window's has no kind or group key, and its sourceId fills both
    // numbers.
    EXPECT_EQ(read.windows[1].source, (SourceRef{1, 2, 4, 0, 0}));
}

TEST_F(SceneSectionTest, APrefixedSceneKeepsItsKeysApartAndCarriesNoAcceptableTag)
{
    ASSERT_TRUE(SceneSection::Write(File(), kSection, QStringLiteral("S3_"), Captured()));
    EXPECT_EQ(SceneSection::Read(File(), kSection, QStringLiteral("S3_")), AsRead());
    EXPECT_EQ(ProfileIni::GetString(File(), kSection, QStringLiteral("S3_rectnum")), "2");
    // HasValidTag takes no prefix, so a section that holds nothing but prefixed keys does not pass
    // as a scene of its own.
    EXPECT_FALSE(SceneSection::HasValidTag(File(), kSection));
}

TEST_F(SceneSectionTest, ReplacingTheSectionKeepsOtherModelsAndDropsStaleWindows)
{
    ASSERT_TRUE(
        SceneSection::Write(File(), QStringLiteral("PROCESSOR_TYPE_713"), QString(), Captured()));
    ASSERT_TRUE(SceneSection::Write(File(), kSection, QString(), Captured()));
    SceneData smaller = Captured();
    smaller.windows.resize(1);
    // The last argument replaces the whole section. The smaller scene writes no keys for window 2,
    // so merely setting its own keys would leave the old ones behind.
    ASSERT_TRUE(SceneSection::Write(File(), kSection, QString(), smaller, true));
    // The fallback "none" tells a key that is gone from one that is stored empty.
    EXPECT_EQ(ProfileIni::GetString(File(), kSection, QStringLiteral("pannel_2"), "none"), "none");
    EXPECT_EQ(SceneSection::Read(File(), QStringLiteral("PROCESSOR_TYPE_713"), QString()),
              AsRead());
}

TEST_F(SceneSectionTest, TheTagIsComparedWithoutCaseAndOnlyInItsOwnSection)
{
    struct Case
    {
        const char* text;
        bool valid;
    };
    // The tag must name the section it stands in. The fourth case has a tag made for 713 inside
    // the 729 section; the fifth is valid in itself, but the section asked for is not there.
    const Case cases[] = {
        {"[PROCESSOR_TYPE_729]\nconfigFlag=QuenzaPROCESSOR_TYPE_729\n", true},
        {"[processor_type_729]\nCONFIGFLAG=quenzaprocessor_type_729\n", true},
        {"[PROCESSOR_TYPE_729]\nrectnum=0\n", false},
        {"[PROCESSOR_TYPE_729]\nconfigFlag=QuenzaPROCESSOR_TYPE_713\n", false},
        {"[PROCESSOR_TYPE_713]\nconfigFlag=QuenzaPROCESSOR_TYPE_713\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        folder.Write(QStringLiteral("Config/Tag.ini"), c.text);
        EXPECT_EQ(SceneSection::HasValidTag(File(QStringLiteral("Config/Tag.ini")), kSection),
                  c.valid);
    }
    // A file that does not exist counts as having no valid tag, just like the empty one above.
    EXPECT_FALSE(SceneSection::HasValidTag(File(QStringLiteral("Config/None.ini")), kSection));
}

TEST_F(SceneSectionTest, MissingWindowKeysGiveTheStoredFormatsDefaults)
{
    // One window and one input are announced, but sourceId_1 is the single window key given, so
    // all else in the window must come from defaults.
    folder.Write(QStringLiteral("Config/Short.ini"),
                 "[PROCESSOR_TYPE_729]\nconfigFlag=QuenzaPROCESSOR_TYPE_729\nrectnum=1\n"
                 "nSourceNum=1\nsourceId_1=4\n");
    const SceneData read =
        SceneSection::Read(File(QStringLiteral("Config/Short.ini")), kSection, QString());
    ASSERT_EQ(read.windows.size(), 1U);
    // The stored format's defaults, not a fresh window's: the transparency flag 1, the edge
    // feather and matting flags 0.
    WindowAttributes expected;
    expected.transparencyOff = 1;
    expected.edgeFeatherOff = 0;
    expected.mattingOff = 0;
    EXPECT_EQ(read.windows[0].attributes, expected);
    // Without a kind key the source is a plain one, and the stored 4 fills both of its numbers.
    EXPECT_EQ(read.windows[0].source, (SourceRef{0, 4, 4, 0, 0}));
    EXPECT_EQ(read.modeEffect, 1);
    EXPECT_EQ(read.modeTime, 36);
    EXPECT_EQ(read.frameRate, 60);
    EXPECT_EQ(read.allotype.allotype, 1);
    ASSERT_EQ(read.inputs.size(), 1U);
    // An input without a stored type takes the section's name as its type name.
    EXPECT_EQ(read.inputs[0].typeName, kSection);
    EXPECT_EQ(read.rows1, "0");
}

TEST_F(SceneSectionTest, StoredCountsAreClampedBeforeAnythingIsRead)
{
    // Negative counts give empty lists. The huge picture count is cut to kMaxPictures, and that
    // many pictures are made although no picture key is stored.
    folder.Write(QStringLiteral("Config/Huge.ini"),
                 "[PROCESSOR_TYPE_729]\nrectnum=-4\nOSDnum=2147483647\nnSourceNum=-1\n");
    SceneData read =
        SceneSection::Read(File(QStringLiteral("Config/Huge.ini")), kSection, QString());
    EXPECT_TRUE(read.windows.empty());
    EXPECT_EQ(read.pictures.size(), std::size_t(SceneSection::kMaxPictures));
    EXPECT_EQ(read.sourceCount, 0);

    // Of the blocks a damaged count names only those there are read: none of the defaults'.
    folder.Write(QStringLiteral("Config/Huge.ini"),
                 "[PROCESSOR_TYPE_729]\nrectnum=99999\nnSourceNum=99999\n");
    read = SceneSection::Read(File(QStringLiteral("Config/Huge.ini")), kSection, QString());
    EXPECT_TRUE(read.windows.empty());
    // The window count is treated differently from the others: a block must also hold a key that
    // places it. Here sourceId_2 and vsize_3 do so, MaxMatting4 does not, and hpos_2049 adds no
    // window either.
    folder.Write(QStringLiteral("Config/Huge.ini"),
                 "[PROCESSOR_TYPE_729]\nrectnum=99999\nnSourceNum=99999\nsourceId_2=5\n"
                 "vsize_3=7\nMaxMatting4=9\nhpos_2049=1\n");
    read = SceneSection::Read(File(QStringLiteral("Config/Huge.ini")), kSection, QString());
    ASSERT_EQ(read.windows.size(), 2U) << "blocks 2 and 3; a matting key alone places nothing";
    // The windows found are packed together, so block 2 lands at index 0 and block 3 at index 1.
    EXPECT_EQ(read.windows[0].source.sourceNumber, 5);
    EXPECT_EQ(read.windows[1].wallRect.Height(), 7);
    // Inputs need no keys of their own: the count of 99999 is cut to kMaxInputs and the list is
    // filled to that length.
    EXPECT_EQ(read.sourceCount, SceneSection::kMaxInputs);
    EXPECT_EQ(read.inputs.size(), std::size_t(SceneSection::kMaxInputs));
}

// Edges and sizes at the ends of the range of int: the rectangle is held at those ends, and what
// a save writes back reads as the same rectangle.
TEST_F(SceneSectionTest, ExtremeRectanglesAreHeldInRange)
{
    folder.Write(
        QStringLiteral("Config/Edge.ini"),
        "[PROCESSOR_TYPE_729]\nrectnum=2\n"
        "hpos_1=2147483647\nvpos_1=-2147483648\nhsize_1=2147483647\nvsize_1=-1\n"
        "hpos_2=-2147483648\nhsize_2=2147483647\nCrop_hpos_2=-5\nCrop_hsize_2=-2147483648\n");
    const QString file = File(QStringLiteral("Config/Edge.ini"));
    const SceneData read = SceneSection::Read(file, kSection, QString());
    ASSERT_EQ(read.windows.size(), 2U);
    // The right edge would be 2147483647 + 2147483647 and the bottom -2147483648 - 1, so each
    // stops at its end of the range. The lowest int is written as a subtraction because the
    // literal 2147483648 does not fit an int.
    EXPECT_EQ(read.windows[0].wallRect,
              (IntRect{2147483647, -2147483647 - 1, 2147483647, -2147483647 - 1}));
    // Here the sum fits: -2147483648 + 2147483647 = -1. The missing vertical keys count as 0.
    EXPECT_EQ(read.windows[1].wallRect, (IntRect{-2147483647 - 1, 0, -1, 0}));
    // The sum -5 - 2147483648 falls below the range, so the right edge is held at the lowest int.
    EXPECT_EQ(read.windows[1].attributes.crop, (IntRect{-5, 0, -2147483647 - 1, 0}));

    // Sizes are saved as the difference of the held edges, so they may change while the rectangle
    // does not. The first hsize becomes 0, and the crop's becomes -2147483643, which added to -5
    // gives the same edge again.
    ASSERT_TRUE(SceneSection::Write(file, kSection, QString(), read, true));
    const SceneData again = SceneSection::Read(file, kSection, QString());
    EXPECT_EQ(again.windows[0].wallRect, read.windows[0].wallRect);
    EXPECT_EQ(again.windows[1].wallRect, read.windows[1].wallRect);
    EXPECT_EQ(again.windows[1].attributes.crop, read.windows[1].attributes.crop);
}

// A scene file of the older program: UTF-16LE with its mark and CRLF line ends, a name outside
// Latin-1. It is read, and a save into it keeps the encoding and the line ends.
TEST_F(SceneSectionTest, AnOlderUtf16FileIsReadAndWrittenBackInKind)
{
    const QString text = QStringLiteral(
        "[PROCESSOR_TYPE_729]\r\nconfigFlag=QuenzaPROCESSOR_TYPE_729\r\nMode=2\r\nnSourceNum=1\r\n"
        "rectnum=1\r\nsourceId_1=5\r\nhsize_1=4100\r\nsource1_Type=\u4fe1\u53f7\r\n");
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        // Low byte first, as UTF-16LE requires: the unit 4FE1 becomes the bytes E1 4F. Each QChar
        // is one 16-bit unit, so two bytes hold it.
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    folder.Write(QStringLiteral("Config/Old.ini"), bytes);
    const QString file = File(QStringLiteral("Config/Old.ini"));
    ASSERT_TRUE(SceneSection::HasValidTag(file, kSection));
    SceneData read = SceneSection::Read(file, kSection, QString());
    EXPECT_EQ(read.mode, 2);
    ASSERT_EQ(read.windows.size(), 1U);
    // No hpos_1 is stored, so the left edge is 0 and the width is the stored 4100.
    EXPECT_EQ(read.windows[0].wallRect.Width(), 4100);
    ASSERT_EQ(read.inputs.size(), 1U);
    EXPECT_EQ(read.inputs[0].typeName, QStringLiteral("\u4fe1\u53f7"));

    // Changing one value shows below that the file was really written anew and not just left as it
    // was.
    read.mode = 4;
    ASSERT_TRUE(SceneSection::Write(file, kSection, QString(), read, true));
    const QByteArray written = folder.Read(QStringLiteral("Config/Old.ini"));
    ASSERT_TRUE(written.startsWith(QByteArray("\xFF\xFE", 2)));
    QStringDecoder decode(QStringDecoder::Utf16LE);
    // The two bytes of the mark were checked above and are skipped, so the decoded text starts at
    // the section's header.
    const QString back = decode(written.mid(2));
    EXPECT_TRUE(back.startsWith(QStringLiteral("[PROCESSOR_TYPE_729]\r\nconfigFlag=")));
    EXPECT_TRUE(back.contains(QStringLiteral("\r\nMode=4\r\n")));
    // The two characters have no Latin-1 form, so a save that fell back to an 8-bit encoding would
    // lose them here.
    EXPECT_TRUE(back.contains(QStringLiteral("source1_Type=\u4fe1\u53f7\r\n")));
    ProfileIni::ClearCache();
    EXPECT_EQ(SceneSection::Read(file, kSection, QString()), read);
}

// A model taken for the first time has no folder yet: the scene and the preset writes make it.
TEST_F(SceneSectionTest, WritesMakeTheModelFolderTheyNeed)
{
    const QString scene = File(QStringLiteral("717/Config/UseConfig1.ini"));
    // Guards the premise: if the folder already existed, the write would prove nothing about
    // making it.
    ASSERT_FALSE(QFileInfo::exists(QFileInfo(scene).absolutePath()));
    ASSERT_TRUE(SceneSection::Write(scene, kSection, QString(), Captured()));
    EXPECT_TRUE(SceneSection::HasValidTag(scene, kSection));

    const QString preset = File(QStringLiteral("713/Config/PresetData.ini"));
    // An empty preset is enough, as its tag is written whatever it holds; 713 is another folder
    // than the scene's, so this write has to make its own.
    ASSERT_TRUE(SceneSection::WritePreset(preset, QStringLiteral("PreeditMode_1"), QString(), {}));
    EXPECT_TRUE(SceneSection::HasValidTag(preset, QStringLiteral("PreeditMode_1")));
}

TEST_F(SceneSectionTest, AWriteThatCannotReplaceTheFileIsReported)
{
    // A plain file stands where the folder is needed. This makes the write fail for any user,
    // whereas a read-only folder would not stop root.
    folder.Write(QStringLiteral("Config/NotAFolder"), "plain file");
    const QString file = File(QStringLiteral("Config/NotAFolder/UseConfig1.ini"));
    EXPECT_FALSE(SceneSection::Write(file, kSection, QString(), Captured()));
    // The failed write must not remove or change the file that is in its way.
    EXPECT_EQ(folder.Read(QStringLiteral("Config/NotAFolder")), "plain file");
}

} // namespace

namespace {

// The pre-edit pane's preset: every cell of its layout, windows without the shaped-window keys,
// no global settings; the preset's own keys in the section stay.
TEST(PresetSectionTest, APresetKeepsItsNameAndItsSmallerKeySetRoundTrips)
{
    TestDataFolder folder;
    const QString file = folder.Path(QStringLiteral("Config/PresetData.ini"));
    const QString section = QStringLiteral("PreeditMode_3");
    // Written before the preset, so the section already exists when WritePreset adds its keys;
    // Name must survive and keep its place at the top.
    ProfileIni::WriteString(file, section, QStringLiteral("Name"), QStringLiteral("Morning"));
    SceneFixture fixture;
    SceneData scene = fixture.settings;
    SceneWall::Capture(fixture.wall, scene);

    PresetScene preset;
    preset.sourceCount = 1;
    preset.mode = 2;
    preset.rows = 1;
    preset.columns = 3;
    preset.format = 13;
    preset.cellWidth = 1920;
    preset.cellHeight = 1080;
    // The third cell is wider than the others on purpose: the total of 7940 is 1920 + 1920 + 4100,
    // and a reader that used the common cell width for each cell would be caught.
    preset.cellWidthTexts = {"1920", "1920", "4100"};
    preset.cellHeightTexts = {"1080", "1080", "1080"};
    preset.totalWidthText = QStringLiteral("7940");
    preset.totalHeightText = QStringLiteral("1080");
    // Index 1 is the group window, as Capture left the hidden one out; in the preset it is saved
    // as window 1. The fixture's first window would not survive the round trip: it sets
    // inputPart[1], and a preset stores no keys for the second input part.
    preset.windows = {scene.windows[1]};
    preset.pictures = scene.pictures;
    ASSERT_TRUE(SceneSection::WritePreset(file, section, QString(), preset));

    // OutputPortNum=3 is the number of cells, 1 x 3, and three pairs of panel sizes follow, where
    // a scene writes four pairs whatever its layout.
    constexpr char kExpected[] =
        "[PreeditMode_3]\nName=Morning\nconfigFlag=QuenzaPreeditMode_3\nnSourceNum=1\nMode=2\n"
        "row=1\ncolumn=3\nFormat=13\nFormat_HSize=1920\nFormat_VSize=1080\nOutputPortNum=3\n"
        "pannel1_hsize=1920\npannel1_vsize=1080\npannel2_hsize=1920\npannel2_vsize=1080\n"
        "pannel3_hsize=4100\npannel3_vsize=1080\nParam_Hsize=7940\nParam_Vsize=1080\nrectnum=1\n"
        "pannel_1=1\nsourceId_1=2\nflag_1=2\nfreeze_1=0\npart_1=1\nCrop_hpos_1=0\nCrop_vpos_1=0\n"
        "Crop_hsize_1=0\nCrop_vsize_1=0\nCrop_hpos1_1=0\nCrop_vpos1_1=0\nCrop_hsize1_1=0\n"
        "Crop_vsize1_1=0\npart1_1=0\ndefineCrop1_1=0\nCombination1=7\nTransparency1=0\n"
        "BTransparency1=1\nEdgeFeather1=4\nBEdgeFeather1=0\nMinMatting1=16\nMaxMatting1=4200\n"
        "BMatting1=0\n3DConfig1=0\nhpos_1=1000\nvpos_1=100\nhsize_1=4000\nvsize_1=2060\n"
        "sourceKind_1=1\nsourceGroup_1=4\nOSDnum=1\nOSDPannel_1=1\nOSDFlag_1=1\nOSDSourceID_1=2\n"
        "OSDStart_H_1=100\nOSDStart_V_1=200\nOSDSize_H_1=320\nOSDSize_V_1=40\nOSDTran_1=1\n"
        "OSDSroll_1=4\nOSDSpeed_1=1\nOSDFileName_1=/pics/bmp_1.bmp\n";
    EXPECT_EQ(folder.Read(QStringLiteral("Config/PresetData.ini")), QByteArray(kExpected));
    // Without this the two checks below could be answered from memory instead of from the file.
    ProfileIni::ClearCache();
    EXPECT_TRUE(SceneSection::HasValidTag(file, section));
    EXPECT_EQ(SceneSection::ReadPreset(file, section, QString()), preset);
}

} // namespace
