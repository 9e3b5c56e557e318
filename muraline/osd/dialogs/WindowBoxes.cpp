/*
 * Watches four spin boxes and corrects them against a wall size. A change signal runs the check on
 * the changed box with all four current values, and a correction brings a message and a
 * replacement value. Values the class writes itself go in with the box's signals blocked, so they
 * start no check.
 */
#include "osd/dialogs/WindowBoxes.h"

#include "MessageBoxSeam.h"
#include "shell/language/LanguageText.h"

#include <QSignalBlocker>
#include <QSpinBox>

namespace {

constexpr int kBoxMaximum = 99999;

} // namespace

WindowBoxes::WindowBoxes(const std::array<QSpinBox*, 4>& boxes, const LanguageText& texts,
                         int wallWidth, int wallHeight)
    : m_boxes(boxes), m_texts(texts), m_wallWidth(wallWidth), m_wallHeight(wallHeight)
{
    for (std::size_t n = 0; n < m_boxes.size(); ++n) {
        m_boxes[n]->setRange(0, kBoxMaximum);
        // The box is the connection's context, so the link ends with the box; this object has to
        // live as long as its boxes can still change.
        QObject::connect(m_boxes[n], &QSpinBox::valueChanged, m_boxes[n],
                         [this, n] { Check(int(n)); });
    }
}

void WindowBoxes::Show(const RectTexts& values)
{
    for (std::size_t n = 0; n < m_boxes.size(); ++n) {
        const QSignalBlocker blocker(m_boxes[n]);
        // Text that is not a whole number reads as 0.
        m_boxes[n]->setValue(values[n].toInt());
    }
}

RectTexts WindowBoxes::Texts() const
{
    RectTexts texts;
    for (std::size_t n = 0; n < m_boxes.size(); ++n) {
        texts[n] = QString::number(m_boxes[n]->value());
    }
    return texts;
}

void WindowBoxes::RaiseSmallSizes()
{
    // All four values are worked out together before the first box changes.
    const WindowBoxLimits::Boxes raised =
        WindowBoxLimits::RaiseSmallSizes(Values(), m_wallWidth, m_wallHeight);
    for (std::size_t n = 0; n < m_boxes.size(); ++n) {
        const QSignalBlocker blocker(m_boxes[n]);
        m_boxes[n]->setValue(raised[n]);
    }
}

WindowBoxLimits::Boxes WindowBoxes::Values() const
{
    WindowBoxLimits::Boxes values = {};
    for (std::size_t n = 0; n < m_boxes.size(); ++n) {
        values[n] = m_boxes[n]->value();
    }
    return values;
}

void WindowBoxes::Check(int index)
{
    const auto correction = WindowBoxLimits::Check(index, Values(), m_wallWidth, m_wallHeight);
    if (!correction) {
        return;
    }
    m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, correction->messageKey);
    // Without the blocker the replacement value would run the check again.
    const QSignalBlocker blocker(m_boxes[std::size_t(index)]);
    m_boxes[std::size_t(index)]->setValue(correction->value);
}
