/*
 * Runs SourceSettingsFile against a Setting.ini in a test folder and checks both directions: the
 * exact text a save leaves on disk, and the values a load makes of absent, out-of-range or older
 * content. Tests get their object from File(), which first points the shared context at that
 * folder; SettingText and WriteSetting reach the same file directly. Names take two routes: the
 * separation kind keeps them in the file, the processor kind in the ViewNames table handed to each
 * call.
 */
#include "ProfileIni.h"
#include "TestDataFolder.h"
#include "scenes/SourceSettingsFile.h"
#include "wall/model/ViewNames.h"
#include "wall/model/ViewPersistence.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

namespace {

// The face and the texts a source's settings carry in one of the three interface languages.
struct LanguageTexts
{
    const char* name;
    const char* sourceName;
    const char* overlay;
    const char* face;
};

// The font the view draws with, the default of every font key.
LogFont ViewFont()
{
    LogFont font;
    // Negative because it counts the character height in pixels: -16 draws as 16 pixels.
    font.height = -16;
    font.weight = 400;
    font.charSet = 1;
    font.faceName = QStringLiteral("Sans");
    return font;
}

class SourceSettingsTest : public testing::Test
{
protected:
    // Fills the shared context before building the object. The folder path is set here and nowhere
    // else, so a test that reads context.modelConfigFolder must have called this first.
    SourceSettingsFile File(DeviceKind kind)
    {
        context.modelConfigFolder = folder.Path(QStringLiteral("m"));
        context.deviceKind = kind;
        return SourceSettingsFile(context);
    }
    QString SettingText() const
    {
        return QString::fromUtf8(folder.Read(QStringLiteral("m/Config/Setting.ini")));
    }
    void WriteSetting(const QByteArray& bytes) const
    {
        folder.Write(QStringLiteral("m/Config/Setting.ini"), bytes);
    }

    TestDataFolder folder;
    ViewFileContext context;
    ViewNames names;
};

TEST_F(SourceSettingsTest, ASourceWithoutSettingsLoadsTheDefaults)
{
    for (const DeviceKind kind : {DeviceKind::Separation, DeviceKind::Processor}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const SourceSettingsFile file = File(kind);
        const SourceColorInfo colour = file.LoadSourceColor(1, 2, 0);
        EXPECT_TRUE(colour.brightnessOn);
        EXPECT_TRUE(colour.contrastOn);
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_EQ(colour.brightness[channel], QLatin1String("128"));
            EXPECT_EQ(colour.contrast[channel], QLatin1String("128"));
        }
        const CharOverlayInfo overlay = file.LoadCharOverlay(1, 2, 0, ViewFont());
        EXPECT_EQ(overlay.mode, 0);
        EXPECT_EQ(overlay.text, QLatin1String("123"));
        EXPECT_EQ(overlay.startH, 0);
        EXPECT_EQ(overlay.startV, 0);
        EXPECT_EQ(overlay.textColour, 0x000000u);
        EXPECT_EQ(overlay.backColour, 0xFFFFFFu);
        EXPECT_EQ(overlay.font, ViewFont());
        EXPECT_EQ(file.LoadDpWorkMode(1, 2), 17);
        EXPECT_EQ(file.LoadColorSpace(1, 2), 0);
        EXPECT_EQ(file.LoadVgaPosition(1, 2), VgaPosition{});
        EXPECT_EQ(file.LoadSdrToHdr(1, 2), SdrToHdrInfo{});
        EXPECT_EQ(file.LoadSourceIpAddress(1, 2), QString());
    }
    // Loading must leave the disk alone: a load that wrote its defaults back would create the file
    // here.
    EXPECT_FALSE(QFile::exists(context.modelConfigFolder + "/Config/Setting.ini"));
    // With no stored name the fallback is built from the numbers: card 1 and input 2 give S1_2,
    // while sub-picture 3 gives CV3 without card or input.
    EXPECT_EQ(File(DeviceKind::Separation).GetSourceName(names, 1, 2, 0), QLatin1String("S1_2"));
    EXPECT_EQ(File(DeviceKind::Separation).GetSourceName(names, 1, 2, 3), QLatin1String("CV3"));
}

// Where one source's families live: the section by kind, the sub-picture suffix of the name key
// only for a sub-picture, that of the overlay and colour keys always ("_0" outside the separation
// kind, whatever the caller passes).
struct PlaceCase
{
    const char* name;
    DeviceKind kind;
    int card;
    int input;
    int subChannel;
    const char* expected;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in testing::Test a second
// time, next to the one inherited through SourceSettingsTest.
class SourceSettingsPlaceTest : public SourceSettingsTest,
                                public testing::WithParamInterface<PlaceCase>
{};

TEST_P(SourceSettingsPlaceTest, FamiliesGoToTheSourcesSectionAndKeys)
{
    const PlaceCase& c = GetParam();
    const SourceSettingsFile file = File(c.kind);
    // The name is saved first and the overlay second because new keys are appended: both then
    // stand before Overlap_Character, where the comparison cuts the text.
    ASSERT_TRUE(file.SaveSourceName(names, c.card, c.input, c.subChannel, QStringLiteral("Desk")));
    CharOverlayInfo overlay;
    overlay.mode = 4;
    ASSERT_TRUE(file.SaveCharOverlay(c.card, c.input, c.subChannel, overlay));
    ASSERT_TRUE(file.SaveDpWorkMode(c.card, c.input, 2));
    const QString text = SettingText();
    EXPECT_EQ(text.left(text.indexOf(QLatin1String("Overlap_Character"))),
              QLatin1String(c.expected));
    // Loading with the caller's own numbers must arrive at the key the save chose, also where card
    // 7 and sub-picture 2 are ignored.
    EXPECT_EQ(file.LoadCharOverlay(c.card, c.input, c.subChannel, ViewFont()).mode, 4);
    EXPECT_EQ(file.LoadDpWorkMode(c.card, c.input), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SourceSettingsPlaceTest,
    testing::Values(PlaceCase{"SeparationInput", DeviceKind::Separation, 1, 2, 0,
                              "[Source_Tree_Info 1_2]\nSourceName=Desk\nOverlap_Mode_0=4\n"},
                    PlaceCase{"SeparationSubPicture", DeviceKind::Separation, 3, 1, 3,
                              "[Source_Tree_Info 3_1]\nSourceName_3=Desk\nOverlap_Mode_3=4\n"},
                    // The name goes to the view's signal names instead.
                    PlaceCase{"ProcessorIgnoresCardAndSubPicture", DeviceKind::Processor, 7, 5, 2,
                              "[Source_Tree_Info 5]\nOverlap_Mode_0=4\n"},
                    PlaceCase{"VideoWall", DeviceKind::VideoWall, 0, 12, 0,
                              "[Source_Tree_Info 12]\nOverlap_Mode_0=4\n"}),
    [](const testing::TestParamInfo<PlaceCase>& row) { return std::string(row.param.name); });

TEST_F(SourceSettingsTest, OutsideTheSeparationKindNamesAreTheSignalNames)
{
    const SourceSettingsFile file = File(DeviceKind::Processor);
    // Inputs count from 1 and the table from 0, so input 5 reads entry 4 and input 24 writes entry
    // 23. The table is passed with each call, so a change made after the object was built is seen.
    names.m_signalNames[4] = QStringLiteral("Camera");
    EXPECT_EQ(file.GetSourceName(names, 9, 5, 0), QLatin1String("Camera"));
    EXPECT_TRUE(file.SaveSourceName(names, 9, 24, 0, QStringLiteral("Last")));
    EXPECT_EQ(names.m_signalNames[23], QLatin1String("Last"));
    // Beyond the table there is no name and nothing is stored.
    const ViewNames before = names;
    // 25 is one past the last usable input and 0 would lead to entry -1; both ends have to be
    // refused before the table is indexed.
    EXPECT_EQ(file.GetSourceName(names, 1, 25, 0), QString());
    EXPECT_FALSE(file.SaveSourceName(names, 1, 25, 0, QStringLiteral("Lost")));
    EXPECT_FALSE(file.SaveSourceName(names, 1, 0, 0, QStringLiteral("Lost")));
    EXPECT_EQ(names.m_signalNames, before.m_signalNames);
    EXPECT_FALSE(QFile::exists(context.modelConfigFolder + "/Config/Setting.ini"));
}

class SourceSettingsLanguageTest : public SourceSettingsTest,
                                   public testing::WithParamInterface<LanguageTexts>
{};

// Every family of one sub-picture saved, compared with the file's text and loaded back.
TEST_P(SourceSettingsLanguageTest, EveryFamilyRoundTrips)
{
    const LanguageTexts& language = GetParam();
    const SourceSettingsFile file = File(DeviceKind::Separation);
    const QString sourceName = QString::fromUtf8(language.sourceName);

    CharOverlayInfo overlay;
    overlay.mode = 2;
    overlay.text = QString::fromUtf8(language.overlay);
    overlay.startH = 100;
    overlay.startV = -20;
    overlay.textColour = MakeColorRef(18, 52, 86);
    overlay.backColour = MakeColorRef(1, 2, 3);
    // The initialiser is positional: height, width, escapement, orientation, weight, italic,
    // underline, strike-out, character set, out and clip precision, quality, pitch and family,
    // face. The distinct values 3, 2 and 5 would expose swapped precision or quality keys.
    overlay.font = {-24, 0,   900, 900, 700, 1,  0,
                    1,   134, 3,   2,   5,   49, QString::fromUtf8(language.face)};
    SourceColorInfo colour;
    colour.brightnessOn = false;
    colour.brightness = {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("255")};
    colour.contrast = {QStringLiteral("0"), QStringLiteral("128"), QStringLiteral("200")};
    const VgaPosition vga{-8, 4, 1928, 1084};
    SdrToHdrInfo sdr;
    sdr.enabled = true;
    sdr.lumaGain = 7;
    sdr.effectiveArea = 3;
    // The area is held as left, top, right, bottom but stored as position and size: 70 - 40 gives
    // SDRToHDR_HSize 30 and 30 - 10 gives SDRToHDR_VSize 20.
    sdr.area = {40, 10, 70, 30};

    // The file starts out absent, so every save appends its keys, and the order of these calls is
    // the order of the lines expected below. Moving a call means moving its lines as well.
    ASSERT_TRUE(file.SaveSourceName(names, 1, 2, 3, sourceName));
    ASSERT_TRUE(file.SaveSourceIpAddress(1, 2, QStringLiteral("127.0.0.5")));
    ASSERT_TRUE(file.SaveVgaPosition(1, 2, vga));
    ASSERT_TRUE(file.SaveCharOverlay(1, 2, 3, overlay));
    ASSERT_TRUE(file.SaveSourceColor(1, 2, 3, colour));
    ASSERT_TRUE(file.SaveColorSpace(1, 2, 2));
    ASSERT_TRUE(file.SaveDpWorkMode(1, 2, 18));
    ASSERT_TRUE(file.SaveSdrToHdr(1, 2, sdr));

    // Keys are compared letter for letter, Beign_H and Beign_V included. Only the name, overlay
    // and colour keys carry the suffix _3; the others belong to the whole input. The three texts
    // go in through one arg call, so a place marker inside a text would not be replaced again.
    const QString expected =
        QStringLiteral("[Source_Tree_Info 1_2]\n"
                       "SourceName_3=%1\n"
                       "SourceIpAddress=127.0.0.5\n"
                       "VGA_Left=-8\nVGA_Top=4\nVGA_Right=1928\nVGA_Bottom=1084\n"
                       "Overlap_Mode_3=2\n"
                       "Overlap_Character_3=%2\n"
                       "Beign_H_3=100\nBeign_V_3=-20\n"
                       "FontColor_R_3=18\nFontColor_G_3=52\nFontColor_B_3=86\n"
                       "BackColor_R_3=1\nBackColor_G_3=2\nBackColor_B_3=3\n"
                       "Height_3=-24\nWidth_3=0\nEscapement_3=900\n"
                       "Orientation_3=900\nWeight_3=700\nItalic_3=1\n"
                       "Underline_3=0\nStrikeOut_3=1\nCharSet_3=134\n"
                       "OutPrecision_3=3\nClipPrecision_3=2\nQuality_3=5\n"
                       "PitchAndFamily_3=49\n"
                       "Facename_3=%3\n"
                       "Brightness_3=0\n"
                       "RBrightness_3=10\nGBrightness_3=20\nBBrightness_3=255\n"
                       "Contrast_3=1\n"
                       "RContrast_3=0\nGContrast_3=128\nBContrast_3=200\n"
                       "Colorspace=2\n"
                       "DPWorkMode=18\n"
                       "SDRToHDR_Enable=1\nSDRToHDR_Demo=0\n"
                       "SDRToHDR_Lumagain=7\nSDRToHDR_EffectiveArea=3\n"
                       "SDRToHDR_HPos=40\nSDRToHDR_VPos=10\n"
                       "SDRToHDR_HSize=30\nSDRToHDR_VSize=20\n")
            .arg(sourceName, overlay.text, overlay.font.faceName);
    EXPECT_EQ(SettingText(), expected);

    // Without this the loads could be answered from the cache, and the round trip would not prove
    // that the file can be read back.
    ProfileIni::ClearCache();
    EXPECT_EQ(file.GetSourceName(names, 1, 2, 3), sourceName);
    EXPECT_EQ(file.LoadSourceIpAddress(1, 2), QLatin1String("127.0.0.5"));
    EXPECT_EQ(file.LoadVgaPosition(1, 2), vga);
    EXPECT_EQ(file.LoadCharOverlay(1, 2, 3, ViewFont()), overlay);
    EXPECT_EQ(file.LoadSourceColor(1, 2, 3), colour);
    EXPECT_EQ(file.LoadColorSpace(1, 2), 2);
    EXPECT_EQ(file.LoadDpWorkMode(1, 2), 18);
    EXPECT_EQ(file.LoadSdrToHdr(1, 2), sdr);
    // The ordinary input of the same card keeps its own overlay and name.
    CharOverlayInfo fresh;
    // A default-built CharOverlayInfo with the caller's font must equal a load without keys, so
    // the defaults of the structure and of the loader have to agree.
    fresh.font = ViewFont();
    EXPECT_EQ(file.LoadCharOverlay(1, 2, 0, ViewFont()), fresh);
    EXPECT_EQ(file.GetSourceName(names, 1, 2, 0), QLatin1String("S1_2"));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SourceSettingsLanguageTest,
    testing::Values(LanguageTexts{"English", "Lobby camera", "Welcome, guests", "Arial Narrow"},
                    LanguageTexts{"Chinese", "大厅摄像机", "欢迎光临", "微软雅黑"},
                    LanguageTexts{"ChineseTrd", "大廳攝影機", "歡迎光臨", "微軟正黑體"}),
    [](const testing::TestParamInfo<LanguageTexts>& row) { return std::string(row.param.name); });

// A file the older program wrote: UTF-16LE with its mark, CRLF lines, values out of range.
TEST_F(SourceSettingsTest, AFileOfTheOlderProgramIsReadAndKeepsItsEncoding)
{
    // GBrightness_0 is present and BBrightness_0 is not, so the later save has to rewrite some
    // keys and add others without running into the second section.
    const QString older = QStringLiteral("[Source_Tree_Info 1_2]\r\n"
                                         "SourceName=大廳攝影機\r\n"
                                         "Overlap_Character_0=歡迎光臨\r\n"
                                         "FontColor_R_0=300\r\n"
                                         "Facename_0=微軟正黑體\r\n"
                                         "Italic_0=257\r\n"
                                         "Brightness_0=7\r\n"
                                         "RBrightness_0=300\r\n"
                                         "GBrightness_0=-4\r\n"
                                         "Contrast_0=-1\r\n"
                                         "[Source_Tree_Info 1_3]\r\n"
                                         "DPWorkMode=1\r\n");
    QByteArray bytes("\xFF\xFE");
    // utf16() gives units in the byte order of the machine, so these bytes match the FF FE mark on
    // a little-endian one. The size counts units, hence twice as many bytes.
    bytes += QByteArray(reinterpret_cast<const char*>(older.utf16()), older.size() * 2);
    WriteSetting(bytes);

    const SourceSettingsFile file = File(DeviceKind::Separation);
    EXPECT_EQ(file.GetSourceName(names, 1, 2, 0), QStringLiteral("大廳攝影機"));
    // 300 is 0x12C and keeps 0x2C, which is 44; 257 is 0x101 and keeps 1. Green and blue have no
    // key and stay at 0 from the default text colour.
    const CharOverlayInfo overlay = file.LoadCharOverlay(1, 2, 0, ViewFont());
    EXPECT_EQ(overlay.text, QStringLiteral("歡迎光臨"));
    EXPECT_EQ(overlay.font.faceName, QStringLiteral("微軟正黑體"));
    // Colour and byte fields keep their low 8 bits.
    EXPECT_EQ(overlay.textColour, MakeColorRef(44, 0, 0));
    EXPECT_EQ(overlay.font.italic, 1);
    EXPECT_EQ(file.LoadDpWorkMode(1, 3), 1);

    // Switches are on above 0; levels reach the frame bytes within 0 to 255.
    const SourceColorInfo colour = file.LoadSourceColor(1, 2, 0);
    EXPECT_TRUE(colour.brightnessOn);
    EXPECT_FALSE(colour.contrastOn);
    // 300 is held to 255 and -4 to 0, where an overlay colour would wrap; the absent blue key
    // takes the default 128.
    EXPECT_EQ(colour.brightness, (std::array<QString, 3>{"255", "0", "128"}));
    ASSERT_TRUE(file.SaveSourceColor(1, 2, 0, colour));

    // Read as raw bytes because SettingText would decode the UTF-16 content as UTF-8.
    const QByteArray saved = folder.Read(QStringLiteral("m/Config/Setting.ini"));
    ASSERT_TRUE(saved.startsWith("\xFF\xFE"));
    auto decode = QStringDecoder(QStringDecoder::Utf16LE);
    const QString text = decode(saved.mid(2));
    // Keys already present are rewritten where they stand, so Brightness_0 goes from 7 to 1 in its
    // old line. Missing ones are added at the end of their own section, ahead of the next header.
    // FontColor_R_0=300 and Italic_0=257 stay, since no overlay was saved.
    EXPECT_EQ(text, QStringLiteral("[Source_Tree_Info 1_2]\r\n"
                                   "SourceName=大廳攝影機\r\n"
                                   "Overlap_Character_0=歡迎光臨\r\n"
                                   "FontColor_R_0=300\r\n"
                                   "Facename_0=微軟正黑體\r\n"
                                   "Italic_0=257\r\n"
                                   "Brightness_0=1\r\n"
                                   "RBrightness_0=255\r\n"
                                   "GBrightness_0=0\r\n"
                                   "Contrast_0=0\r\n"
                                   "BBrightness_0=128\r\n"
                                   "RContrast_0=128\r\n"
                                   "GContrast_0=128\r\n"
                                   "BContrast_0=128\r\n"
                                   "[Source_Tree_Info 1_3]\r\n"
                                   "DPWorkMode=1\r\n"));
}

TEST_F(SourceSettingsTest, FontFaceNamesAreCutTo31Units)
{
    WriteSetting("[Source_Tree_Info 4]\nFacename_0=" + QByteArray(40, 'F') + "\n");
    const SourceSettingsFile file = File(DeviceKind::Processor);
    EXPECT_EQ(file.LoadCharOverlay(1, 4, 0, ViewFont()).font.faceName, QString(31, u'F'));

    // A cut keeps surrogate pairs whole, and a save writes no more than the record holds.
    CharOverlayInfo overlay;
    // 30 letters and one surrogate pair make 32 units. A plain cut at 31 would leave half of the
    // pair, so the name ends at 30.
    overlay.font.faceName = QString(30, u'A') + QStringLiteral("\U0001F600");
    ASSERT_TRUE(file.SaveCharOverlay(1, 4, 0, overlay));
    EXPECT_EQ(file.LoadCharOverlay(1, 4, 0, ViewFont()).font.faceName, QString(30, u'A'));
}

TEST_F(SourceSettingsTest, TheSdrToHdrAreaIsKeptAsPositionAndSize)
{
    WriteSetting("[Source_Tree_Info 6]\nSDRToHDR_HPos=40\nSDRToHDR_HSize=30\n"
                 "SDRToHDR_VPos=2147483647\nSDRToHDR_VSize=2\nSDRToHDR_Demo=-3\n");
    const SourceSettingsFile file = File(DeviceKind::Processor);
    // Right is position plus size, 40 + 30 = 70. For the vertical pair 2147483647 + 2 wraps to
    // -2147483647, and on saving the difference wraps back to 2, so neither step may hold its
    // result to a limit.
    const SdrToHdrInfo sdr = file.LoadSdrToHdr(1, 6);
    EXPECT_EQ(sdr.area.left, 40);
    EXPECT_EQ(sdr.area.right, 70);
    // -3 turns this switch on, whereas the colour switches need a value above 0; the save then
    // writes it as 1.
    EXPECT_TRUE(sdr.demo);
    EXPECT_FALSE(sdr.enabled);
    // Sums beyond 32 bits wrap as the older program's did and come back unchanged.
    ASSERT_TRUE(file.SaveSdrToHdr(1, 6, sdr));
    EXPECT_EQ(SettingText(), QLatin1String("[Source_Tree_Info 6]\nSDRToHDR_HPos=40\n"
                                           "SDRToHDR_HSize=30\nSDRToHDR_VPos=2147483647\n"
                                           "SDRToHDR_VSize=2\nSDRToHDR_Demo=1\n"
                                           "SDRToHDR_Enable=0\nSDRToHDR_Lumagain=0\n"
                                           "SDRToHDR_EffectiveArea=0\n"));
}

TEST_F(SourceSettingsTest, ASaveThatCannotWriteReportsIt)
{
    // A plain file takes the folder's name, so Setting.ini cannot be created below it.
    folder.Write(QStringLiteral("m/Config"), "a file where the folder belongs");
    const SourceSettingsFile file = File(DeviceKind::Separation);
    EXPECT_FALSE(file.SaveVgaPosition(1, 1, {1, 2, 3, 4}));
    EXPECT_FALSE(file.SaveSourceName(names, 1, 1, 0, QStringLiteral("Desk")));
    // Values that never reached the disk must not be returned, so the load gives the defaults.
    EXPECT_EQ(file.LoadVgaPosition(1, 1), VgaPosition{});
}

} // namespace
