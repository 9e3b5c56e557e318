#pragma once

#include <QWidget>

#include <array>
#include <cstdint>

class QSpinBox;

// The address control of the dialogs: four parts of 0 to 255, so that what it holds is always a
// dotted IPv4 address.
class Ipv4Edit : public QWidget
{
    Q_OBJECT

public:
    explicit Ipv4Edit(QWidget* parent = nullptr);

    // Host order.
    void SetAddress(std::uint32_t address);
    std::uint32_t Address() const;
    // "a.b.c.d" of the four parts.
    QString Text() const;

private:
    std::array<QSpinBox*, 4> m_parts{};
};
