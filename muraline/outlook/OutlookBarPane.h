#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QScrollArea>

class CBCGPOutlookButton;
class QVBoxLayout;

// A page of big picture buttons in a column that scrolls when it is taller than the page. Each
// button sends its command through ButtonClicked.
class OutlookBarPane : public QScrollArea
{
    Q_OBJECT

public:
    explicit OutlookBarPane(QWidget* parent = nullptr);

    // Whether the buttons show their labels under the pictures (the default) or pictures only.
    void EnableTextLabels(bool enable);
    bool TextLabelsEnabled() const { return m_textLabels; }

    // The colour behind the buttons; an invalid colour means none (the pane's own background).
    void SetBackgroundColour(const QColor& colour);
    QColor BackgroundColour() const { return m_background; }

    // Appends a picture to the pane's images and returns its index.
    int AddImage(const QPixmap& image);
    QPixmap Image(int index) const { return m_images.value(index); }

    // Appends a button for the command with image `image` of the pane's images.
    void AddButton(int image, const QString& label, int command);
    // Appends a button made elsewhere after the existing ones; the pane takes it over.
    void InsertButton(CBCGPOutlookButton* button);

    int ButtonCount() const { return int(m_buttonList.size()); }
    // The button at index in pane order, or null.
    CBCGPOutlookButton* Button(int index) const { return m_buttonList.value(index); }

    // Removes every button and the pane's images with them.
    virtual void RemoveAllButtons();
    // Lays the buttons out again.
    void AdjustLayout();

signals:
    void ButtonClicked(int command);

private:
    QWidget* m_column;
    QVBoxLayout* m_layout;
    QList<CBCGPOutlookButton*> m_buttonList;
    QList<QPixmap> m_images;
    QColor m_background;
    bool m_textLabels = true;
};
