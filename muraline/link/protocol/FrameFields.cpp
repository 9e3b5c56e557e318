/*
 * Hands a byte span to the writer, which ignores it after a refusal.
 */
#include "link/protocol/FrameFields.h"

FrameFields& FrameFields::Bytes(std::span<const std::uint8_t> bytes)
{
    m_writer.Raw(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return *this;
}
