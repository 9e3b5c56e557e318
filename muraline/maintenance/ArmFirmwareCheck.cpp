#include "maintenance/ArmFirmwareCheck.h"

#include <cstdint>
#include <span>

namespace {

struct ModelIdentifier
{
    ModelCode model;
    std::uint32_t identifier;
};

constexpr ModelIdentifier kSeparationIdentifiers[] = {
    {102, 0x00003500}, {105, 0x00003700}, {106, 0x003750A0},
    {107, 0x003750B0}, {108, 0x00003350}, {109, 0x00003550},
};
constexpr ModelIdentifier kProcessorIdentifiers[] = {
    {34, 0x00007210},
    {35, 0x00007250},
    {36, 0x00007310},
};

// Where a kind's files carry the identifier, counted back from the end, and the models it knows;
// any other model of the kind expects 0.
struct KindRule
{
    qsizetype offsetFromEnd;
    std::span<const ModelIdentifier> identifiers;
};

const KindRule* RuleOf(DeviceKind kind)
{
    static const KindRule separation{256, kSeparationIdentifiers};
    static const KindRule processor{10240, kProcessorIdentifiers};
    switch (kind) {
    case DeviceKind::Separation:
        return &separation;
    case DeviceKind::Processor:
        return &processor;
    case DeviceKind::VideoWall:
    case DeviceKind::EdgeBlending:
        break;
    }
    return nullptr;
}

} // namespace

QString CheckArmFirmware(DeviceKind kind, ModelCode model, const QByteArray& content)
{
    const KindRule* rule = RuleOf(kind);
    if (rule == nullptr) {
        return QString();
    }
    if (content.size() <= rule->offsetFromEnd) {
        return QStringLiteral("ARMFileSizeErrorText");
    }
    const qsizetype at = content.size() - rule->offsetFromEnd;
    std::uint32_t found = 0;
    // The four bytes lie inside the file: it is longer than the offset, which is above 4.
    for (qsizetype i = 0; i < 4; ++i) {
        found = found << 8 | static_cast<std::uint8_t>(content.at(at + i));
    }
    std::uint32_t expected = 0;
    for (const ModelIdentifier& entry : rule->identifiers) {
        if (entry.model == model) {
            expected = entry.identifier;
        }
    }
    return found == expected ? QString() : QStringLiteral("ARMNotMatchDeviceText");
}
