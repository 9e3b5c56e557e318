#pragma once

#include "DdcBus.h"

#include <QByteArray>

#include <cerrno>
#include <chrono>
#include <utility>
#include <vector>

// A DDC bus with EDID memories of its own instead of displays: it records every piece written
// with the time it came, can refuse a chosen piece, and can hold its memory write-protected (the
// writes succeed and change nothing, as on many panels).
class FakeDdc : public DdcBus
{
public:
    struct Piece
    {
        QByteArray bytes;
        std::chrono::steady_clock::time_point at;
    };

    explicit FakeDdc(std::vector<DdcDisplay> displays = {}) : m_displays(std::move(displays))
    {
        m_memory.fill('\x00', kEdidBytes);
    }

    DdcDisplayList Displays() override
    {
        ++m_searches;
        return {m_displays, m_displays.empty() ? ENODEV : 0};
    }

    int ReadEdid(const DdcDisplay&, QByteArray& edid) override
    {
        ++m_reads;
        if (m_readError != 0) {
            return m_readError;
        }
        edid = m_memory;
        return 0;
    }

    int WritePiece(const DdcDisplay& display, QByteArrayView piece) override
    {
        m_pieces.push_back({piece.toByteArray(), std::chrono::steady_clock::now()});
        m_written.push_back(display.connector);
        if (static_cast<int>(m_pieces.size()) == m_failingPiece) {
            return EIO;
        }
        if (!m_writeProtected && piece.size() > 1) {
            const int offset = static_cast<unsigned char>(piece[0]);
            for (qsizetype i = 1; i < piece.size() && offset + i - 1 < kEdidBytes; ++i) {
                m_memory[offset + i - 1] = piece[i];
            }
        }
        return 0;
    }

    // The displays the next search finds.
    void SetDisplays(std::vector<DdcDisplay> displays) { m_displays = std::move(displays); }
    // The piece (counted from 1) that is refused with EIO; 0 for none.
    void FailPiece(int piece) { m_failingPiece = piece; }
    void SetWriteProtected(bool on) { m_writeProtected = on; }
    void SetReadError(int error) { m_readError = error; }
    void SetMemory(const QByteArray& memory) { m_memory = memory; }

    const std::vector<Piece>& Pieces() const { return m_pieces; }
    // The connector of the display each piece went to.
    const std::vector<QString>& WrittenConnectors() const { return m_written; }
    const QByteArray& Memory() const { return m_memory; }
    int Searches() const { return m_searches; }
    int Reads() const { return m_reads; }

private:
    std::vector<DdcDisplay> m_displays;
    QByteArray m_memory;
    std::vector<Piece> m_pieces;
    std::vector<QString> m_written;
    int m_failingPiece = 0;
    bool m_writeProtected = false;
    int m_readError = 0;
    int m_searches = 0;
    int m_reads = 0;
};
