#pragma once

#include <QFrame>

class QLabel;

// The one line of text under the ribbon about the device kind or the working area.
class CaptionBar : public QFrame
{
    Q_OBJECT

public:
    explicit CaptionBar(QWidget* parent = nullptr);

    void SetText(const QString& text, Qt::Alignment alignment);
    QString Text() const;
    Qt::Alignment TextAlignment() const;

private:
    QLabel* m_label;
};
