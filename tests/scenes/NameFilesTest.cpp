/*
 * Checks how names, saved flags, switches and program state travel between memory and the ini
 * files of a temporary data folder. SetDevice describes a device and language in a context, the
 * persistence object loads or saves with that context, and the test then reads the ini file or
 * loads it again. Names live in sections per language, while the saved flags share a section
 * without a language suffix. The device kind and model code decide which sections, tables and
 * folder are used. Names and flags stay in the fixture when the device changes, so a test that
 * must prove a value came from disk resets them or loads into fresh objects.
 */
#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "TestDataFolder.h"
#include "device/ConnectionSettings.h"
#include "device/DeviceKind.h"
#include "device/ModelCode.h"
#include "link/state/InputTypeNames.h"
#include "models/DeviceType_State.h"
#include "models/ModelFactory.h"
#include "scenes/ScenePersistence.h"
#include "scenes/api/UserModeTables.h"
#include "shell/language/LanguageText.h"
#include "wall/model/ViewNames.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A device, a language and the files of one data folder, as the view would hand them over.
class NameFilesTest : public testing::Test
{
protected:
    // Can be called repeatedly within a test. It replaces the model, captions and context but
    // leaves the names, flags and files alone, which is how a test looks at the same data as
    // another device or language.
    void SetDevice(DeviceKind kind, ModelCode code, int language = 0)
    {
        // Only the processor kind has a model object. Assigning here frees the previous one, so
        // context.model dangles until it is set again below.
        model = kind == DeviceKind::Processor ? CreateDeviceType(code) : nullptr;
        texts.FillTreeCaptions(language);
        // Processors use the subfolder "m" and the other kinds the data folder itself, so a
        // processor's Setting.ini is a different file from the one the other kinds share.
        context.modelConfigFolder =
            folder.Path(kind == DeviceKind::Processor ? QStringLiteral("/m") : QString());
        context.deviceKind = kind;
        context.modelCode = code;
        context.model = model.get();
        context.language = language;
        context.texts = &texts;
    }
    QString Setting(const QString& section, const QString& key) const
    {
        return ProfileIni::GetString(SettingPath(), section, key, QStringLiteral("<none>"));
    }
    QString SettingPath() const { return context.modelConfigFolder + "/Config/Setting.ini"; }
    // Needs a processor device, since it asks the model for the section and the model is null for
    // the other kinds. Names are looked up with the suffix, saved flags without it.
    QString SignalSection(bool withSuffix) const
    {
        QString section;
        return model->GetSignalNameSection(
            section, LanguageText::GetLanguageSuffix(context.language), withSuffix);
    }

    TestDataFolder folder;
    std::unique_ptr<DeviceType_State> model;
    LanguageText texts;
    ViewFileContext context;
    ScenePersistence files;
    ViewNames names;
    UserModeSavedTables saved;
};

// Numbers start at 1, as in the captions: Items(3, "X") gives X1, X2, X3, so the name of source n
// is at index n - 1.
QStringList Items(int count, const QString& prefix)
{
    QStringList items;
    for (int n = 1; n <= count; ++n) {
        items << prefix + QString::number(n);
    }
    return items;
}

// "UseMode_ID<n>=<n>" and "UseMode<suffix><n>=<name>" for modes first to last, named by the
// caption and their number.
QString DefaultModeLines(const QString& suffix, const QString& caption, int first, int last,
                         const QString& newline = QStringLiteral("\n"))
{
    QString lines;
    for (int n = first; n <= last; ++n) {
        const QString number = QString::number(n);
        // For suffix "_E", caption "User Mode " and n = 2 this adds "UseMode_ID2=2" and then
        // "UseMode_E2=User Mode 2". The number line comes first, and the tests that compare whole
        // files depend on that order.
        lines += "UseMode_ID" + number + "=" + number + newline + "UseMode" + suffix + number +
                 "=" + caption + number + newline;
    }
    return lines;
}

// One language as the names files keep it.
struct LanguageRow
{
    // The suffix goes into both section and key names. The two captions end in a blank because the
    // number is appended directly: "User Mode " and 3 give "User Mode 3".
    int language;
    const char* suffix;
    const char* signalCaption;
    const char* modeCaption;
    const char* camera;
    const char* lobby;
};

const LanguageRow kLanguages[] = {
    {0, "_E", "Signal Source ", "User Mode ", "Camera", "Lobby"},
    {1, "_C", "信号源 ", "用户模式 ", "摄像机", "大厅"},
    {2, "_CT", "訊號源 ", "記憶模式 ", "攝影機", "大廳"},
};

} // namespace

// Source 1 and user mode 1 renamed in each of the three languages of a splicer: each language gets
// its own section of names, the saved flags one section without suffix, and each language reads
// back its own names, the defaults of its captions where it holds none.
TEST_F(NameFilesTest, NamesOfTheThreeLanguagesRoundTripThroughTheirOwnSections)
{
    // Grows by one language per turn and is compared with the whole file at the end, so the order
    // of sections and keys counts as well as their values.
    QString expected;
    for (const LanguageRow& row : kLanguages) {
        SetDevice(DeviceKind::VideoWall, 0, row.language);
        const QString suffix = QString::fromUtf8(row.suffix);
        const QString signalCaption = QString::fromUtf8(row.signalCaption);
        const QString modeCaption = QString::fromUtf8(row.modeCaption);
        // Starts each language from empty names, so nothing of the language saved before can slip
        // into this one's section. The defaults are filled in by hand because nothing is loaded in
        // this loop.
        names = ViewNames();
        for (int n = 1; n <= ViewNames::kSceneCount; ++n) {
            names.m_sceneNames[std::size_t(n - 1)] = modeCaption + QString::number(n);
        }
        names.m_sceneNames[0] = QString::fromUtf8(row.lobby);
        saved = UserModeSavedTables();
        // Slot 0 is mode 1, written as UseMode_Save1.
        saved.other[0] = 1;
        // The tree holds just two items, so only signal keys 1 and 2 are expected. Source 3 stays
        // out of the file and must come back as a default below.
        files.SaveSignalNames(context, true,
                              {QString::fromUtf8(row.camera), signalCaption + QStringLiteral("2")},
                              names, saved);

        expected += "[SignalName" + suffix + "]\nsignal" + suffix +
                    "1=" + QString::fromUtf8(row.camera) + "\nsignal" + suffix +
                    "2=" + signalCaption + "2\nUseMode_ID1=1\nUseMode" + suffix +
                    "1=" + QString::fromUtf8(row.lobby) + "\n" +
                    DefaultModeLines(suffix, modeCaption, 2, 12);
        // The flags are the same for each language, so their section is created by the first save,
        // right after the English names. The later saves find the same keys there and add no
        // second copy.
        if (row.language == 0) {
            expected += QStringLiteral("[SignalName]\nUseMode_Save1=1\n");
            for (int n = 2; n <= 12; ++n) {
                expected += QStringLiteral("UseMode_Save%1=0\n").arg(n);
            }
        }
    }
    EXPECT_EQ(folder.Read(QStringLiteral("Config/Setting.ini")).toStdString(),
              expected.toStdString());

    for (const LanguageRow& row : kLanguages) {
        SCOPED_TRACE(row.suffix);
        SetDevice(DeviceKind::VideoWall, 0, row.language);
        // Clears names and flags before loading, so a value that passes below came from the file
        // or the captions and not from the previous turn.
        names = ViewNames();
        saved = UserModeSavedTables();
        files.LoadSignalNames(context, names, saved);
        EXPECT_EQ(names.m_signalNames[0], QString::fromUtf8(row.camera));
        // Index 2 is source 3, which was never saved, so it gets the language's caption and its
        // number.
        EXPECT_EQ(names.m_signalNames[2], QString::fromUtf8(row.signalCaption) + "3");
        EXPECT_EQ(names.m_sceneNames[0], QString::fromUtf8(row.lobby));
        EXPECT_EQ(names.m_sceneNames[11], QString::fromUtf8(row.modeCaption) + "12");
        EXPECT_EQ(saved.other[0], 1);
        EXPECT_EQ(saved.other[1], 0);
    }
}

// A Setting.ini of the older program: UTF-16LE with its mark and CRLF lines. Its names are read,
// and saving keeps the file in its encoding, changes its keys in place and adds the new ones at
// the end of their sections.
TEST_F(NameFilesTest, AnOlderUtf16FileIsReadAndWrittenBackInItsEncoding)
{
    // Holds just one source name, one mode name and one flag, which leaves room to see both what
    // is kept and where missing keys are added.
    const QString older = QString::fromUtf8("[SignalName_C]\r\nsignal_C1=摄像机\r\n"
                                            "UseMode_C3=夜间\r\n[SignalName]\r\n"
                                            "UseMode_Save3=1\r\n");
    // The two bytes are the UTF-16 little-endian byte order mark. The text follows as raw 16-bit
    // units, hence size() * 2 bytes, taken in the machine's own byte order, which matches the mark
    // on a little-endian machine.
    QByteArray bytes("\xFF\xFE");
    bytes.append(reinterpret_cast<const char*>(older.utf16()), older.size() * 2);
    folder.Write(QStringLiteral("Config/Setting.ini"), bytes);

    SetDevice(DeviceKind::VideoWall, 0, 1);
    // Has to come before the save, because this load fills the modes missing from the file with
    // the default names that the save then writes out.
    files.LoadSignalNames(context, names, saved);
    EXPECT_EQ(names.m_signalNames[0], QString::fromUtf8("摄像机"));
    EXPECT_EQ(names.m_signalNames[1], QString::fromUtf8("信号源 2"));
    EXPECT_EQ(names.m_sceneNames[2], QString::fromUtf8("夜间"));
    EXPECT_EQ(names.m_sceneNames[0], QString::fromUtf8("用户模式 1"));
    EXPECT_EQ(saved.other[2], 1);
    EXPECT_EQ(saved.other[0], 0);

    // Source 1 keeps its name and source 2 is new, so one key is rewritten where it stands and one
    // is added to the section.
    files.SaveSignalNames(context, true, {QString::fromUtf8("摄像机"), QString::fromUtf8("会议室")},
                          names, saved);
    const QString crlf = QStringLiteral("\r\n");
    const QString modeCaption = QString::fromUtf8("用户模式 ");
    // The two old keys keep their places at the top. New ones follow in the order they are
    // written: source 2, modes 1 and 2, then for mode 3 only its number, because UseMode_C3
    // already stands above, and then modes 4 to 12.
    QString expected = QString::fromUtf8("[SignalName_C]\r\nsignal_C1=摄像机\r\n"
                                         "UseMode_C3=夜间\r\nsignal_C2=会议室\r\n") +
                       DefaultModeLines(QStringLiteral("_C"), modeCaption, 1, 2, crlf) +
                       QStringLiteral("UseMode_ID3=3\r\n") +
                       DefaultModeLines(QStringLiteral("_C"), modeCaption, 4, 12, crlf) +
                       QStringLiteral("[SignalName]\r\nUseMode_Save3=1\r\n");
    // Mode 3 is left out because its flag line was already in the file and stays first in its
    // section.
    for (const int n : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        expected += QStringLiteral("UseMode_Save%1=0\r\n").arg(n);
    }
    const QByteArray written = folder.Read(QStringLiteral("Config/Setting.ini"));
    // Must hold before the text is decoded: the next step skips these two bytes and counts the
    // rest as 16-bit units.
    ASSERT_TRUE(written.startsWith("\xFF\xFE"));
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(written.constData() + 2),
                                 (written.size() - 2) / 2)
                  .toStdString(),
              expected.toStdString());

    // Traditional Chinese has no names in the file: its defaults.
    SetDevice(DeviceKind::VideoWall, 0, 2);
    // The names still hold the Chinese values from before, so this also shows that a load replaces
    // old names with defaults where the file has none.
    files.LoadSignalNames(context, names, saved);
    EXPECT_EQ(names.m_signalNames[0], QString::fromUtf8("訊號源 1"));
    EXPECT_EQ(names.m_sceneNames[2], QString::fromUtf8("記憶模式 3"));
}

TEST_F(NameFilesTest, EachLanguageKeepsItsOwnSignalNames)
{
    SetDevice(DeviceKind::VideoWall, 0);
    files.LoadSignalNames(context, names, saved);
    EXPECT_EQ(names.m_signalNames[0], QLatin1String("Signal Source 1"));
    EXPECT_EQ(names.m_signalNames[23], QLatin1String("Signal Source 24"));

    QStringList tree = Items(24, QStringLiteral("Signal Source "));
    // Index 2 is source 3, stored as signal_E3.
    tree[2] = QStringLiteral("Camera");
    files.SaveSignalNames(context, true, tree, names, saved);
    EXPECT_EQ(Setting(QStringLiteral("SignalName_E"), QStringLiteral("signal_E3")),
              QLatin1String("Camera"));

    SetDevice(DeviceKind::VideoWall, 0, 1);
    // "Camera" is still in memory and in the English section. Loading Chinese must take neither
    // and fall back to its own caption.
    files.LoadSignalNames(context, names, saved);
    EXPECT_EQ(names.m_signalNames[2], QStringLiteral("信号源 3"));

    SetDevice(DeviceKind::VideoWall, 0, 0);
    files.LoadSignalNames(context, names, saved);
    EXPECT_EQ(names.m_signalNames[2], QLatin1String("Camera"));
    EXPECT_EQ(names.m_signalNames[3], QLatin1String("Signal Source 4"));
}

TEST_F(NameFilesTest, OnlyTheFirst24TreeItemsAreSaved)
{
    SetDevice(DeviceKind::Processor, 9);
    // Thirty items go in, but keys stop at signal_E24. The save also copies the names it takes
    // from the tree into the names in memory, as the check of index 23 shows.
    files.SaveSignalNames(context, true, Items(30, QStringLiteral("In ")), names, saved);
    const QString section = SignalSection(true);
    EXPECT_EQ(Setting(section, QStringLiteral("signal_E24")), QLatin1String("In 24"));
    EXPECT_EQ(Setting(section, QStringLiteral("signal_E25")), QLatin1String("<none>"));
    EXPECT_EQ(names.m_signalNames[23], QLatin1String("In 24"));

    // The separation kind takes no names from the tree.
    SetDevice(DeviceKind::Separation, 105);
    files.SaveSignalNames(context, true, Items(3, QStringLiteral("X")), names, saved);
    EXPECT_EQ(Setting(QStringLiteral("SignalName_E"), QStringLiteral("signal_E1")),
              QLatin1String("<none>"));
}

TEST_F(NameFilesTest, SeparationUserModesWriteNamesOnlyWhenRenamed)
{
    SetDevice(DeviceKind::Separation, 105);
    files.LoadSignalNames(context, names, saved);
    EXPECT_EQ(names.m_userModeNames[4], QLatin1String("User Mode 5"));
    EXPECT_EQ(names.m_userModeNames[199], QLatin1String("User Mode 200"));

    // Without the flag nothing at all is written for the separation kind.
    files.SaveUseModeNames(context, false, names, saved);
    // Looks for the file itself, since a check of single keys would miss an unrelated section
    // being created.
    EXPECT_FALSE(QFile::exists(SettingPath()));

    // Nothing has been renamed yet, so the flags are written, zeros included, but neither a name
    // nor a number key appears for mode 5.
    files.SaveUseModeNames(context, true, names, saved);
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S"), QStringLiteral("UseMode_Save5")),
              QLatin1String("0"));
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S_E"), QStringLiteral("UseMode_E5")),
              QLatin1String("<none>"));
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S_E"), QStringLiteral("UseMode_ID5")),
              QLatin1String("<none>"));

    // A name that differs from its default brings in both keys for the mode, its number and its
    // name.
    names.m_userModeNames[4] = QStringLiteral("Lobby");
    files.SaveUseModeNames(context, true, names, saved);
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S_E"), QStringLiteral("UseMode_ID5")),
              QLatin1String("5"));
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S_E"), QStringLiteral("UseMode_E5")),
              QLatin1String("Lobby"));
    // A name that equals its default in another case is still the default.
    names.m_userModeNames[5] = QStringLiteral("user mode 6");
    files.SaveUseModeNames(context, true, names, saved);
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S_E"), QStringLiteral("UseMode_E6")),
              QLatin1String("<none>"));
}

// A separation mode renamed and then given its default name again keeps the default after a
// restart: the custom name stored before is overwritten, not left to come back.
TEST_F(NameFilesTest, ASeparationModeRenamedBackToItsDefaultStaysDefault)
{
    SetDevice(DeviceKind::Separation, 105);
    files.LoadSignalNames(context, names, saved);
    // This first save puts "Lobby" on disk. Without it the later save would have no stored name to
    // overwrite, and the default would simply be left out.
    names.m_userModeNames[4] = QStringLiteral("Lobby");
    files.SaveUseModeNames(context, true, names, saved);
    // A default name is normally not written, but here the key already exists. Skipping it would
    // leave "Lobby" in the file to return at the next load.
    names.m_userModeNames[4] = QStringLiteral("User Mode 5");
    files.SaveUseModeNames(context, true, names, saved);
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S_E"), QStringLiteral("UseMode_E5")),
              QLatin1String("User Mode 5"));
    // Modes never renamed stay out of the file.
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S_E"), QStringLiteral("UseMode_E6")),
              QLatin1String("<none>"));

    // Fresh names play the part of a restarted program, so the result can come only from the file
    // or the defaults.
    ViewNames restarted;
    files.LoadSignalNames(context, restarted, saved);
    EXPECT_EQ(restarted.m_userModeNames[4], QLatin1String("User Mode 5"));
}

// The flag tables hold modes 1 to 200 of the separation kind, the last in the last slot and
// nothing in the table after it.
TEST_F(NameFilesTest, TheLastSeparationModeHasTheLastSlotOfItsFlagTable)
{
    SetDevice(DeviceKind::Separation, 105);
    // The file is written directly here rather than by a save, so its folder is made first.
    ProgramFolder::MakeFolderFor(SettingPath());
    const auto write = [&](const char* key, int value) {
        ProfileIni::WriteInt(SettingPath(), QStringLiteral("SignalName_S"), QLatin1String(key),
                             value);
    };
    // The values 1, 0, 1 for modes 1, 199 and 200 make a shift by one slot visible: mode 200 has
    // to land in slot 199 and mode 199 in slot 198.
    write("UseMode_Save1", 1);
    write("UseMode_Save199", 0);
    write("UseMode_Save200", 1);
    files.LoadSignalNames(context, names, saved);
    EXPECT_EQ(saved.newGeneration[0], 1);
    EXPECT_EQ(saved.newGeneration[198], 0);
    EXPECT_EQ(saved.newGeneration[199], 1);
    // Compares with an all-zero table, so a flag of mode 200 that ran over into the other table
    // would be caught.
    EXPECT_EQ(saved.other, decltype(saved.other){});
    EXPECT_EQ(names.m_userModeNames[199], QLatin1String("User Mode 200"));

    // The last two flags are exchanged before saving, so the file passes only if both were written
    // anew from their own slots.
    saved.newGeneration[199] = 0;
    saved.newGeneration[198] = 1;
    files.SaveUseModeNames(context, true, names, saved);
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S"), QStringLiteral("UseMode_Save1")),
              QLatin1String("1"));
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S"), QStringLiteral("UseMode_Save199")),
              QLatin1String("1"));
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S"), QStringLiteral("UseMode_Save200")),
              QLatin1String("0"));
}

TEST_F(NameFilesTest, UserModeFlagsOfNewModelsLiveWithoutSuffix)
{
    SetDevice(DeviceKind::Processor, 25, 0);
    // Loaded first so that the names hold their defaults. The processor kind writes those out too,
    // unlike the separation kind, which is why UseMode_E32 is expected below.
    files.LoadSignalNames(context, names, saved);
    saved.newGeneration[2] = 1; // mode 3
    files.SaveUseModeNames(context, true, names, saved);
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S"), QStringLiteral("UseMode_Save3")),
              QLatin1String("1"));
    // Every one of the 32 modes is written, names with their numbers.
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S_E"), QStringLiteral("UseMode_ID32")),
              QLatin1String("32"));
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S_E"), QStringLiteral("UseMode_E32")),
              QLatin1String("User Mode 32"));
    EXPECT_EQ(Setting(QStringLiteral("SignalName_S"), QStringLiteral("UseMode_Save33")),
              QLatin1String("<none>"));

    // A fresh table and another language: the flag of mode 3, saved under English, must be found
    // again because its section carries no language suffix.
    UserModeSavedTables reloaded;
    SetDevice(DeviceKind::Processor, 25, 2);
    files.LoadSignalNames(context, names, reloaded);
    EXPECT_EQ(reloaded.newGeneration[2], 1);
    EXPECT_EQ(names.m_userModeNames[0], QStringLiteral("記憶模式 1"));
}

TEST_F(NameFilesTest, OlderModelsKeepTwelveModesInTheirSignalSection)
{
    SetDevice(DeviceKind::Processor, 4);
    files.LoadSignalNames(context, names, saved);
    // This model uses the scene names and the "other" flags, where slot 11 is mode 12, the last
    // one. The newer model above uses the user mode names and the "newGeneration" flags instead.
    names.m_sceneNames[11] = QStringLiteral("Night");
    saved.other[11] = 1; // mode 12
    files.SaveUseModeNames(context, true, names, saved);
    // The section names are asked of the model, as its signal section holds the modes as well. The
    // name goes under the section with the language suffix and the flag under the one without it.
    EXPECT_EQ(Setting(SignalSection(true), QStringLiteral("UseMode_E12")), QLatin1String("Night"));
    EXPECT_EQ(Setting(SignalSection(false), QStringLiteral("UseMode_Save12")), QLatin1String("1"));
    EXPECT_EQ(Setting(SignalSection(false), QStringLiteral("UseMode_Save13")),
              QLatin1String("<none>"));
}

TEST_F(NameFilesTest, TourNamesOnlyForSeparationModels104To109)
{
    SetDevice(DeviceKind::Separation, 101);
    files.LoadSignalNames(context, names, saved);
    // For model 101 the load leaves these names empty instead of filling in defaults, and the save
    // that follows writes no key for them.
    EXPECT_TRUE(names.m_layoutLoopNames[0].isEmpty());
    files.SaveSignalNames(context, true, {}, names, saved);
    EXPECT_EQ(Setting(QStringLiteral("LoopInfo_E"), QStringLiteral("LoopName_E1")),
              QLatin1String("<none>"));

    SetDevice(DeviceKind::Separation, 105);
    files.LoadSignalNames(context, names, saved);
    EXPECT_EQ(names.m_layoutLoopNames[0], QLatin1String("Layout Loop 1"));
    EXPECT_EQ(names.m_layoutLoopNames[7], QLatin1String("Layout Loop 8"));
    EXPECT_EQ(names.m_sourceGroupNames[31], QLatin1String("SourceGroup 32"));
    // Index 1 is group 2, stored as SGroupName_E2. Group names are saved together with the signal
    // names, even when the tree passed in is empty.
    names.m_sourceGroupNames[1] = QStringLiteral("Cameras");
    files.SaveSignalNames(context, true, {}, names, saved);
    EXPECT_EQ(Setting(QStringLiteral("SGroupInfo_E"), QStringLiteral("SGroupName_E2")),
              QLatin1String("Cameras"));
}

TEST_F(NameFilesTest, SwitchesAndWindowNames)
{
    SetDevice(DeviceKind::Processor, 9);
    // The group-source prompt is on when the key is missing.
    files.LoadSignalNames(context, names, saved);
    EXPECT_TRUE(names.m_groupSourcePrompt);
    // This is the Config.ini in the model's own folder. The input types further down are read from
    // the Config.ini of the data folder itself. The section name is spelled as the program reads
    // it and has to match exactly.
    folder.Write(QStringLiteral("m/Config/Config.ini"), "[Infomation]\nGroupSourceSwitch=0\n");
    files.LoadSignalNames(context, names, saved);
    EXPECT_FALSE(names.m_groupSourcePrompt);

    // Input types: without the program's Config.ini every input is "DVI", a change of letter
    // case alone does not mark the pane stale.
    QString typeSection;
    model->GetSourceTypeSection(typeSection);
    InputTypeNames types;
    // Filled with a type other than the default, so the load has something to change in each of
    // the 24 inputs.
    for (int n = 0; n < 24; ++n) {
        types.Set(n, QStringLiteral("HDMI"));
    }
    // Filling the names may itself mark them stale. Clearing the mark here means that the next
    // check sees only what the load did.
    types.SetStale(false);
    files.LoadInputTypes(context, types);
    EXPECT_TRUE(types.IsStale());
    EXPECT_EQ(types.Names(), QStringList(24, QStringLiteral("DVI")));
    types.SetStale(false);
    // S3 is the third input, which already holds "DVI". The value "dvi" differs only in case, so
    // the mark must stay off.
    folder.Write(QStringLiteral("Config/Config.ini"), ("[" + typeSection + "]\nS3=dvi\n").toUtf8());
    files.LoadInputTypes(context, types);
    EXPECT_FALSE(types.IsStale());
    // Now S3 differs from "DVI" in more than case, so the pane is marked stale. The name is kept
    // as the file spells it, and inputs without a key remain "DVI".
    folder.Write(QStringLiteral("Config/Config.ini"),
                 ("[" + typeSection + "]\nS3=hdmi\n").toUtf8());
    files.LoadInputTypes(context, types);
    EXPECT_TRUE(types.IsStale());
    EXPECT_EQ(types.Names().value(2), QLatin1String("hdmi"));
    EXPECT_EQ(types.Names().value(3), QLatin1String("DVI"));

    // Window names: the processor kind's under its model's processor-type key, the others under
    // their kind's base, each followed by the wall state.
    QString typeKey;
    model->GetProcessorTypeKey(typeKey);
    // The second argument is the wall state and the third the window number: state 4 and window 3
    // give the section key followed by "4" and the entry WindowName_3.
    files.SetWindowName(context, 4, 3, QStringLiteral("Desk"));
    EXPECT_EQ(Setting(typeKey + "4", QStringLiteral("WindowName_3")), QLatin1String("Desk"));
    // The same window in wall state 0 has no name, since each wall state has its own section.
    EXPECT_TRUE(files.GetWindowName(context, 0, 3).isEmpty());

    SetDevice(DeviceKind::VideoWall, 0);
    files.SetWindowName(context, 0, 2, QStringLiteral("Stage"));
    EXPECT_EQ(Setting(QStringLiteral("DEVICE_TYPE0"), QStringLiteral("WindowName_2")),
              QLatin1String("Stage"));
    EXPECT_EQ(files.GetWindowName(context, 0, 2), QLatin1String("Stage"));
    EXPECT_TRUE(files.GetWindowName(context, 1, 2).isEmpty());
    SetDevice(DeviceKind::Separation, 105);
    files.SetWindowName(context, 3, 1, QStringLiteral("A"));
    // The last digit of the section is wall state 3, appended to the kind's base just as the 0 is
    // in DEVICE_TYPE0.
    EXPECT_EQ(Setting(QStringLiteral("SEPARATION_TYPE_7353"), QStringLiteral("WindowName_1")),
              QLatin1String("A"));
}

TEST_F(NameFilesTest, AppStateWritesTheKindSectionOnlyForProcessors)
{
    ConnectionSettings connection;
    connection.m_connected = 1;
    // A mode of 5 is expected in the file as 1, and so is the 3 given to AddStaticIP below: what
    // is stored tells only that the value is not zero.
    connection.m_connectMode = 5;
    connection.m_deviceIp = QStringLiteral("10.1.2.3");
    connection.m_comIndex = 2;
    connection.m_baudIndex = 4;
    connection.m_addStaticIp = 3;
    // The record only points at the connection, the flags and the scene names, so these have to
    // stay alive and unmoved until the last save.
    AppStateRecord state;
    state.connection = &connection;
    state.kindSection = QStringLiteral("PROCESSOR_CONFIG");
    // Differs from the context's language, which is 0 here, so the Language key checked below
    // shows that the record's value is the one written.
    state.language = 1;
    state.modelCode = 25;
    state.currentUserMode = 4;
    state.pictureState = true;
    state.osdState = false;
    state.advancedEffect = 7;
    state.scheduleRunning = true;
    state.sourceCount = 24;
    saved.other[1] = 1; // mode 2
    state.saved = &saved;
    names.m_sceneNames[1] = QStringLiteral("Two");
    state.sceneNames = &names.m_sceneNames;
    const QString kindFile = folder.Path(QStringLiteral("Config/ConfigInfo_P.ini"));

    SetDevice(DeviceKind::VideoWall, 0);
    files.SaveAppState(context, kindFile, state);
    // The connection keys come first, in their order.
    const QByteArray connectKeys("[CONNECT_CONFIG]\nConnect_State=1\nConnect_Mode=1\n"
                                 "IP=10.1.2.3\nPort=1001\nCOM=2\nBaudRate=4\n");
    // Compares only the start of the file, because further keys of the same save, such as
    // AddStaticIP, may follow these.
    EXPECT_EQ(folder.Read(QStringLiteral("Config/Config.ini")).left(connectKeys.size()),
              connectKeys);
    EXPECT_FALSE(QFile::exists(kindFile));

    SetDevice(DeviceKind::Processor, 25);
    // The same record again, now with a processor in the context: that alone makes the kind's file
    // appear.
    files.SaveAppState(context, kindFile, state);
    const auto key = [&](const char* name) {
        return ProfileIni::GetString(kindFile, QStringLiteral("PROCESSOR_CONFIG"),
                                     QLatin1String(name), QStringLiteral("<none>"));
    };
    EXPECT_EQ(key("Language"), QLatin1String("1"));
    EXPECT_EQ(key("Device_Model"), QLatin1String("25"));
    EXPECT_EQ(key("UserMode"), QLatin1String("4"));
    EXPECT_EQ(key("Picture"), QLatin1String("1"));
    EXPECT_EQ(key("OSD_State"), QLatin1String("0"));
    EXPECT_EQ(key("Advanced_effect"), QLatin1String("7"));
    EXPECT_EQ(key("Task_State"), QLatin1String("1"));
    EXPECT_EQ(key("nSourceNum"), QLatin1String("24"));
    // Slot 1 of the flags and of the scene names is mode 2. Mode 1 is written as well, with 0, and
    // the keys end before mode 13.
    EXPECT_EQ(key("SaveMode2_State"), QLatin1String("1"));
    EXPECT_EQ(key("SaveMode1_State"), QLatin1String("0"));
    EXPECT_EQ(key("UserMode2_Name"), QLatin1String("Two"));
    EXPECT_EQ(key("SaveMode13_State"), QLatin1String("<none>"));
    // Read from the data folder itself although the processor's model folder is "m": the
    // connection settings do not move with the model.
    EXPECT_EQ(ProfileIni::GetString(folder.Path(QStringLiteral("Config/Config.ini")),
                                    QStringLiteral("CONNECT_CONFIG"),
                                    QStringLiteral("AddStaticIP")),
              QLatin1String("1"));
}

// The schedule communicate switch: off while no file holds it; the processor kind keeps it in the
// model's schedule section, every other kind in the section with the empty name, which must be
// written and read back like any other and is not the keys before the first section.
TEST_F(NameFilesTest, TheCommunicateSwitchRoundTripsInTheSectionOfItsKind)
{
    const struct
    {
        DeviceKind kind;
        ModelCode code;
    } cases[] = {{DeviceKind::Processor, 9},
                 {DeviceKind::VideoWall, 0},
                 {DeviceKind::Separation, 105},
                 {DeviceKind::EdgeBlending, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        SetDevice(row.kind, row.code);
        // The kinds without a model share one Setting.ini, so the switch saved by the row before
        // would otherwise still be found and the "off while missing" check would fail.
        QFile::remove(SettingPath());
        QString section;
        // Only a processor fills in the section name. For the other kinds it stays empty, and the
        // expected file then starts with the header "[]".
        if (model) {
            QString entry;
            QString suffix;
            model->GetScheduleNames(section, entry, suffix);
            ASSERT_FALSE(section.isEmpty());
        }
        // Set to the opposite of what is expected, here and before the later loads, so a load that
        // leaves the switch untouched cannot pass.
        names.m_scheduleCommunicate = true;
        files.LoadCommunicateState(context, names);
        EXPECT_FALSE(names.m_scheduleCommunicate);

        names.m_scheduleCommunicate = true;
        files.SaveCommunicateState(context, names);
        QFile file(SettingPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Compares the whole file, so the save must write this one key and nothing else. The key's
        // spelling is part of the file format and has to stay as it is.
        EXPECT_EQ(QString::fromUtf8(file.readAll()), "[" + section + "]\nCommubicateState=1\n");
        names.m_scheduleCommunicate = false;
        files.LoadCommunicateState(context, names);
        EXPECT_TRUE(names.m_scheduleCommunicate);

        // Saving "off" must overwrite the stored 1. If the key were left alone, the load would
        // turn the switch on again.
        names.m_scheduleCommunicate = false;
        files.SaveCommunicateState(context, names);
        names.m_scheduleCommunicate = true;
        files.LoadCommunicateState(context, names);
        EXPECT_FALSE(names.m_scheduleCommunicate);
    }

    SetDevice(DeviceKind::VideoWall, 0);
    // Here the key stands before the first section header. The switch is off at this point, so a
    // load that took these keys for the section with the empty name would turn it on.
    folder.Write(QStringLiteral("Config/Setting.ini"), "CommubicateState=1\n[SignalName_E]\n");
    files.LoadCommunicateState(context, names);
    EXPECT_FALSE(names.m_scheduleCommunicate);
}
