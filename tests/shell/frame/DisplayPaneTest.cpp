/*
 * Checks the strip of numbered thumbnails in two layers. ThumbnailStrip is tested alone, as
 * geometry worked out from a count, a page size, a page and a client rectangle.
 * CDisplayOutlookPane is then driven through its paging buttons and mouse events, with the same
 * client size, so pixel positions from the first part hold in the second. The fixture gives the
 * pane a layout and eight cells before each test, and a frame is measured against the layout set
 * last.
 */
#include "shell/frame/CDisplayOutlookPane.h"
#include "shell/frame/ThumbnailStrip.h"
#include "shell/language/ControlId.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A pane client 700 x 150: with paging the thumbnails are (700 - 80) / 7 = 88 wide, from x 50,
// 10 pixels apart, 10 to 130 high.
const QRect kClient(0, 0, 700, 150);

std::vector<QString> Labels(const ThumbnailStrip& strip, const QRect& client)
{
    std::vector<QString> labels;
    for (const ThumbnailStrip::Thumbnail& thumbnail : strip.Thumbnails(client)) {
        labels.push_back(ThumbnailStrip::Label(thumbnail.position, false, 0, 0));
    }
    return labels;
}

// Sends press and release straight to the widget, so the pane needs no visible window and has
// handled both on return.
void Press(QWidget& widget, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), widget.mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), widget.mapToGlobal(QPointF(at)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

} // namespace

TEST(ThumbnailStripTest, OnePageNeedsNoPagingAndStartsTenPixelsIn)
{
    const ThumbnailStrip strip(6, 6, 1);
    EXPECT_FALSE(strip.NeedsPaging());
    const auto thumbnails = strip.Thumbnails(kClient);
    ASSERT_EQ(thumbnails.size(), 6u);
    // Without paging a thumbnail is 700 / 7 = 100 wide, and the next starts at 10 + 100 + 10 =
    // 120.
    EXPECT_EQ(thumbnails[0].rect, QRect(10, 10, 100, 120));
    EXPECT_EQ(thumbnails[1].rect.left(), 120);
    EXPECT_EQ(thumbnails[0].labelRect, QRect(10, 132, 100, 16));
}

TEST(ThumbnailStripTest, EightOnPagesOfSixShowS1AndS2OnPageTwo)
{
    const ThumbnailStrip first(8, 6, 1);
    ASSERT_TRUE(first.NeedsPaging());
    const auto page1 = first.Thumbnails(kClient);
    ASSERT_EQ(page1.size(), 6u);
    EXPECT_EQ(page1[0].rect, QRect(50, 10, 88, 120));
    EXPECT_EQ(page1[1].rect.left(), 148);
    EXPECT_EQ(first.BackButton(kClient), QRect(5, 10, 40, 120));
    // Five pixels after the last thumbnail: 50 + 5 * 98 + 88 + 5 = 633. On page 2, with two
    // thumbnails, the button moves left accordingly.
    EXPECT_EQ(first.ForwardButton(kClient), QRect(633, 10, 40, 120));
    EXPECT_FALSE(first.CanPageBack());
    EXPECT_TRUE(first.CanPageForward());

    const ThumbnailStrip second(8, 6, 2);
    EXPECT_EQ(Labels(second, kClient), (std::vector<QString>{"S1", "S2"}));
    EXPECT_EQ(second.Thumbnails(kClient)[1].entry, 7);
    EXPECT_TRUE(second.CanPageBack());
    EXPECT_FALSE(second.CanPageForward());
    EXPECT_EQ(second.ForwardButton(kClient).left(), 148 + 88 + 5);
    // The first thumbnail of page 2 is number 7 over all pages.
    const auto hit = second.HitTest(kClient, QPoint(60, 50));
    ASSERT_TRUE(hit);
    EXPECT_EQ(second.SelectedNumber(hit->position), 7);
    // The first thumbnail spans x 50 to 137 and the second begins at 148, so 141 is in the gap; y
    // 135 is below the picture and x 400 past the second one.
    EXPECT_FALSE(second.HitTest(kClient, QPoint(141, 50)));
    EXPECT_FALSE(second.HitTest(kClient, QPoint(60, 135)));
    EXPECT_FALSE(second.HitTest(kClient, QPoint(400, 50)));
}

TEST(ThumbnailStripTest, CountsAndPagesAreHeldToWhatThePaneHas)
{
    // Per page 0 would divide the page count by zero.
    const ThumbnailStrip none(8, 0, 3);
    EXPECT_EQ(none.PerPage(), 1);
    EXPECT_EQ(none.PageCount(), 8);
    EXPECT_EQ(none.Page(), 3);
    EXPECT_EQ(none.Thumbnails(kClient).size(), 1u);
    EXPECT_EQ(ThumbnailStrip(9999, 6, 100).Count(), 448);
    // 448 entries at 6 a page fill 74 pages and leave 4 for page 75, to which page 100 is pulled
    // back.
    EXPECT_EQ(ThumbnailStrip(9999, 6, 100).Page(), 75);
    EXPECT_EQ(ThumbnailStrip(-3, 6, 2).Page(), 1);
    EXPECT_TRUE(ThumbnailStrip(0, 6, 1).Thumbnails(kClient).empty());
    EXPECT_EQ(ThumbnailStrip::Label(4, true, 1, 2), QLatin1String("S2_3"));
}

class DisplayPaneTest : public testing::Test
{
protected:
    DisplayPaneTest()
    {
        pane.resize(kClient.size());
        pane.SetLayout({8, 6, 4, 2, false});
        std::vector<PreviewCell> cells;
        for (int i = 0; i < 8; ++i) {
            // Entry 6 sits in row 1, column 2 and covers pixel 2,1 to 3,2 of the 4 x 2 picture,
            // right and bottom exclusive.
            cells.push_back({i / 4, i % 4, {i % 4, i / 4, i % 4 + 1, i / 4 + 1}, QString()});
        }
        pane.SetScreens(cells);
    }
    QPushButton* Button(int id) const
    {
        return pane.findChild<QPushButton*>(ControlId::ObjectName(id));
    }

    CDisplayOutlookPane pane;
};

TEST_F(DisplayPaneTest, PagingButtonsFollowThePage)
{
    QPushButton* back = Button(CDisplayOutlookPane::ID_PAGE_BACK);
    QPushButton* forward = Button(CDisplayOutlookPane::ID_PAGE_FORWARD);
    ASSERT_NE(back, nullptr);
    // isHidden, not isVisible: the pane itself is not shown, so isVisible would be false for each
    // child.
    EXPECT_FALSE(back->isHidden());
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_EQ(pane.Page(), 2);
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    EXPECT_EQ(forward->geometry(), QRect(241, 10, 40, 120));
    pane.PageForward();
    EXPECT_EQ(pane.Page(), 2);

    // One page: no buttons.
    pane.SetLayout({6, 6, 4, 2, false});
    EXPECT_TRUE(back->isHidden());
    EXPECT_TRUE(forward->isHidden());
    // Per page 0 counts as 1.
    pane.SetLayout({8, 0, 4, 2, false});
    EXPECT_FALSE(forward->isHidden());
    EXPECT_FALSE(pane.grab().isNull());
}

TEST_F(DisplayPaneTest, PressingAThumbnailSelectsItsNumberAndKeys)
{
    pane.PageForward();
    Press(pane, QPoint(148 + 20, 50));
    EXPECT_EQ(pane.Selected(), 8);
    // Number 8 is entry 7, in row 1 and column 3; the keys count from one, hence 2 and 4.
    EXPECT_EQ(pane.PressedSource(), (DropSource{8, 2, 4}));
    Press(pane, QPoint(60, 50));
    EXPECT_EQ(pane.PressedSource(), (DropSource{7, 2, 3}));
    // A press beside every thumbnail changes nothing.
    Press(pane, QPoint(400, 50));
    EXPECT_EQ(pane.Selected(), 7);
    pane.ResetPaging();
    EXPECT_EQ(pane.Page(), 1);
    EXPECT_EQ(pane.Selected(), 1);
}

TEST_F(DisplayPaneTest, FramesBeyondTheBufferAreRefused)
{
    std::vector<std::uint8_t> frame(4 * 2 * 3, 0);
    // The pixel of entry 1 (column 1 of row 0): red, the third byte of B,G,R.
    frame[5] = 255;
    EXPECT_TRUE(pane.SetFrame(frame));
    EXPECT_EQ(pane.GetFrameBitmap().pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(pane.GetScreenRect(0, 1), (IntRect{1, 0, 2, 1}));
    EXPECT_FALSE(pane.GetScreenRect(5, 5));
    // Entry 1 fills the second thumbnail.
    const QImage shown = pane.grab().toImage();
    EXPECT_EQ(shown.pixel(148 + 40, 70), qRgb(255, 0, 0));

    EXPECT_FALSE(pane.SetFrame(std::span(frame.data(), frame.size() - 1)));
    // One column beyond 1920, so the refusal comes from the layout and not from the data, which
    // has the exact length.
    pane.SetLayout({8, 6, 1921, 1080, false});
    std::vector<std::uint8_t> large(std::size_t(1921) * 1080 * 3, 1);
    EXPECT_FALSE(pane.SetFrame(large));
    EXPECT_TRUE(pane.GetFrameBitmap().isNull());
    pane.SetLayout({8, 6, 1920, 1080, false});
    // The buffer still has the length for 1921 columns, 3240 bytes more than 1920 need: surplus
    // data is accepted, while a single missing byte was not.
    EXPECT_TRUE(pane.SetFrame(large));
}
