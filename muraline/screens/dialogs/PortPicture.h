#pragma once

#include "device/ModelCode.h"

#include <QWidget>

#include <vector>

// The picture of the device's output ports in the screen-group dialog: one row of boxes per
// output card, a present port filled red.
class PortPicture : public QWidget
{
public:
    // presentPorts: the present ports, from 1.
    PortPicture(ModelCode modelCode, int cardCount, std::vector<int> presentPorts,
                QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // The label of box (from 1) and whether it is filled: model 102 pairs its boxes on one port.
    int PortOfBox(int box) const;
    bool Filled(int box) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int BoxesPerRow() const;
    QSize BoxSize() const;

    ModelCode m_modelCode;
    int m_cards;
    std::vector<int> m_present;
};
