#include "models/RefreshRateText.h"

#include <cstdint>

namespace {

std::int64_t Number(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

QString GetRefreshRateText(const TimingFieldTexts& fields)
{
    const std::int64_t hTotal =
        Number(fields.width) + Number(fields.hFront) + Number(fields.hSync) + Number(fields.hBack);
    const std::int64_t vTotal =
        Number(fields.height) + Number(fields.vFront) + Number(fields.vSync) + Number(fields.vBack);
    if (hTotal <= 0 || vTotal <= 0) {
        return QString();
    }
    // Four 32-bit values sum to 34 bits each, so the product may not fit 64 bits: take it as a
    // double, which is exact for every real timing.
    const double rate = double(Number(fields.clock)) * 1000.0 / (double(hTotal) * double(vTotal));
    return QString::asprintf("%.2f", rate);
}
