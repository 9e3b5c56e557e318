#pragma once

#include <QToolButton>

// One button of an outlook button pane: a picture, a label and the command it sends.
class CBCGPOutlookButton : public QToolButton
{
    Q_OBJECT

public:
    CBCGPOutlookButton(int command, const QString& label, const QPixmap& image,
                       QWidget* parent = nullptr);

    int Command() const { return m_command; }
    // The label under the picture and in the tool tip.
    void SetLabel(const QString& label);
    // Shows the label under the picture, or the picture alone with the label as tool tip.
    void ShowTextLabel(bool show);

private:
    int m_command;
};
