/*
 * Builds the wall's menu from plain input structs and compares the result with one-line texts, so
 * a lost, added, moved, grayed or checked entry shows up in a single string comparison. The
 * fixture fills the captions once per test, Build unwraps the menu that BuildWallMenu returns, and
 * Layout turns a list of entries into text. Layout looks at one level only, so the children of a
 * popup are passed to it separately. The cases start from the window menu per device kind and
 * model, then vary the window, the picture, the user rights, the lock and the USB data.
 */
#include "wall/menus/WallMenuModel.h"

#include "shell/language/LanguageText.h"

#include <gtest/gtest.h>

namespace {

// The menu's top level in one line: commands by number, "-" for a separator, the popups by name;
// "~" marks a grayed entry, "*" a checked one.
std::string Layout(const std::vector<WallMenuEntry>& entries)
{
    std::string out;
    for (const WallMenuEntry& entry : entries) {
        // The space goes in front of each entry except the first, so the expected texts have no
        // blank at either end.
        if (!out.empty()) {
            out += ' ';
        }
        switch (entry.command) {
        case 0:
            out += '-';
            break;
        case kUsbFilePopup:
            out += "usb";
            break;
        case kSaveModePopup:
            out += "save";
            break;
        case k3DConfigPopup:
            out += "3d";
            break;
        default:
            out += std::to_string(entry.command);
        }
        // The gray mark comes before the check mark, so an entry that is both reads "33077~*".
        // Separators pass through here too: the plain "-" in the expected texts also demands that
        // they are enabled and unchecked.
        out += entry.enabled ? "" : "~";
        out += entry.checked ? "*" : "";
    }
    return out;
}

struct MenuTest : ::testing::Test
{
    // BuildWallMenu takes its captions from this object, so it has to be filled before the first
    // Build; the caption checks below expect the English texts.
    MenuTest() { language.FillMenuCaptions(LanguageText::kEnglish); }

    WallMenu Build(const WallMenuInputs& in) const
    {
        // An empty result is a reported failure, but the test goes on with an empty menu, so the
        // other rows of a table still run. Cases that expect no menu must call BuildWallMenu
        // directly.
        const std::optional<WallMenu> menu = BuildWallMenu(in, language);
        EXPECT_TRUE(menu.has_value());
        return menu.value_or(WallMenu{});
    }

    // Only kind, model and the found window are set; everything else keeps its default, so a test
    // changes just the fields it is about.
    static WallMenuInputs WindowOf(DeviceKind kind, ModelCode model)
    {
        WallMenuInputs in;
        in.kind = kind;
        in.model = model;
        in.windowFound = true;
        return in;
    }

    LanguageText language;
};

TEST_F(MenuTest, TheWindowMenuHoldsWhatEachKindAndModelKeeps)
{
    // The kind matters as much as the model: model 9 has the 3D popup and no 33229 and 33230 as a
    // Processor, but the reverse as a VideoWall. A group that is dropped takes its separator
    // along, so two separators never follow each other in these rows.
    struct Case
    {
        DeviceKind kind;
        ModelCode model;
        const char* layout;
    } const cases[] = {
        // Save Mode, no Window Info, no freeze, no transparency, with the 3D popup.
        {DeviceKind::Processor, 9,
         "save - 33220 33221 33227 - 32994 32993 33228 3d - 33222 33223 33224 33225 - 33226"},
        // Transparency without 3D.
        {DeviceKind::Processor, 4,
         "save - 33220 33221 33227 - 32994 32993 33228 - 33231 33232 33233 - 33222 33223 33224 "
         "33225 - 33226"},
        // A new model: Window Info and Freeze/Active, no Save Mode.
        {DeviceKind::Processor, 20,
         "32998 33220 33221 33227 - 32994 32993 33228 - 33229 33230 - 33231 33232 33233 - 33222 "
         "33223 33224 33225 - 33226"},
        // New, freeze, but no transparency (23 and 27 lack it).
        {DeviceKind::Processor, 23,
         "32998 33220 33221 33227 - 32994 32993 33228 - 33229 33230 - 33222 33223 33224 33225 - "
         "33226"},
        // 33 to 36 drop Edge Feathering.
        {DeviceKind::Processor, 35,
         "32998 33220 33221 33227 - 32994 32993 33228 - 33229 33230 - 33231 33233 - 33222 33223 "
         "33224 33225 - 33226"},
        // Model 10 grays the layer and freeze commands of a found window.
        {DeviceKind::Processor, 10,
         "save - 33220~ 33221~ 33227 - 32994 32993 33228 - 33222 33223 33224 33225 - 33226"},
        {DeviceKind::VideoWall, 9,
         "save - 33220 33221 33227 - 32994 32993 33228 - 33229 33230 - 33222 33223 33224 33225 - "
         "33226"},
        {DeviceKind::Separation, 101,
         "33220 33221 33227 - 32994 32993 33228 - 33222 33223 33224 33225 - 33226"},
        {DeviceKind::Separation, 103,
         "33220 33221 33227 - 32994 32993 33228 - 33229 33230 - 33222 33223 33224 33225 - 33226"},
    };
    for (const Case& c : cases) {
        const WallMenu menu = Build(WindowOf(c.kind, c.model));
        // No row puts a picture under the pointer, so the window menu must be built. The model
        // number is streamed into the message because it helps to tell which row failed.
        EXPECT_FALSE(menu.picture) << c.model;
        EXPECT_EQ(Layout(menu.entries), c.layout) << c.model;
    }
}

TEST_F(MenuTest, WithoutAWindowTheWindowItemsAreGrayedButCloseAllStays)
{
    // The kind is left at its default here, and the rows hold the same commands as the Processor
    // rows of models 9, 4 and 20 above. Graying changes marks, not the set of entries. The save
    // popup and 33226 stay enabled in each row.
    struct Case
    {
        ModelCode model;
        bool onPicture;
        bool uploadRunning;
        const char* layout;
    } const cases[] = {
        {9, false, false,
         "save - 33220~ 33221~ 33227~ - 32994~ 32993~ 33228~ 3d~ - 33222~ 33223~ 33224~ 33225~ - "
         "33226"},
        {4, false, false,
         "save - 33220~ 33221~ 33227~ - 32994~ 32993~ 33228~ - 33231~ 33232~ 33233~ - 33222~ "
         "33223~ 33224~ 33225~ - 33226"},
        {20, false, false,
         "32998~ 33220~ 33221~ 33227~ - 32994~ 32993~ 33228~ - 33229~ 33230~ - 33231~ 33232~ "
         "33233~ - 33222~ 33223~ 33224~ 33225~ - 33226"},
        // A picture under the pointer while the OSD layer is closed: the window menu, not grayed.
        {9, true, false,
         "save - 33220 33221 33227 - 32994 32993 33228 3d - 33222 33223 33224 33225 - 33226"},
        // ... unless an upload runs.
        {9, true, true,
         "save - 33220~ 33221~ 33227~ - 32994~ 32993~ 33228~ 3d~ - 33222~ 33223~ 33224~ 33225~ - "
         "33226"},
    };
    for (const Case& c : cases) {
        // Neither windowFound nor osdLayerOpen is set. That makes onPicture alone lift the
        // graying, and keeps the picture menu of the next test from opening.
        WallMenuInputs in;
        in.model = c.model;
        in.onPicture = c.onPicture;
        in.uploadRunning = c.uploadRunning;
        EXPECT_EQ(Layout(Build(in).entries), c.layout) << c.model << c.onPicture;
    }
}

TEST_F(MenuTest, ThePictureMenuDependsOnKindModelAndLayer)
{
    // On model 9 the picture index decides about 33106: index 0 has it, index 3 does not. The
    // Separation row gets 33249 in front, and models 20 and 36 are left with the last two
    // commands.
    struct Case
    {
        DeviceKind kind;
        ModelCode model;
        int pictureIndex;
        const char* layout;
    } const cases[] = {
        {DeviceKind::Processor, 9, 0, "33105 33106 - 33247 33245"},
        {DeviceKind::Processor, 9, 3, "33105 - 33247 33245"},
        {DeviceKind::Separation, 101, 0, "33249 33105 33106 - 33247 33245"},
        {DeviceKind::Processor, 20, 0, "33247 33245"},
        {DeviceKind::Processor, 36, 3, "33247 33245"},
    };
    for (const Case& c : cases) {
        WallMenuInputs in;
        in.kind = c.kind;
        in.model = c.model;
        // Both flags are needed for the picture menu: with onPicture alone the previous test gets
        // the window menu.
        in.onPicture = true;
        in.osdLayerOpen = true;
        in.pictureIndex = c.pictureIndex;
        const WallMenu menu = Build(in);
        EXPECT_TRUE(menu.picture);
        EXPECT_EQ(Layout(menu.entries), c.layout) << c.model << ' ' << c.pictureIndex;
    }
    WallMenuInputs in;
    in.onPicture = true;
    in.osdLayerOpen = true;
    EXPECT_EQ(Build(in).entries.front().caption, "Replace picture");
    // The only change to inputs that just gave a picture menu, so this flag by itself brings the
    // window menu back.
    in.actualPictureMode = true;
    EXPECT_FALSE(Build(in).picture);
}

TEST_F(MenuTest, NoMenuOpensForEdgeBlendingAPlainUserOrTheWallLock)
{
    // Each of the three inputs differs in one respect from a Processor with model 9 and a found
    // window, which does get a menu, so each refusal has a single cause.
    WallMenuInputs blending = WindowOf(DeviceKind::EdgeBlending, 9);
    WallMenuInputs user = WindowOf(DeviceKind::Processor, 9);
    user.rightsLevel = kPlainUserRights;
    WallMenuInputs locked = WindowOf(DeviceKind::Processor, 9);
    locked.wallPositionLocked = true;
    for (const WallMenuInputs& in : {blending, user, locked}) {
        EXPECT_FALSE(BuildWallMenu(in, language).has_value());
    }
    // The same input with another rights level gets its menu, which shows that the level was what
    // held it back.
    user.rightsLevel = 1;
    EXPECT_TRUE(BuildWallMenu(user, language).has_value());
}

TEST_F(MenuTest, CaptionsAndChecksFollowTheWindow)
{
    WallMenuInputs in = WindowOf(DeviceKind::Processor, 9);
    in.windowLocked = true;
    in.windowPart = true;
    in.window3DMode = 4;
    // Index n of modeSaved belongs to command 33066 + n, so indexes 0 and 11 check 33066 and
    // 33077. With modeCount 8 the entries from index 8 on, 33074 to 33077, are grayed. Entry 11 is
    // saved and beyond the count, so it carries both marks.
    in.modeSaved[0] = true;
    in.modeSaved[11] = true;
    in.modeCount = 8;
    const WallMenu menu = Build(in);
    EXPECT_TRUE(menu.Find(32994)->checked);
    EXPECT_EQ(menu.Find(33228)->caption, "Part→Full");
    const WallMenuEntry& popup3D = *menu.Find(k3DConfigPopup);
    EXPECT_EQ(popup3D.caption, "3D Config (3D)");
    EXPECT_EQ(Layout(popup3D.children), "33500 33501 33502 33503 33504* 33505 33506");
    // Find also reaches into the popups: 33504 is a child of the 3D popup and not a top-level
    // entry. It is 33500 plus the mode 4 set above.
    EXPECT_EQ(menu.Find(33504)->caption, "Interlaced(Even)");
    const WallMenuEntry& save = *menu.Find(kSaveModePopup);
    EXPECT_EQ(save.caption, "Save Mode ");
    // The captions count from one, so index 8 is "Save Mode 9". The popup's own caption ends in a
    // blank where the number would stand.
    EXPECT_EQ(save.children[8].caption, "Save Mode 9");
    EXPECT_EQ(Layout(save.children), "33066* 33067 33068 33069 33070 33071 33072 33073 33074~ "
                                     "33075~ 33076~ 33077~*");

    in.windowPart = false;
    in.windowLocked = false;
    // 0 is the plain 2D mode, while 7 and -1 lie just outside the seven children 33500 to 33506.
    // All three give the 2D caption, but only 0 checks an entry.
    for (int mode : {0, 7, -1}) {
        in.window3DMode = mode;
        const WallMenu plain = Build(in);
        EXPECT_EQ(plain.Find(33228)->caption, "Full→Part");
        EXPECT_FALSE(plain.Find(32994)->checked);
        EXPECT_EQ(plain.Find(k3DConfigPopup)->caption, "3D Config (2D)") << mode;
        // A mode the device should not report checks nothing.
        EXPECT_EQ(plain.Find(33500)->checked, mode == 0) << mode;
    }
    // More modes than the twelve entries is allowed: the last entry becomes enabled and no index
    // runs past the list.
    in.modeCount = 40;
    EXPECT_TRUE(Build(in).Find(33077)->enabled);
}

TEST_F(MenuTest, TheUsbFilesOfModelOneAreNamedEnabledAndCheckedFromTheProgramTable)
{
    WallMenuInputs in = WindowOf(DeviceKind::Processor, 1);
    in.windowSource = 6;
    // The count enables the first three entries, and the zero-based current index 1 checks 33521 +
    // 1 = 33522. Program 4 lies beyond the count, yet keeps its name while grayed. Program 1 is
    // not valid, so it falls back to the one-based "USBFile 2".
    in.usb.count = 3;
    in.usb.currentIndex = 1;
    in.usb.programs[0] = {true, "Intro.mp4"};
    in.usb.programs[4] = {true, "Late.mp4"};
    in.usb.current = {true, "Now: Show.mp4"};
    const WallMenu menu = Build(in);
    // The assertion ends the test if another entry is in front, because the checks below index the
    // children of this popup.
    ASSERT_EQ(menu.entries.front().command, kUsbFilePopup);
    const WallMenuEntry& usb = menu.entries.front();
    EXPECT_EQ(usb.caption, "Now: Show.mp4");
    EXPECT_EQ(Layout(usb.children),
              "33521 33522* 33523 33524~ 33525~ 33526~ 33527~ 33528~ 33529~ 33530~");
    EXPECT_EQ(usb.children[0].caption, "Intro.mp4");
    EXPECT_EQ(usb.children[1].caption, "USBFile 2");
    EXPECT_EQ(usb.children[4].caption, "Late.mp4");

    // Counts and indexes the device should not send: clamped, or nothing checked.
    in.usb.count = 99;
    // The ten entries have indexes 0 to 9, so 10 is the first one past the end and nothing is
    // checked. The count of 99 enables all ten.
    in.usb.currentIndex = 10;
    // The text itself stays in place; clearing the flag is enough to get the fallback caption.
    in.usb.current.valid = false;
    const WallMenu wild = Build(in);
    EXPECT_EQ(wild.entries.front().caption, "USBFile ");
    EXPECT_EQ(Layout(wild.entries.front().children),
              "33521 33522 33523 33524 33525 33526 33527 33528 33529 33530");

    // Another source, another model or no window: no USB popup.
    for (auto change :
         {+[](WallMenuInputs& i) { i.windowSource = 5; }, +[](WallMenuInputs& i) { i.model = 2; },
          +[](WallMenuInputs& i) {
              i.windowFound = false;
          }}) {
        // Each change is applied to a fresh copy, so exactly one condition for the popup is broken
        // at a time. The plus signs turn the lambdas into function pointers of one type, which the
        // braced list needs.
        WallMenuInputs other = in;
        change(other);
        EXPECT_EQ(Build(other).Find(kUsbFilePopup), nullptr);
    }
}

} // namespace
