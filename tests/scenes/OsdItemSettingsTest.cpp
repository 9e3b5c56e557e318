/*
 * Checks how an OSD item is read from and written to the section that carries its number in a
 * model folder's Config/Setting.ini. The fixture owns a data folder for each test; the code under
 * test works on it by path, and SettingText reads the raw file back for comparison. The tests pin
 * the values loaded when nothing is stored, the exact text and full return of a saved item in
 * three languages, and the reduction of the two switches to 0 or 1.
 */
#include "scenes/OsdItemSettings.h"

#include "ProfileIni.h"
#include "TestDataFolder.h"
#include "models/DeviceConfigInfo.h"
#include "models/DeviceConfigInfos.h"

#include <gtest/gtest.h>

namespace {

class OsdItemSettingsTest : public testing::Test
{
protected:
    QString ModelFolder() const { return folder.Path(QStringLiteral("729")); }
    // Decodes the whole file as UTF-8 and leaves line endings alone, so a change of encoding, key
    // order or line ending shows up in the comparisons.
    QString SettingText() const
    {
        return QString::fromUtf8(folder.Read(QStringLiteral("729/Config/Setting.ini")));
    }

    TestDataFolder folder;
};

TEST_F(OsdItemSettingsTest, AnItemWithoutSettingsLoadsTheDefaults)
{
    const OsdItem item = OsdItemSettings::Load(ModelFolder(), 3);
    EXPECT_EQ(item.kind, 1);
    EXPECT_FALSE(item.on);
    EXPECT_FALSE(item.transparent);
    EXPECT_EQ(item.width, 0);
    EXPECT_EQ(item.height, 0);
    EXPECT_EQ(item.text, OsdItemSettings::DefaultText());
    EXPECT_FALSE(item.text.isEmpty());
    EXPECT_EQ(item.textColour, 0x0000FFu);
    EXPECT_EQ(item.backColour, 0xFFFFFFu);
    const LogFont bold{-72, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 1, 34, QStringLiteral("System")};
    EXPECT_EQ(item.font, bold);
    // The picture file and the display name are built from the item number, here 3, so they differ
    // from item to item even without settings.
    EXPECT_EQ(item.pictureFile, ModelFolder() + QLatin1String("/OSD_3.bmp"));
    EXPECT_EQ(item.displayName, QLatin1String("OSD 3"));

    // The pre-edit pane reads the same section from the folder its configuration names, with
    // three font defaults of its own.
    const std::unique_ptr<DeviceConfigInfo> config = CreateDeviceConfigInfo(20);
    ASSERT_NE(config, nullptr);
    const OsdItem pane = OsdItemSettings::LoadForPreedit(*config, ProgramFolder::DataRoot(), 3);
    // Starting from the item loaded above makes the comparison cover every field: only charSet (0
    // to 134), outPrecision (0 to 1) and clipPrecision (0 to 2) may differ.
    OsdItem expected = item;
    expected.font.charSet = 134;
    expected.font.outPrecision = 1;
    expected.font.clipPrecision = 2;
    EXPECT_EQ(pane, expected);
    // Neither load may write its defaults back to disk.
    EXPECT_FALSE(QFile::exists(ModelFolder() + "/Config/Setting.ini"));
}

struct OsdLanguage
{
    const char* name;
    const char* text;
    const char* displayName;
    const char* face;
};

class OsdItemLanguageTest : public OsdItemSettingsTest,
                            public testing::WithParamInterface<OsdLanguage>
{};

TEST_P(OsdItemLanguageTest, AnItemRoundTripsThroughItsSection)
{
    const OsdLanguage& language = GetParam();
    OsdItem item;
    item.kind = 2;
    item.on = true;
    item.transparent = true;
    item.width = 640;
    item.height = 48;
    item.text = QString::fromUtf8(language.text);
    item.font = {-36, 12, 0, 0, 400, 1, 1, 0, 134, 1, 2, 1, 34, QString::fromUtf8(language.face)};
    // Three different components, so that swapping red and blue would show in FontColor_R and
    // FontColor_B.
    item.textColour = MakeColorRef(1, 128, 255);
    item.backColour = MakeColorRef(0, 0, 0);
    item.pictureFile = QStringLiteral("/data/729/OSD_7.bmp");
    item.displayName = QString::fromUtf8(language.displayName);
    ASSERT_TRUE(OsdItemSettings::Save(ModelFolder(), item, 7));

    // The key spellings and their order are part of the file format, so the text is compared
    // whole. The three strings go in through one arg call, which does not search inserted text for
    // further place markers.
    EXPECT_EQ(SettingText(), QStringLiteral("[OSD_Tree_Info 7]\n"
                                            "OSD_Mode=2\nOSD_Statu=1\nOSD_Tranparent=1\n"
                                            "OSD_Width=640\nOSD_Height=48\n"
                                            "Character=%1\n"
                                            "OSDFile=/data/729/OSD_7.bmp\n"
                                            "OSDName=%2\n"
                                            "FontColor_R=1\nFontColor_G=128\nFontColor_B=255\n"
                                            "BackColor_R=0\nBackColor_G=0\nBackColor_B=0\n"
                                            "Height=-36\nWidth=12\nEscapement=0\nOrientation=0\n"
                                            "Weight=400\nItalic=1\nUnderline=1\nStrikeOut=0\n"
                                            "CharSet=134\nOutPrecision=1\nClipPrecision=2\n"
                                            "Quality=1\nPitchAndFamily=34\n"
                                            "Facename=%3\n")
                                 .arg(item.text, item.displayName, item.font.faceName));
    // Without this, Load could be answered from what Save left in memory and would not prove that
    // the file can be read.
    ProfileIni::ClearCache();
    EXPECT_EQ(OsdItemSettings::Load(ModelFolder(), 7), item);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, OsdItemLanguageTest,
    testing::Values(OsdLanguage{"English", "Opening soon", "Lobby banner", "DejaVu Sans"},
                    OsdLanguage{"Chinese", "即将开业", "大厅横幅", "文泉驿正黑"},
                    OsdLanguage{"ChineseTrd", "即將開業", "大廳橫幅", "文泉驛正黑"}),
    [](const testing::TestParamInfo<OsdLanguage>& row) { return std::string(row.param.name); });

TEST_F(OsdItemSettingsTest, SwitchesAreOnAboveZeroAndSavedAsOne)
{
    // The keys stand in another order than Save uses for a new section, and the lines end in CRLF;
    // both must survive the save below. A switch of 2 reads as on and -1 as off.
    folder.Write(QStringLiteral("729/Config/Setting.ini"),
                 "[OSD_Tree_Info 2]\r\nOSD_Statu=2\r\nOSD_Tranparent=-1\r\nOSD_Mode=0\r\n");
    OsdItem item = OsdItemSettings::Load(ModelFolder(), 2);
    EXPECT_TRUE(item.on);
    EXPECT_FALSE(item.transparent);
    EXPECT_EQ(item.kind, 0);
    ASSERT_TRUE(OsdItemSettings::Save(ModelFolder(), item, 2));
    const QString text = SettingText();
    // Only the start is compared, because Save adds the keys the section lacked after the four
    // that were there.
    EXPECT_TRUE(text.startsWith(
        QLatin1String("[OSD_Tree_Info 2]\r\nOSD_Statu=1\r\nOSD_Tranparent=0\r\nOSD_Mode=0\r\n")))
        << text.toStdString();
}

} // namespace
