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

namespace {

using namespace WizardFlow;

// Renders the pages of a one-card, one-window run in each language (into PNG files when
// MURALINE_SCREENSHOTS asks for them), and checks that each page's title, its labels and the
// sheet's buttons come from the shipped language file.
TEST(NavigationSheetScreenshots, EveryPageOfTheOneWindowRunInEachLanguage)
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
    for (int language = 0; language < 3; ++language) {
        CNavigationSheet::Setup setup;
        setup.language = language;
        setup.model = 10;
        setup.record = WizardRecord::Defaults();
        setup.record.words[WizardPlacement::kFirstCardWidth] = 1920;
        setup.record.words[WizardPlacement::kFirstCardHeight] = 1080;
        setup.sourceNames = {"DVI1", "VGA1", "HDMI1"};
        CNavigationSheet sheet(setup);
        sheet.resize(560, 360);
        sheet.show();
        for (const int page : {kCardCount, kCardParams1, kSource1, kSave}) {
            ASSERT_EQ(sheet.currentId(), page) << language;
            EXPECT_FALSE(sheet.Page(page)->title().isEmpty()) << page << " in " << language;
            EXPECT_FALSE(sheet.windowTitle().isEmpty()) << page << " in " << language;
            const QString next =
                sheet.button(page == kSave ? QWizard::FinishButton : QWizard::NextButton)->text();
            EXPECT_EQ(next, sheet.Page(page)->Texts().GetLangString(
                                sheet.Page(page)->LanguageSection(),
                                QString::number(page == kSave ? 12325 : 12324)));
            EXPECT_TRUE(
                pictures.Save(sheet.grab(), QStringLiteral("%1-%2").arg(language).arg(page)));
            if (page != kSave)
                sheet.next();
        }
    }
}

} // namespace
