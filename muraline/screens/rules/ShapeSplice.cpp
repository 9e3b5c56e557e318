/*
 * Judges the three-screen splice the dialog hands back and works out the wall windows and crops
 * for it. InputSize and Number turn a list position and a typed text into values, Check gives the
 * verdict on them, and Place does the layout without testing them again. The functions keep no
 * state, and Place computes in 64 bits until a rectangle is built.
 */
#include "screens/rules/ShapeSplice.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ShapeSplice {

namespace {

constexpr std::array<QSize, kInputResolutions> kInputSizes = {
    QSize(800, 600),   QSize(1024, 768),  QSize(1280, 720),  QSize(1280, 800),  QSize(1280, 1024),
    QSize(1360, 768),  QSize(1366, 768),  QSize(1440, 900),  QSize(1400, 1050), QSize(1600, 900),
    QSize(1600, 1200), QSize(1680, 1050), QSize(1920, 1080), QSize(1920, 1200)};

// The clamp comes before the narrowing cast, so a sum past the range stays at the limit instead of
// wrapping: 2147483647 + 1920 gives 2147483647.
std::int32_t Fit(long long value)
{
    return std::int32_t(std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max()));
}

IntRect Rect(long long left, long long top, long long right, long long bottom)
{
    return {Fit(left), Fit(top), Fit(right), Fit(bottom)};
}

} // namespace

QSize InputSize(int index)
{
    if (index < 0 || index >= kInputResolutions) {
        // With an input of 0 x 0, Check answers StayOpen for any source of positive width or
        // height.
        return QSize(0, 0);
    }
    return kInputSizes[std::size_t(index)];
}

int Number(const QString& text)
{
    return text.trimmed().toInt();
}

Verdict Check(const Values& values)
{
    const long long x = values.source.left;
    const long long y = values.source.top;
    const long long w = values.source.Width();
    const long long h = values.source.Height();
    const long long width = values.input.width();
    const long long height = values.input.height();
    if (x > width || w > width || x + w > width || y > height || h > height || y + h > height) {
        return Verdict::StayOpen;
    }
    // Reached only when the source window fits, so a window that reaches outside keeps the dialog
    // open even if a screen has no size.
    for (const Screen& screen : values.screens) {
        if (screen.pitch == 0 || screen.width <= 0 || screen.height <= 0) {
            return Verdict::Cancel;
        }
    }
    return Verdict::Accept;
}

std::array<Placement, kScreens> Place(const Values& values, const FirstCell& cell)
{
    const Screen& s1 = values.screens[0];
    const Screen& s2 = values.screens[1];
    const Screen& s3 = values.screens[2];
    const long long total = (long long)s1.width + s2.width + s3.width;
    const long long x = values.source.left;
    const long long w = values.source.Width();
    const long long top = values.source.top;
    const long long bottom = values.source.bottom;
    // Shares of the source by the screens' widths; without any width the shares are empty.
    const auto share = [total, w](long long width) {
        return total > 0 ? width * w / total : 0;
    };

    // Screens 100, 200 and 100 wide over a source 800 wide at x = 0: screen 2 shows 0 to 400,
    // screen 1 400 to 600, screen 3 600 to 800.
    const long long left2 = x;
    const long long left1 = x + share(s2.width);
    // Both widths are added before the division, so the start is rounded once: three equal screens
    // over 200 pixels give 400 / 3 = 133, not 66 + 66.
    const long long left3 = x + (total > 0 ? (s1.width + (long long)s2.width) * w / total : 0);

    const long long wall2Left = std::max<long long>(s1.width, cell.width);
    // With screen 1 at 1920 x 1080 and a first cell of 1024 x 768, screen 2 starts at 1920, 1080
    // in a one-column layout and at 1920, 0 otherwise.
    const long long wall2Top = cell.columns > 1 ? 0 : std::max<long long>(s1.height, cell.height);
    const long long wall3Left = wall2Left + s2.width;

    return {Placement{Rect(0, 0, s1.width, s1.height),
                      Rect(left1, top, left1 + share(s1.width), bottom)},
            Placement{Rect(wall2Left, wall2Top, wall2Left + s2.width, wall2Top + s2.height),
                      Rect(left2, top, left2 + share(s2.width), bottom)},
            Placement{Rect(wall3Left, wall2Top, wall3Left + s3.width, wall2Top + s3.height),
                      Rect(left3, top, left3 + share(s3.width), bottom)}};
}

} // namespace ShapeSplice
