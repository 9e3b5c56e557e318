/*
 * Finds texts left in English by comparing Chinese texts with their English counterparts at the
 * same key, caption number or place in a window. TextsOf turns a window into a map from place to
 * text, ListEnglish compares two such maps, and IsNameOrNumber drops the texts that may rightly be
 * equal. The tests gather their findings in a list and check it once at the end, so that one
 * failure shows them together. For the main frame, TellKept first takes out the findings that are
 * accepted with a reason. The language switch test compares a relabelled frame with a freshly
 * built one instead.
 */
#include "ProfileIni.h"
#include "ProgramRibbonRig.h"
#include "fusion/dialogs/CBCGPDefineGammaDlg.h"
#include "fusion/dialogs/CBCGPFusionConnectDlg.h"
#include "fusion/dialogs/CBCGPFusionIFormatDlg.h"
#include "fusion/dialogs/CBCGPSpliceColorGroupDlg.h"
#include "fusion/dialogs/CFusionBlendConfigDlg.h"
#include "fusion/dialogs/CFusionBrightBandDlg.h"
#include "fusion/dialogs/CFusionDeviceIDDlg.h"
#include "fusion/dialogs/CFusionGamutCorrectDlg.h"
#include "fusion/dialogs/CFusionRotatedConfigDlg.h"
#include "maintenance/dialogs/CMonitorModeSettingDlg.h"
#include "models/ScreenGroupInfo.h"
#include "models/ScreenLayout.h"
#include "osd/dialogs/CBCGPInputDlg.h"
#include "osd/dialogs/CBCGPShortcutDlg.h"
#include "settings/dialogs/CProductTypeConfigDlg.h"
#include "shell/language/LanguageText.h"
#include "sources/dialogs/CBCGPVGACorrectionSDlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Walks every dialog's texts of the language files, the compiled-in captions of the ribbon and
// the panes, the main frame as the program builds it, and the dialogs that carry texts of their
// own, in the two Chinese languages, and lists each text that is still its English form without
// being a name or a number.
namespace {

// Names the Chinese texts keep as they are, each with why.
const std::map<QString, const char*> kKeptNames = {
    {QStringLiteral("Gamma"), "the blend curve's name, written so in the Chinese texts too"},
};

// Places of the main frame whose texts stay in English for now, each with why.
struct KeptPlace
{
    const char* place; // a part of the place
    const char* reason;
};
// TellKept looks for each place as a substring of a finding, so these must follow the format that
// PlaceOf and TextsOf write. The name category19 exists only because the main frame test sets it
// on the category.
const std::array<KeptPlace, 2> kKeptPlaces = {{
    {"RibbonCategory#category19@",
     "ribbon category 19 (fusion) has fixed English texts and no part of the program shows it"},
    {"QTabBar#@0/ tab 18", "the tab of ribbon category 19, which is never shown"},
}};

// A text that reads the same in every language: numbers, units, and signal, model and format
// names written in capitals ("RGB", "VGA1", "Q-HDR", "0x9F", "60Hz", "(mm)", "2D").
bool IsNameOrNumber(const QString& text)
{
    // The language list names each language the same way, whatever the language shown.
    static const LanguageText kLanguages;
    // The whole text is compared before it is split, because the words of a language's name need
    // not pass the patterns below.
    for (int n = 0; n < 3; ++n) {
        if (text == kLanguages.Caption(n)) {
            return true;
        }
    }
    // Everything but ASCII letters and digits separates words, so "Q-HDR" becomes Q and HDR, and
    // "0.2s" becomes 0 and 2s. Chinese characters are separators too: an empty or purely Chinese
    // text has no words and counts as a name. The callers therefore use the result only together
    // with a comparison against the English text.
    static const QRegularExpression kWords(QStringLiteral("[^A-Za-z0-9]+"));
    static const QRegularExpression kCapitals(QStringLiteral("^[0-9]*[A-Z][A-Z0-9]*$"));
    // Needed beside kCapitals, which refuses the small x in "0x9F".
    static const QRegularExpression kHex(QStringLiteral("^0x[0-9A-F]+$"));
    static const QRegularExpression kUnit(QStringLiteral("^[0-9]*(Hz|kHz|MHz|mm|ms|s|x)$"));
    static const QRegularExpression kSize(QStringLiteral("^[0-9]+x[0-9]+$"));
    // Words, not names, however they are written.
    static const QStringList kWordsInCapitals = {QStringLiteral("OK"), QStringLiteral("ON"),
                                                 QStringLiteral("OFF")};
    // One ordinary word is enough to refuse the whole text: "Wall 1" fails at Wall, although 1
    // alone would pass.
    for (const QString& word : text.split(kWords, Qt::SkipEmptyParts)) {
        // This has to come before the patterns, as "OK" would otherwise pass kCapitals.
        if (kWordsInCapitals.contains(word)) {
            return false;
        }
        const bool kept = kKeptNames.count(word) != 0;
        if (!kept && !word.contains(QRegularExpression(QStringLiteral("^[0-9]+$"))) &&
            !kCapitals.match(word).hasMatch() && !kHex.match(word).hasMatch() &&
            !kUnit.match(word).hasMatch() && !kSize.match(word).hasMatch()) {
            return false;
        }
    }
    return true;
}

// Both arrays are indexed by the language number that the dialogs, the rig and FillCaptionTables
// receive: 0 English, 1 simplified, 2 traditional. Their order must stay in step with it.
const std::array<const char*, 3> kFiles = {"English.ini", "Chinese.ini", "ChineseTrd.ini"};
const std::array<const char*, 3> kLanguageNames = {"English", "simplified Chinese",
                                                   "traditional Chinese"};

// The texts a window shows, by a place that is the same in every language.
using Texts = std::map<std::string, QString>;

// Names an object by its path below top, one step per ancestor as class#name@index/. A nameless
// label that is the third child of a nameless first group box gives "QGroupBox#@0/QLabel#@2/". The
// index counts all children of the parent, layouts included, so two windows can be compared only
// if they create their children in the same order.
std::string PlaceOf(const QObject* object, const QObject* top)
{
    std::string place;
    for (const QObject* at = object; at != nullptr && at != top; at = at->parent()) {
        const QObject* parent = at->parent();
        const int index = parent != nullptr ? int(parent->children().indexOf(at)) : 0;
        // The walk goes upwards, so each step is put in front of those already found.
        place = std::string(at->metaObject()->className()) + '#' + at->objectName().toStdString() +
                '@' + std::to_string(index) + '/' + place;
    }
    return place;
}

// Stores the text of each column of an item, then does the same for its children, adding the
// child's number to the place. The third column of the first child of "item 1" ends up under "item
// 1.0 column 2".
void AddTree(Texts& texts, const std::string& place, const QTreeWidgetItem* item)
{
    for (int column = 0; column < item->columnCount(); ++column) {
        texts[place + " column " + std::to_string(column)] = item->text(column);
    }
    for (int child = 0; child < item->childCount(); ++child) {
        AddTree(texts, place + '.' + std::to_string(child), item->child(child));
    }
}

// Every caption, label, button, group, tab, list item, tree item and header the window holds.
Texts TextsOf(const QWidget& window)
{
    Texts texts;
    texts["title"] = window.windowTitle();
    // The search is recursive and takes no account of visibility, so texts on hidden pages are
    // gathered as well. An object that matches none of the casts below adds nothing.
    for (const QObject* object : window.findChildren<QObject*>()) {
        const std::string place = PlaceOf(object, &window);
        if (const auto* button = qobject_cast<const QAbstractButton*>(object)) {
            texts[place] = button->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(object)) {
            texts[place] = label->text();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(object)) {
            texts[place] = group->title();
        } else if (const auto* dock = qobject_cast<const QDockWidget*>(object)) {
            texts[place] = dock->windowTitle();
        } else if (const auto* action = qobject_cast<const QAction*>(object)) {
            texts[place] = action->text();
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(object)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                texts[place + " tab " + std::to_string(tab)] = tabs->tabText(tab);
            }
        } else if (const auto* list = qobject_cast<const QComboBox*>(object)) {
            for (int item = 0; item < list->count(); ++item) {
                texts[place + " item " + std::to_string(item)] = list->itemText(item);
            }
        } else if (const auto* tree = qobject_cast<const QTreeWidget*>(object)) {
            // The header is a tree item of its own, outside the top-level items, and has to be
            // added separately.
            AddTree(texts, place + " header", tree->headerItem());
            for (int item = 0; item < tree->topLevelItemCount(); ++item) {
                AddTree(texts, place + " item " + std::to_string(item), tree->topLevelItem(item));
            }
        } else if (const auto* table = qobject_cast<const QTableWidget*>(object)) {
            for (int column = 0; column < table->columnCount(); ++column) {
                // A column without a header item of its own gives null here and is skipped.
                if (const QTableWidgetItem* header = table->horizontalHeaderItem(column)) {
                    texts[place + " header " + std::to_string(column)] = header->text();
                }
            }
        }
    }
    return texts;
}

// The texts of the Chinese window that are still the English window's, as "<where>: <text>".
void ListEnglish(const std::string& where, const Texts& english, const Texts& chinese,
                 std::vector<std::string>& found)
{
    // A place found in only one of the two windows is passed over, since there is nothing to
    // compare it with. If both show "Wall 1" at a place it is listed; if both show "RGB" it is
    // not.
    for (const auto& [place, text] : chinese) {
        const auto same = english.find(place);
        if (same != english.end() && same->second == text && !text.trimmed().isEmpty() &&
            !IsNameOrNumber(text)) {
            found.push_back(where + ' ' + place + ": \"" + text.toStdString() + '"');
        }
    }
}

// Moves the findings of the kept places out of found and tells them with their reasons.
void TellKept(std::vector<std::string>& found)
{
    // The key is the pointer to the reason, not its text, so findings are counted per entry of
    // kKeptPlaces.
    std::map<const char*, int> kept;
    std::vector<std::string> left;
    for (const std::string& line : found) {
        const KeptPlace* place = nullptr;
        for (const KeptPlace& candidate : kKeptPlaces) {
            // The loop doesn't stop at a match, so a line that fits several entries is counted
            // under the last of them.
            if (line.find(candidate.place) != std::string::npos) {
                place = &candidate;
            }
        }
        if (place != nullptr) {
            ++kept[place->reason];
        } else {
            left.push_back(line);
        }
    }
    for (const auto& [reason, count] : kept) {
        std::cout << "kept in English: " << count << " texts: " << reason << '\n';
    }
    // Only the findings without a reason go back to the caller, in their old order; the kept ones
    // appear just in the printed counts and can't fail the test.
    found = left;
}

// Puts each finding on an indented line of its own for the failure message; an empty list gives an
// empty text.
std::string Listed(const std::vector<std::string>& found)
{
    std::string text;
    for (const std::string& line : found) {
        text += "\n  " + line;
    }
    return text;
}

// The dialogs that set texts of their own in code rather than from the language files.
using DialogMaker = std::function<std::unique_ptr<QWidget>(int language)>;

// Stands in for the program's channel lookup: whichever channel a dialog asks for, it gets a
// default one.
FusionChannel Channel(int /*channel*/)
{
    return FusionChannel{};
}

// Builds the input of a fusion dialog. Run has to derive from FusionPictureRun: the cast assigns
// only that shared base part, with the language and the Channel function, and leaves the fields
// that Run adds as they were constructed.
template <class Run>
Run PictureRun(int language)
{
    Run run;
    static_cast<FusionPictureRun&>(run) = {language, 1, 2, Channel};
    return run;
}

// Pairs a name for the failure message with a function that builds the dialog in a given language.
// A dialog is created only when its function is called, so the test can build the same one three
// times. A new dialog with texts in code has to be added here to be checked.
std::vector<std::pair<std::string, DialogMaker>> OwnTextDialogs()
{
    // Static because the functions are called after this one has returned, and the colour dialog
    // receives the address of layout. It also lets the lambdas use both objects without capturing
    // them.
    static ScreenLayout layout;
    static std::array<ScreenGroupInfo, 8> groups{};
    return {
        {"fusion connection",
         [](int language) {
             return std::make_unique<CBCGPFusionConnectDlg>(language, FusionConnection{});
         }},
        {"fusion input format",
         [](int language) {
             return std::make_unique<CBCGPFusionIFormatDlg>(language, FusionInputFormat{});
         }},
        {"fusion device options",
         [](int language) {
             return std::make_unique<CFusionDeviceIDDlg>(language, FusionDeviceSwitches{});
         }},
        {"fusion blending",
         [](int language) {
             return std::make_unique<CFusionBlendConfigDlg>(PictureRun<FusionBlendRun>(language));
         }},
        {"fusion curve",
         [](int language) {
             return std::make_unique<CBCGPDefineGammaDlg>(PictureRun<FusionCurveRun>(language));
         }},
        {"fusion bright band",
         [](int language) {
             return std::make_unique<CFusionBrightBandDlg>(
                 PictureRun<FusionBrightBandRun>(language));
         }},
        {"fusion gamut",
         [](int language) {
             return std::make_unique<CFusionGamutCorrectDlg>(PictureRun<FusionGamutRun>(language));
         }},
        {"fusion rotation",
         [](int language) {
             return std::make_unique<CFusionRotatedConfigDlg>(
                 FusionRotationRun{language, 1, {}, {}});
         }},
        {"screen group colours",
         [](int language) {
             ColourGroupDialogInput input;
             input.language = language;
             input.groupCount = 2;
             input.layout = &layout;
             input.groups = groups;
             return std::make_unique<CBCGPSpliceColorGroupDlg>(input, nullptr);
         }},
        {"shortcut",
         [](int language) {
             ShortcutDialogInputs inputs;
             inputs.language = language;
             inputs.currentWall = 1;
             return std::make_unique<CBCGPShortcutDlg>(inputs, nullptr);
         }},
        {"input panel",
         [](int language) {
             return std::make_unique<CBCGPInputDlg>(language, nullptr);
         }},
        {"monitor mode",
         [](int language) {
             return std::make_unique<CMonitorModeSettingDlg>(language, 0, nullptr);
         }},
        {"product type",
         [](int language) {
             return std::make_unique<CProductTypeConfigDlg>(language, ProductTypeChoice{});
         }},
        {"VGA edges",
         [](int language) {
             VgaCorrectionOpening opening;
             opening.language = language;
             return std::make_unique<CBCGPVGACorrectionSDlg>(opening, nullptr);
         }},
    };
}

// Gives each test its own copy of the three shipped language files in a test folder, under the
// same Languages/ path, so the tests read the shipped texts without touching the originals.
class ChineseTexts : public testing::Test
{
protected:
    ChineseTexts()
    {
        for (const char* file : kFiles) {
            QFile shipped(ShippedResource(QStringLiteral("Languages/") + QLatin1String(file)));
            // EXPECT rather than ASSERT, because GoogleTest's fatal assertions return from the
            // function and can't be used in a constructor.
            EXPECT_TRUE(shipped.open(QIODevice::ReadOnly)) << file;
            m_folder.Write(QStringLiteral("Languages/") + QLatin1String(file), shipped.readAll());
        }
    }

    // Path of the copied file for a language number from 0 to 2; the number isn't checked.
    QString File(int language) const
    {
        return m_folder.Path(QStringLiteral("Languages/") +
                             QLatin1String(kFiles[std::size_t(language)]));
    }

    TestDataFolder m_folder;
};

// Every key of the English file is in both Chinese files, in Chinese.
TEST_F(ChineseTexts, TheLanguageFilesHoldEveryTextInChinese)
{
    std::vector<std::string> found;
    const QString english = File(0);
    for (int language = 1; language <= 2; ++language) {
        const QString chinese = File(language);
        // The English file leads the walk, so a key that exists only in a Chinese file is never
        // looked at.
        for (const QString& section : ProfileIni::SectionNames(english)) {
            for (const QString& key : ProfileIni::KeyNames(english, section)) {
                const QString text = ProfileIni::GetString(english, section, key, QString(), 4096);
                const QString translated =
                    ProfileIni::GetString(chinese, section, key, QString(), 4096);
                const std::string where = std::string(kFiles[std::size_t(language)]) + " [" +
                                          section.toStdString() + "] " + key.toStdString();
                // An empty translation counts as missing only where the English text isn't empty.
                // When both are empty the next branch drops the pair too, as IsNameOrNumber
                // accepts a text without words.
                if (translated.isEmpty() && !text.isEmpty()) {
                    found.push_back(where + " is missing");
                } else if (translated == text && !IsNameOrNumber(text)) {
                    found.push_back(where + ": \"" + text.toStdString() + '"');
                }
            }
        }
    }
    EXPECT_TRUE(found.empty()) << Listed(found);
}

// The compiled-in captions of the ribbon, the panes, the menus and the trees.
TEST_F(ChineseTexts, TheCaptionTablesHoldEveryCaptionInChinese)
{
    // One object per language, so that the three sets of captions are there side by side and can
    // be compared by number.
    std::array<LanguageText, 3> captions;
    for (int language = 0; language < 3; ++language) {
        captions[std::size_t(language)].FillCaptionTables(language);
    }
    std::vector<std::string> found;
    for (int language = 1; language <= 2; ++language) {
        for (int n = 0; n < LanguageText::kCaptionCount; ++n) {
            // Blank captions are skipped here, as an unused caption would be equal in all
            // languages.
            const QString& text = captions[0].Caption(n);
            if (!text.trimmed().isEmpty() && captions[std::size_t(language)].Caption(n) == text &&
                !IsNameOrNumber(text)) {
                found.push_back(std::string(kLanguageNames[std::size_t(language)]) + " caption " +
                                std::to_string(n) + ": \"" + text.toStdString() + '"');
            }
        }
    }
    EXPECT_TRUE(found.empty()) << Listed(found);
}

// The main frame as the program builds it (ribbon, outlook bars and their panes, status and
// caption bar), once in each language.
TEST_F(ChineseTexts, TheMainFrameShowsEveryTextInChinese)
{
    std::array<Texts, 3> texts;
    for (int language = 0; language < 3; ++language) {
        // The rig lasts for one round of the loop; TextsOf copies the texts out, so they can be
        // compared after the frames are gone.
        ProgramRibbonRig rig(language);
        // Set before the texts are read, because the name becomes part of the places and is what
        // the first entry of kKeptPlaces looks for. It is set in each language, so the places
        // still agree.
        rig.Frame().RibbonBar()->Category(19)->setObjectName(QStringLiteral("category19"));
        texts[std::size_t(language)] = TextsOf(rig.Frame());
    }
    // Guards against an empty pass: if the walk found hardly any texts, there would be nothing to
    // compare and the checks below would succeed.
    ASSERT_GT(texts[0].size(), 100u);
    std::vector<std::string> found;
    for (std::size_t language = 1; language <= 2; ++language) {
        ListEnglish(std::string(kLanguageNames[language]) + " frame", texts[0], texts[language],
                    found);
    }
    TellKept(found);
    EXPECT_TRUE(found.empty()) << Listed(found);
}

// A switch from English relabels the frame as it is built in the language switched to.
TEST_F(ChineseTexts, ALanguageSwitchRelabelsTheFrameAsBuiltInThatLanguage)
{
    for (int language = 1; language <= 2; ++language) {
        ProgramRibbonRig built(language);
        // The frame built directly in the language is the model; its texts are read before the
        // second frame is made.
        const Texts wanted = TextsOf(built.Frame());
        ProgramRibbonRig switched(0);
        // Stops the whole test if the switch is refused, since the frame would then still carry
        // its English texts and the comparison would mean nothing.
        ASSERT_TRUE(switched.SwitchLanguage(language));
        std::vector<std::string> found;
        for (const auto& [place, text] : TextsOf(switched.Frame())) {
            const auto same = wanted.find(place);
            // The wanted text is known exactly here, so any difference counts, names and numbers
            // included. A text that stays English in both frames is no finding in this test.
            if (same != wanted.end() && same->second != text) {
                found.push_back(place + ": \"" + text.toStdString() + "\" instead of \"" +
                                same->second.toStdString() + '"');
            }
        }
        TellKept(found);
        EXPECT_TRUE(found.empty()) << kLanguageNames[std::size_t(language)] << Listed(found);
    }
}

// The dialogs with texts of their own, each built in the three languages.
TEST_F(ChineseTexts, TheDialogsWithTextsOfTheirOwnShowThemInChinese)
{
    // Collected over all dialogs and both Chinese languages, so a single run shows everything that
    // is left; the dialog's name in front tells the findings apart.
    std::vector<std::string> found;
    for (const auto& [name, make] : OwnTextDialogs()) {
        std::array<Texts, 3> texts;
        for (int language = 0; language < 3; ++language) {
            // Each dialog is destroyed before the next language's is built; only its texts are
            // kept.
            const std::unique_ptr<QWidget> dialog = make(language);
            texts[std::size_t(language)] = TextsOf(*dialog);
        }
        for (std::size_t language = 1; language <= 2; ++language) {
            ListEnglish(std::string(kLanguageNames[language]) + ' ' + name, texts[0],
                        texts[language], found);
        }
    }
    EXPECT_TRUE(found.empty()) << Listed(found);
}

// Checks the filter by itself, without the fixture's files, because a filter that accepted too
// much would let the other tests pass over English texts.
TEST(ChineseTextNames, NamesAndNumbersAreTold)
{
    // These pass word by word: "A_CV1" as A and CV1, "V 4.1" as V, 4 and 1, and "Gamma:" only
    // through kKeptNames.
    for (const char* same : {"RGB", "VGA1", "Q-HDR", "0x9F", "60Hz", "(mm)", "2D", "V 4.1",
                             "ID:", "A_CV1", "0.2s", "Gamma:"}) {
        EXPECT_TRUE(IsNameOrNumber(QLatin1String(same))) << same;
    }
    // "User Mode 1" fails at its first word despite the number at the end, and "OK" fails although
    // it is in capitals.
    for (const char* words : {"Auto", "User Mode 1", "Wall 1", "Brightness", "OK"}) {
        EXPECT_FALSE(IsNameOrNumber(QLatin1String(words))) << words;
    }
}

} // namespace
