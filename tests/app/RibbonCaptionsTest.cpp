#include "ProgramRibbonRig.h"
#include "shell/language/CaptionTables.h"

#include <QAbstractButton>
#include <QDockWidget>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Per English text of the caption tables, its texts in a language.
std::map<QString, std::set<QString>> TranslationsInto(int language)
{
    std::map<QString, std::set<QString>> translations;
    for (const auto rows :
         {CaptionTables::RibbonRows(), CaptionTables::PaneRows(), CaptionTables::CropGridRows(),
          CaptionTables::MenuRows(), CaptionTables::TreeRows()}) {
        for (const CaptionRow& row : rows) {
            const char* text = language == 1 ? row.simplified : row.traditional;
            translations[QString::fromUtf8(row.english).simplified()].insert(
                QString::fromUtf8(text).simplified());
        }
    }
    return translations;
}

QString TextOf(const ProgramRibbonRig::Element& element)
{
    if (element.action != nullptr) {
        return element.action->text();
    }
    const auto* button = qobject_cast<const QAbstractButton*>(element.widget);
    return button != nullptr ? button->text() : QString();
}

// The elements of every model's ribbon that show an English text of the caption tables where
// the tables have another text in the language. With switching, each model is taken in English
// and the language chosen then.
std::string LeftInEnglish(ProgramRibbonRig& rig, int language, bool switching)
{
    const auto translations = TranslationsInto(language);
    std::string english;
    for (const ProgramRibbonRig::Stop& stop : ProgramRibbonRig::Stops()) {
        if (switching && !rig.SwitchLanguage(LanguageText::kEnglish)) {
            return "no language combo on the way to " + stop.name;
        }
        if (!rig.Reach(stop)) {
            english += stop.name + " not reached\n";
            continue;
        }
        if (switching && !rig.SwitchLanguage(language)) {
            return "no language combo on " + stop.name;
        }
        for (const ProgramRibbonRig::Element& element : rig.Elements()) {
            const QString text = TextOf(element).simplified();
            const auto found = translations.find(text);
            if (found != translations.end() && !found->second.contains(text)) {
                english += stop.name + ' ' + element.where + " \"" + text.toStdString() + "\"\n";
            }
        }
    }
    return english;
}

QString ShortcutsTitle(ProgramRibbonRig& rig)
{
    const auto* dock = rig.Frame().findChild<QDockWidget*>(QStringLiteral("ShortcutsBar"));
    return dock != nullptr ? dock->windowTitle() : QString();
}

class RibbonCaptionsTest : public testing::TestWithParam<int>
{};

} // namespace

// Every caption follows the language the program starts in, on every model's ribbon and on the
// frame's bars.
TEST_P(RibbonCaptionsTest, AtStart)
{
    ProgramRibbonRig rig(GetParam());
    EXPECT_EQ(LeftInEnglish(rig, GetParam(), false), "");
    EXPECT_NE(ShortcutsTitle(rig), QLatin1String("Shortcuts"));
}

// ... and the language chosen while it runs, whatever model it shows.
TEST_P(RibbonCaptionsTest, OnASwitch)
{
    ProgramRibbonRig rig(LanguageText::kEnglish);
    ASSERT_EQ(ShortcutsTitle(rig), QLatin1String("Shortcuts"));
    ASSERT_TRUE(rig.SwitchLanguage(GetParam()));
    EXPECT_NE(ShortcutsTitle(rig), QLatin1String("Shortcuts"));
    EXPECT_EQ(LeftInEnglish(rig, GetParam(), true), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, RibbonCaptionsTest,
                         testing::Values(LanguageText::kSimplifiedChinese,
                                         LanguageText::kTraditionalChinese),
                         [](const testing::TestParamInfo<int>& row) {
                             return row.param == 1 ? std::string("Simplified")
                                                   : std::string("Traditional");
                         });
