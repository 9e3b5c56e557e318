#include "shell/frame/CaptionBar.h"

#include <QHBoxLayout>
#include <QLabel>

CaptionBar::CaptionBar(QWidget* parent) : QFrame(parent), m_label(new QLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    // The bar keeps its height while empty, as it did before any text was set.
    m_label->setMinimumHeight(m_label->fontMetrics().height() + 8);
}

void CaptionBar::SetText(const QString& text, Qt::Alignment alignment)
{
    m_label->setText(text);
    m_label->setAlignment(alignment | Qt::AlignVCenter);
}

QString CaptionBar::Text() const
{
    return m_label->text();
}

Qt::Alignment CaptionBar::TextAlignment() const
{
    return m_label->alignment() & Qt::AlignHorizontal_Mask;
}
