/*
 * Small decisions of the wizard's connect dialog, each computed from its arguments alone, with no
 * state kept between calls.
 */
#include "setup/NavigationConnect.h"

#include "ProfileIni.h"
#include "link/transport/Ipv4Address.h"

namespace NavigationConnect {
namespace {

constexpr std::uint32_t kBroadcast = 0xFFFFFFFF;

} // namespace

QString BoxLabel(const QString& configIni, const ModelBox& box)
{
    const QString key = QLatin1String(box.key);
    return ProfileIni::GetString(configIni, QStringLiteral("DeviceName"), key, key);
}

std::optional<ModelBox> BoxOf(ModelCode model)
{
    for (const ModelBox& box : kModelBoxes) {
        if (box.model == model)
            return box;
    }
    return std::nullopt;
}

Enabled EnabledFor(bool connect, bool serialMode)
{
    // Without a connection the link mode makes no difference: both link groups are off and only
    // the models are on.
    return {connect && !serialMode, connect && serialMode, !connect};
}

std::uint32_t ShownAddress(const QString& text)
{
    // An unreadable text becomes 0, which AcceptsAddress then refuses.
    return Ipv4Address::Parse(text).value_or(0);
}

bool AcceptsAddress(std::uint32_t address)
{
    return address != 0 && address != kBroadcast;
}

} // namespace NavigationConnect
