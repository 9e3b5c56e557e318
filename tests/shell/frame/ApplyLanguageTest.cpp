/*
 * Runs a language switch against a recorder instead of a real window and compares what arrives
 * with the language's own texts. ApplyLanguage asks SelectLanguage whether to go on; with true the
 * texts follow, the element names by way of RenameElements, which comes back through the
 * recorder's setters. m_calls keeps the order of the five calls that are compared as a sequence.
 * Names land in containers keyed by their place in the frame, where a repeated name overwrites the
 * former.
 */
#include "shell/frame/FrameElementNames.h"
#include "shell/frame/FrameRelabel.h"
#include "shell/language/FrameLabels.h"
#include "shell/language/LanguageText.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

// Records what a language switch asks of the frame, renaming as the main frame does.
class RecordingLabels : public FrameLabels, public FrameElementNames
{
public:
    explicit RecordingLabels(bool hasLanguageCombo) : m_hasLanguageCombo(hasLanguageCombo) {}

    bool SelectLanguage(int language) override
    {
        m_calls.push_back("SelectLanguage");
        m_selected = language;
        // The answer decides whether the switch goes past the tables: with false no title, name or
        // layout call may follow, as the first test checks.
        return m_hasLanguageCombo;
    }
    // The recorder passes itself on as the receiver, so RenameFrameElements calls straight back
    // into the name setters below.
    void RenameElements(const LanguageText& texts) override { RenameFrameElements(texts, *this); }
    void SetTitle(const QString& title) override
    {
        m_calls.push_back("SetTitle");
        m_title = title;
    }
    void SetCaptionBarText(const QString& text, Qt::Alignment alignment) override
    {
        m_calls.push_back("SetCaptionBarText");
        m_captionBar = text;
        m_captionAlignment = alignment;
    }
    void SetCategoryName(int category, const QString& name) override
    {
        // Left out of m_calls, so the order test does not depend on the sequence in which elements
        // are named.
        m_categories[category] = name;
    }
    void SetPanelName(int category, int panel, const QString& name) override
    {
        m_panels[{category, panel}] = name;
    }
    void RefillGridColours(const QStringList& names) override
    {
        m_calls.push_back("RefillGridColours");
        m_gridColours = names;
    }
    void RecalcLayout() override { m_calls.push_back("RecalcLayout"); }
    void SetOutlookPageName(int page, const QString& name) override { m_pages[page] = name; }
    void SetPreeditPageName(const QString& name) override { m_preedit = name; }
    void SetGridPaneLabels(const QStringList& labels) override { m_gridLabels = labels; }
    void SetColourPaneLabels(const QStringList& labels) override { m_colourLabels = labels; }

    bool m_hasLanguageCombo;
    std::vector<std::string> m_calls;
    int m_selected = -1;
    QString m_title;
    QString m_captionBar;
    Qt::Alignment m_captionAlignment;
    std::map<int, QString> m_categories;
    std::map<std::pair<int, int>, QString> m_panels;
    std::map<int, QString> m_pages;
    QString m_preedit;
    QStringList m_gridColours;
    QStringList m_gridLabels;
    QStringList m_colourLabels;
};

// Both ends count: 384 to 389 gives six captions.
QStringList Range(const LanguageText& texts, int first, int last)
{
    QStringList captions;
    for (int n = first; n <= last; ++n) {
        captions << texts.Caption(n);
    }
    return captions;
}

} // namespace

TEST(ApplyLanguageTest, WithoutAVisibleLanguageComboOnlyTheTablesChange)
{
    LanguageText texts;
    RecordingLabels frame(false);
    texts.ApplyLanguage(1, frame);
    EXPECT_EQ(frame.m_calls, std::vector<std::string>{"SelectLanguage"});
    EXPECT_TRUE(frame.m_categories.empty());
    EXPECT_TRUE(frame.m_pages.empty());
    EXPECT_EQ(texts.Caption(3), QString::fromUtf8("设备选择"));
    EXPECT_FALSE(texts.Caption(199).isEmpty());
    EXPECT_EQ(texts.Caption(286), QString::fromUtf8("网格颜色:"));
    EXPECT_EQ(texts.Caption(322), QString::fromUtf8("保存模式 12"));
    EXPECT_EQ(texts.Caption(398), QString::fromUtf8("所有轮巡循环"));
}

TEST(ApplyLanguageTest, RenamesEveryNamedElementAndLeavesTheFixedCategory)
{
    LanguageText texts;
    RecordingLabels frame(true);
    texts.ApplyLanguage(2, frame);
    EXPECT_EQ(frame.m_selected, 2);
    EXPECT_EQ(frame.m_title, texts.Caption(199));
    EXPECT_EQ(frame.m_captionBar, QString::fromUtf8("模擬操作區"));
    EXPECT_EQ(frame.m_captionAlignment, Qt::AlignCenter);
    EXPECT_EQ(frame.m_preedit, QString::fromUtf8("預編輯"));

    // The index is the page number. Captions repeat: 203 serves pages 0, 1, 2 and 13, and 211
    // serves 12 and 15, so the numbers cannot be derived from the page.
    const int pageCaptions[] = {203, 203, 203, 204, 205, 206, 207, 208, 209,
                                210, 210, 210, 211, 203, 213, 211, 214, 215};
    // Checked before the loop, because operator[] on a map adds an empty entry for a missing page
    // and would hide a wrong count afterwards.
    ASSERT_EQ(frame.m_pages.size(), std::size(pageCaptions));
    for (int page = 0; page < int(std::size(pageCaptions)); ++page) {
        EXPECT_EQ(frame.m_pages[page], texts.Caption(pageCaptions[page])) << page;
    }

    // Category, then its panels, as caption numbers.
    const std::map<int, std::vector<int>> names = {
        {1, {216, 217}},
        {2, {218, 219, 220, 221, 222}},
        {3, {223, 224, 225, 226}},
        {4, {227, 228, 229}},
        {5, {227, 271, 272, 274}},
        {6, {230, 231, 232, 233}},
        {7, {234, 235, 236, 237, 238}},
        {8, {239, 240, 241, 242, 243, 244}},
        {9, {245, 246, 247, 248, 249}},
        {10, {250, 251, 252, 253}},
        {11, {254, 255, 256, 257, 258}},
        {12, {259, 260, 261, 262}},
        {13, {263, 264, 265}},
        {14, {266, 267, 268, 269}},
        {15, {270, 271, 272, 273, 274, 275}},
        {16, {270, 271, 272, 274, 275}},
        {17, {270, 271, 272, 221, 274, 275}},
        {18, {270, 271, 272, 273, 221, 274, 275}},
        {20, {276, 277, 278, 279}},
        {21, {280, 281, 282, 283, 284, 285}},
    };
    std::size_t panelCount = 0;
    for (const auto& [category, captions] : names) {
        EXPECT_EQ(frame.m_categories[category], texts.Caption(captions[0])) << category;
        // captions[0] is the category's own name, so panel numbers run one behind: category 5
        // takes 227 and its panels 0, 1 and 2 take 271, 272 and 274.
        for (std::size_t p = 1; p < captions.size(); ++p) {
            // The extra parentheses keep the comma inside the braces from splitting the macro's
            // arguments.
            EXPECT_EQ((frame.m_panels[{category, int(p) - 1}]), texts.Caption(captions[p]))
                << category << " panel " << p - 1;
            ++panelCount;
        }
    }
    EXPECT_EQ(frame.m_categories.size(), names.size());
    EXPECT_EQ(frame.m_categories.count(0), 0u);
    EXPECT_EQ(frame.m_categories.count(19), 0u);
    // The expected panels are in the map by now, so a larger size means a panel was named that the
    // table does not list.
    EXPECT_EQ(frame.m_panels.size(), panelCount);

    EXPECT_EQ(frame.m_gridColours, Range(texts, 384, 389));
    // Position 3 counts from caption 384, so this is caption 387.
    EXPECT_EQ(frame.m_gridColours.value(3), QString::fromUtf8("紅色"));
    EXPECT_EQ(frame.m_gridLabels, Range(texts, 286, 293));
    EXPECT_EQ(frame.m_colourLabels, Range(texts, 294, 298));

    // The ribbon is laid out once its texts are all in place.
    const std::vector<std::string> order = {"SelectLanguage", "SetTitle", "SetCaptionBarText",
                                            "RefillGridColours", "RecalcLayout"};
    EXPECT_EQ(frame.m_calls, order);
}
