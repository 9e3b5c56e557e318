#pragma once

#include <QString>

// The texts of a timing dialog's fields as the operator typed them: active size, pixel clock in
// kHz, and the horizontal and vertical porches and syncs.
struct TimingFieldTexts
{
    QString width, height, clock, hFront, hSync, hBack, vFront, vSync, vBack;
};

// The refresh rate in Hz of the timing the fields give, "%.2f": the clock over H total times
// V total, each total the active size plus its porches and sync. A field that is not a decimal
// number counts 0; when either total is not above 0 the text is empty. The totals and their
// product are taken wide enough for any typed values.
QString GetRefreshRateText(const TimingFieldTexts& fields);
