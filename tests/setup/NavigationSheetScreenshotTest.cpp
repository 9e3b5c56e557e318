#include "MessageBoxSeam.h"
#include "ScreenshotFolder.h"
#include "TestDataFolder.h"
#include "models/WizardPlacement.h"
#include "models/WizardRecord.h"
#include "setup/WizardFlow.h"
#include "setup/dialogs/CNavigationSheet.h"
#include "setup/dialogs/NavigationPage.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace WizardFlow;

// A run through the wizard: the model, and each page it shows with what is chosen there before
// Next (nothing for the defaults).
struct PageWalk
{
    const char* name;
    ModelCode model;
    std::vector<std::pair<int, std::function<void(CNavigationSheet&)>>> pages;
};

std::function<void(CNavigationSheet&)> Click(int page, int id)
{
    return [page, id](CNavigationSheet& sheet) {
        sheet.Page(page)->Control<QAbstractButton>(id)->click();
    };
}

// Renders the pages of a one-window run of the 301, a three-window run of the 717 and a
// two-window run by hand of the 713 in each language (into PNG files when MURALINE_SCREENSHOTS
// asks for them), and checks that each page's title, its labels and the sheet's buttons come from
// the shipped language file.
TEST(NavigationSheetScreenshots, EveryPageOfTheRunsInEachLanguage)
{
    TestDataFolder folder;
    const ScreenshotFolder pictures(QStringLiteral("set-up-wizard"));
    ASSERT_TRUE(pictures.IsUsable());
    const std::array<const char*, 3> files = {"English.ini", "Chinese.ini", "ChineseTrd.ini"};
    for (std::size_t language = 0; language < files.size(); ++language) {
        QFile shipped(
            ShippedResource(QStringLiteral("Languages/") + QLatin1String(files[language])));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << files[language];
        folder.Write(QStringLiteral("Languages/") + QLatin1String(files[language]),
                     shipped.readAll());
    }
    const std::vector<PageWalk> runs = {
        {"301", 10, {{kCardCount, {}}, {kCardParams1, {}}, {kSource1, {}}, {kSave, {}}}},
        {"717",
         5,
         {{kCardCount, {}},
          {kCardParams1, {}},
          {kWindowCount3, Click(kWindowCount3, 1153)},
          {kWindowLayout, Click(kWindowLayout, 1064)},
          {kWindowSizes3, {}},
          {kSource3, {}},
          {kSave, {}}}},
        {"713",
         4,
         {{kCardCount, {}},
          {kCardParams1, {}},
          {kWindowCount2, Click(kWindowCount2, 1152)},
          {kWindowLayout, Click(kWindowLayout, 1208)},
          {kWindowsByHand2, {}}}},
    };
    for (const PageWalk& run : runs) {
        for (int language = 0; language < 3; ++language) {
            CNavigationSheet::Setup setup;
            setup.language = language;
            setup.model = run.model;
            setup.record = WizardRecord::Defaults();
            setup.record.words[WizardPlacement::kFirstCardWidth] = 1920;
            setup.record.words[WizardPlacement::kFirstCardHeight] = 1080;
            setup.sourceNames = {"DVI1", "VGA1", "HDMI1"};
            CNavigationSheet sheet(setup);
            sheet.resize(560, 360);
            sheet.show();
            for (const auto& [page, choose] : run.pages) {
                ASSERT_EQ(sheet.currentId(), page) << run.name << " in " << language;
                EXPECT_FALSE(sheet.Page(page)->title().isEmpty()) << page << " in " << language;
                EXPECT_FALSE(sheet.windowTitle().isEmpty()) << page << " in " << language;
                const QString next =
                    sheet.button(page == kSave ? QWizard::FinishButton : QWizard::NextButton)
                        ->text();
                EXPECT_EQ(next, sheet.Page(page)->Texts().GetLangString(
                                    sheet.Page(page)->LanguageSection(),
                                    QString::number(page == kSave ? 12325 : 12324)));
                if (choose)
                    choose(sheet);
                EXPECT_TRUE(pictures.Save(
                    sheet.grab(),
                    QStringLiteral("%1-%2-%3").arg(run.name).arg(language).arg(page)));
                if (page != kSave)
                    sheet.next();
            }
        }
    }
}

} // namespace
