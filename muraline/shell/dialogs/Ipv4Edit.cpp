/*
 * Edits an IPv4 address in four spin boxes, most significant part first. The boxes hold the only
 * copy of the address, so SetAddress splits a number into them and Address joins it again.
 */
#include "shell/dialogs/Ipv4Edit.h"

#include "NetworkAdapters.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

Ipv4Edit::Ipv4Edit(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        if (i > 0) {
            layout->addWidget(new QLabel(QStringLiteral(".")));
        }
        m_parts[i] = new QSpinBox;
        m_parts[i]->setRange(0, 255);
        m_parts[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
        layout->addWidget(m_parts[i]);
    }
}

void Ipv4Edit::SetAddress(std::uint32_t address)
{
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        // The shifts are 24, 16, 8 and 0: 0xC0A8010A gives 192, 168, 1 and 10.
        m_parts[i]->setValue(static_cast<int>((address >> (24 - 8 * i)) & 0xFF));
    }
}

std::uint32_t Ipv4Edit::Address() const
{
    std::uint32_t address = 0;
    for (const QSpinBox* part : m_parts) {
        // Each part moves the earlier ones up a byte: 192, then 192 * 256 + 168 = 49320, and so
        // on.
        address = address << 8 | static_cast<std::uint32_t>(part->value());
    }
    return address;
}

QString Ipv4Edit::Text() const
{
    return NetworkAdapters::AddressText(Address());
}
