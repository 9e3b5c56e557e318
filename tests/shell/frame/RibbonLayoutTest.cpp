/*
 * Checks the ribbon's tables against each other and against the picture files that RibbonImages
 * resolves. The walks go from Categories() to a category's panels and on to PanelElements(panel),
 * which yields the elements the panel shows; an element's menu number then leads through FindMenu
 * to a menu. Category numbers are one-based while Categories() is zero-based, so a loop index c is
 * reported as c + 1.
 */
#include "shell/frame/RibbonLayout.h"

#include "shell/frame/RibbonImages.h"

#include <QFile>

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace RibbonLayout;

TEST(RibbonLayoutTest, RightsLevelChoosesTheFirstCategories)
{
    struct Case
    {
        int userType;
        std::set<int> visible;
    };
    // User type 2 alone gets a set of its own. The values 7 and -1 get the same categories as 0
    // and 1, so a user type outside the known ones still has a usable ribbon.
    const Case cases[] = {
        {0, {1, 3, 6, 9}}, {1, {1, 3, 6, 9}}, {2, {1, 10}}, {7, {1, 3, 6, 9}}, {-1, {1, 3, 6, 9}},
    };
    for (const Case& c : cases) {
        std::set<int> visible;
        // The range runs one number past each end of the valid 1 to kCategoryCount, so 0 and
        // kCategoryCount + 1 must be reported as not visible.
        for (int category = 0; category <= kCategoryCount + 1; ++category) {
            if (IsVisibleAtCreation(category, c.userType)) {
                visible.insert(category);
            }
        }
        EXPECT_EQ(visible, c.visible) << "user type " << c.userType;
    }
}

TEST(RibbonLayoutTest, EveryElementHasItsPictureTextAndMenu)
{
    ASSERT_EQ(Categories().size(), std::size_t(kCategoryCount));
    int buttons = 0;
    for (std::size_t c = 0; c < Categories().size(); ++c) {
        const CategorySpec& category = Categories()[c];
        // Comparing two truth values for inequality demands exactly one of the two: a caption
        // number or a literal name. Having both fails, and so does having neither.
        EXPECT_NE(category.caption == 0, std::string(category.name).empty()) << c + 1;
        for (const PanelSpec& panel : category.panels) {
            EXPECT_TRUE(panel.icon < 0 || QFile::exists(RibbonImages::PanelPath(panel.icon)))
                << c + 1 << " panel icon " << panel.icon;
            for (const ElementSpec& element : PanelElements(panel)) {
                const std::string where = "category " + std::to_string(c + 1) + " command " +
                                          std::to_string(element.command);
                if (element.kind == ElementKind::Button) {
                    ++buttons;
                    // The large picture wins; the small one is looked up only when the large index
                    // is negative.
                    const int image =
                        element.largeImage >= 0 ? element.largeImage : element.smallImage;
                    EXPECT_TRUE(QFile::exists(RibbonImages::Path(category.images, image)))
                        << where << " image " << image;
                    EXPECT_TRUE(element.caption != 0 || !std::string(element.text).empty())
                        << where;
                }
                if (element.menu != 0) {
                    const MenuSpec* menu = FindMenu(element.menu);
                    // This has to be an ASSERT, because the next line dereferences the pointer.
                    ASSERT_NE(menu, nullptr) << where;
                    EXPECT_FALSE(menu->items.empty()) << where;
                }
            }
        }
    }
    // Keeps the walk above from passing on nothing: with empty panels none of its checks would
    // run.
    EXPECT_GT(buttons, 150);
    EXPECT_TRUE(QFile::exists(RibbonImages::PanelPath(kAboutPanelImage)));
    EXPECT_TRUE(QFile::exists(RibbonImages::LinkStatePath(false)));
    EXPECT_TRUE(QFile::exists(RibbonImages::LinkStatePath(true)));
    // An index outside the list gives an empty path, not the name of a file that does not exist.
    EXPECT_TRUE(RibbonImages::Path(ImageList::Devices, 99).isEmpty());
    EXPECT_TRUE(RibbonImages::PanelPath(8).isEmpty());
}

TEST(RibbonLayoutTest, PanelsShowTheirGroupsInTheirVariant)
{
    // Takes a one-based category and a zero-based panel, and returns the panel's element for
    // command 33120, or a default ElementSpec if the panel has none.
    const auto effects = [](int category, int panel) {
        for (const ElementSpec& element : PanelElements(Categories()[category - 1].panels[panel])) {
            if (element.command == 33120) {
                return element;
            }
        }
        return ElementSpec{};
    };
    EXPECT_TRUE(effects(6, 0).menuDefaultCommand);
    EXPECT_TRUE(effects(6, 0).menuRightAligned);
    EXPECT_FALSE(effects(10, 1).menuDefaultCommand);
    EXPECT_FALSE(effects(11, 1).menuDefaultCommand);
    EXPECT_TRUE(effects(21, 2).menuDefaultCommand);

    // Index 16 is category 17, and its fourth panel shows no large pictures.
    for (const ElementSpec& element : PanelElements(Categories()[16].panels[3])) {
        EXPECT_EQ(element.largeImage, -1) << element.command;
    }
    const auto preset301 = PanelElements(Categories()[12].panels[0]);
    ASSERT_EQ(preset301.size(), 5u);
    EXPECT_EQ(preset301.back().command, 32782);
}

TEST(RibbonLayoutTest, LanguageCombosSitInTheToolsAndUserCategories)
{
    std::set<int> categories;
    for (std::size_t c = 0; c < Categories().size(); ++c) {
        for (const PanelSpec& panel : Categories()[c].panels) {
            for (const ElementSpec& element : PanelElements(panel)) {
                if (element.command == ID_LANGUAGE_COMBO) {
                    categories.insert(int(c) + 1);
                    // The width belongs to the place, not to the command: 0 in category 9 and 100
                    // in the other categories that hold the combo.
                    EXPECT_EQ(element.comboWidth, c + 1 == 9 ? 0 : 100);
                }
            }
        }
    }
    EXPECT_EQ(categories, (std::set<int>{9, 10, 11, 12, 14, 20}));
}

// The Select menu switches to each kind the console drives: the processor, edge blending and the
// separation wall.
TEST(RibbonLayout, TheSelectMenuReachesEveryKind)
{
    const MenuSpec* menu = FindMenu(468);
    ASSERT_NE(menu, nullptr);
    std::vector<int> commands;
    for (const MenuItemSpec& item : menu->items) {
        commands.push_back(item.command);
    }
    // Comparing vectors fixes the order of the items as well as their commands.
    EXPECT_EQ(commands, (std::vector<int>{33006, 33009, 33008}));
}
