/*
 * Keeps a scrolling column of picture buttons and turns each click into that button's command. The
 * layout and m_buttonList hold the same buttons in the same order, so adding and clearing touch
 * both and end in AdjustLayout. Pictures are added first and then named by index when a button is
 * made.
 */
#include "outlook/OutlookBarPane.h"

#include "outlook/CBCGPOutlookButton.h"

#include <QVBoxLayout>

OutlookBarPane::OutlookBarPane(QWidget* parent)
    : QScrollArea(parent), m_column(new QWidget), m_layout(new QVBoxLayout(m_column))
{
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(2);
    m_layout->addStretch(1);
    setWidget(m_column);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void OutlookBarPane::EnableTextLabels(bool enable)
{
    m_textLabels = enable;
    for (CBCGPOutlookButton* button : m_buttonList) {
        button->ShowTextLabel(enable);
    }
}

void OutlookBarPane::SetBackgroundColour(const QColor& colour)
{
    m_background = colour;
    m_column->setAutoFillBackground(colour.isValid());
    QPalette palette = m_column->palette();
    if (colour.isValid()) {
        palette.setColor(QPalette::Window, colour);
    }
    m_column->setPalette(palette);
}

int OutlookBarPane::AddImage(const QPixmap& image)
{
    m_images << image;
    return int(m_images.size()) - 1;
}

void OutlookBarPane::AddButton(int image, const QString& label, int command)
{
    InsertButton(new CBCGPOutlookButton(command, label, Image(image)));
}

void OutlookBarPane::InsertButton(CBCGPOutlookButton* button)
{
    // The button takes on the pane's label setting here, because EnableTextLabels reaches only the
    // buttons already listed.
    button->ShowTextLabel(m_textLabels);
    // Before the stretch that keeps the buttons at the top.
    m_layout->insertWidget(m_layout->count() - 1, button);
    m_buttonList << button;
    connect(button, &QToolButton::clicked, this,
            [this, button] { emit ButtonClicked(button->Command()); });
    AdjustLayout();
}

void OutlookBarPane::RemoveAllButtons()
{
    // Deleting a widget also takes it out of m_layout, so only the stretch is left and the next
    // button goes in at index 0.
    qDeleteAll(m_buttonList);
    m_buttonList.clear();
    // The pictures go with the buttons: the pane is refilled on every model change, and keeping
    // them would grow the list without end.
    m_images.clear();
    AdjustLayout();
}

void OutlookBarPane::AdjustLayout()
{
    m_layout->invalidate();
    m_column->adjustSize();
    updateGeometry();
}
