#pragma once

#include <QByteArray>

#include <vector>

// Cuts the byte stream that reaches the device's serial side into the frames the console sends:
// a short frame (E9) is 8 bytes; a long frame (EA) ends with 0D 0A at the length its bytes 3 and 4
// give, or at the one-byte length of byte 3 that a few frames carry; a transfer block is 133 (01)
// or 1029 (02) bytes; any other first byte is a frame of its own (the single control bytes).
class SerialFramer
{
public:
    // Adds bytes; returns the frames they completed, in order.
    std::vector<QByteArray> Feed(const QByteArray& bytes);

    // The bytes of a frame not yet complete.
    const QByteArray& Pending() const { return m_pending; }

private:
    bool IsComplete() const;

    QByteArray m_pending;
};
