/*
 * Paints numbered port boxes, one row per output card, and fills those whose port is present. The
 * model code decides how many boxes a row has and how large they are; sizeHint and paintEvent both
 * work from these values.
 */
#include "screens/dialogs/PortPicture.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kLeft = 25;
constexpr int kTop = 10;
constexpr int kMostCards = 64; // rows drawn at most: the card count is the device's

} // namespace

PortPicture::PortPicture(ModelCode modelCode, int cardCount, std::vector<int> presentPorts,
                         QWidget* parent)
    : QWidget(parent), m_modelCode(modelCode), m_cards(std::clamp(cardCount, 0, kMostCards)),
      m_present(std::move(presentPorts))
{}

int PortPicture::BoxesPerRow() const
{
    return m_modelCode == 101 || m_modelCode == 102 ? 4 : 6;
}

QSize PortPicture::BoxSize() const
{
    if (m_modelCode == 101 || m_modelCode == 102) {
        return {80, 40};
    }
    return {55, m_modelCode >= 106 && m_modelCode <= 109 ? 35 : 40};
}

QSize PortPicture::sizeHint() const
{
    // Room for one row is kept even without cards. Model 101 with two cards gives 50 + 4 * 80 =
    // 370 by 20 + 2 * 40 = 100.
    return {kLeft * 2 + BoxesPerRow() * BoxSize().width(),
            kTop * 2 + std::max(m_cards, 1) * BoxSize().height()};
}

int PortPicture::PortOfBox(int box) const
{
    // For model 102, boxes 1 and 2 give port 1, boxes 3 and 4 port 2.
    return m_modelCode == 102 ? (box + 1) / 2 : box;
}

bool PortPicture::Filled(int box) const
{
    return std::find(m_present.begin(), m_present.end(), PortOfBox(box)) != m_present.end();
}

void PortPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QSize box = BoxSize();
    const int perRow = BoxesPerRow();
    for (int card = 0; card < m_cards; ++card) {
        for (int column = 0; column < perRow; ++column) {
            // Numbers run on across cards: with six boxes per row the second card starts at 7.
            const int number = card * perRow + column + 1;
            const QRect rect(kLeft + column * box.width(), kTop + card * box.height(), box.width(),
                             box.height());
            painter.setBrush(Filled(number) ? QBrush(QColor(255, 0, 0)) : QBrush(Qt::NoBrush));
            painter.drawRect(rect);
            painter.drawText(rect, Qt::AlignCenter,
                             QStringLiteral("Port %1").arg(PortOfBox(number)));
        }
    }
    // The last box may have left a red brush, which would fill the frame over the boxes.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(kLeft - 1, kTop - 1, perRow * box.width() + 1, m_cards * box.height() + 2);
}
