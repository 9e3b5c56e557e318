/*
 * Exposes the network adapter class to C callers through an opaque handle, with UTF-8 functions
 * and UTF-16 twins whose names end in W. A caller opens a handle by interface name, reads or
 * changes settings through it and closes it once. The W setters convert their texts in WithNarrow
 * and then call the UTF-8 export, so each rule about the arguments lives in one place. The setters
 * run through OnAdapter, which answers a NULL handle with -1 and wraps the work in Guarded.
 * Setters of a single value fill in the others from the adapter's own texts.
 */
#include "AdapterTables.h"
#include "ExportGuard.h"
#include "NicAdapter.h"
#include "NicHost.h"
#include "ReturnedText.h"
#include "Utf.h"
#include "ZR_NIC.h"

#include <array>
#include <new>

// The handle's whole content is the adapter, held by value, so deleting the handle destroys the
// adapter with it.
struct ZR_NIC
{
    zr::NicAdapter adapter;
};

namespace {

using Adapter = zr::NicAdapter;
using zr::Guarded;

// The UTF-8 forms of the W arguments (NULL stays NULL) handed to body; -1 with a log line when
// one is not valid UTF-16.
template <size_t Count, class Body>
int WithNarrow(const char* exportName, const std::array<const char16_t*, Count>& wide, Body&& body)
{
    return Guarded(exportName, -1, [&] {
        // These strings own the bytes that pointers refers to, so body may use the pointers only
        // until it returns. The array has its full size from the start, which keeps each c_str()
        // valid while later entries are filled.
        std::array<std::string, Count> narrow;
        std::array<const char*, Count> pointers{};
        for (size_t i = 0; i < Count; ++i) {
            if (wide[i] == nullptr) {
                continue;
            }
            if (!zr::Utf16ToUtf8(zr::Utf16View(wide[i]), narrow[i])) {
                // The number counts the text arguments from 1 and leaves out the handle: a bad
                // netmask in ZR_NIC_SetIPv4W is reported as argument 2. Nothing has been changed
                // at this point, since body runs only after all conversions.
                zr::LogCommon(ZR_LOG_ERROR, "%s: argument %zu is not valid UTF-16", exportName,
                              i + 1);
                return -1;
            }
            pointers[i] = narrow[i].c_str();
        }
        return body(pointers);
    });
}

// Runs body on the handle's adapter; -1 for a NULL handle.
template <class Body>
int OnAdapter(ZR_NIC* nic, const char* exportName, Body&& body)
{
    // The NULL test sits inside the guarded call, so body can take a valid adapter for granted and
    // needs no check of its own.
    return Guarded(exportName, -1, [&] { return nic != nullptr ? body(nic->adapter) : -1; });
}

// Passes on the adapter's pointer without making a copy; NULL for a NULL handle.
const char* Text(ZR_NIC* nic, Adapter::Slot slot)
{
    return nic != nullptr ? nic->adapter.Text(slot) : nullptr;
}

const char16_t* WideText(ZR_NIC* nic, Adapter::Slot slot)
{
    return nic != nullptr ? nic->adapter.WideText(slot) : nullptr;
}

// Char picks the narrow or the wide array, so both exports list the same names. An empty list is
// returned as NULL, which a caller cannot tell from a failure.
template <class Char>
Char** SelectableNames(const char* exportName)
{
    return Guarded(exportName, static_cast<Char**>(nullptr), [] {
        const auto names = zr::SelectableAdapterNames(zr::CurrentNicHost().interfaceFolder);
        return names.empty() ? nullptr : zr::NewTextArray<Char>(names);
    });
}

ZR_NIC* OpenAdapter(std::string name, std::u16string wideName)
{
    return Guarded("ZR_NIC_Open", static_cast<ZR_NIC*>(nullptr), [&] {
        // The nothrow form turns a failed allocation of the handle into NULL, while exceptions
        // from building the adapter are left to the guard. The guard's name is the same for both
        // open functions, so it does not show which one was called.
        return new (std::nothrow) ZR_NIC{Adapter(std::move(name), std::move(wideName))};
    });
}

} // namespace

extern "C" {

char** ZR_NIC_GetAllNames(void)
{
    return SelectableNames<char>("ZR_NIC_GetAllNames");
}

char16_t** ZR_NIC_GetAllNamesW(void)
{
    return SelectableNames<char16_t>("ZR_NIC_GetAllNamesW");
}

ZR_NIC* ZR_NIC_Open(const char* name)
{
    if (name == nullptr) {
        return nullptr;
    }
    std::u16string wide;
    // Only the wide form is made from the sanitized text; the narrow name goes on exactly as the
    // caller gave it.
    zr::Utf8ToUtf16(zr::SanitizedUtf8(name), wide);
    return OpenAdapter(name, std::move(wide));
}

ZR_NIC* ZR_NIC_OpenW(const char16_t* name)
{
    std::string narrow;
    // Stricter than ZR_NIC_Open: a name that cannot be converted yields NULL instead of being
    // sanitized first. The test for NULL must come first, as the conversion reads the text.
    if (name == nullptr || !zr::Utf16ToUtf8(zr::Utf16View(name), narrow)) {
        return nullptr;
    }
    return OpenAdapter(std::move(narrow), std::u16string(zr::Utf16View(name)));
}

// Ends the handle's life, so it must not be passed to any function again, this one included; NULL
// is refused with -1.
int ZR_NIC_Close(ZR_NIC* nic)
{
    if (nic == nullptr) {
        return -1;
    }
    delete nic;
    return 0;
}

int ZR_NIC_Refresh(ZR_NIC* nic)
{
    return OnAdapter(nic, "ZR_NIC_Refresh", [](Adapter& adapter) { return adapter.Refresh(); });
}

const char* ZR_NIC_GetHwAddress(ZR_NIC* nic)
{
    return Text(nic, Adapter::kHwAddress);
}

const char16_t* ZR_NIC_GetHwAddressW(ZR_NIC* nic)
{
    return WideText(nic, Adapter::kHwAddress);
}

const char* ZR_NIC_GetAddressV4(ZR_NIC* nic)
{
    return Text(nic, Adapter::kAddress);
}

const char16_t* ZR_NIC_GetAddressV4W(ZR_NIC* nic)
{
    return WideText(nic, Adapter::kAddress);
}

const char* ZR_NIC_GetNetmaskV4(ZR_NIC* nic)
{
    return Text(nic, Adapter::kNetmask);
}

const char16_t* ZR_NIC_GetNetmaskV4W(ZR_NIC* nic)
{
    return WideText(nic, Adapter::kNetmask);
}

const char* ZR_NIC_GetGatewayV4(ZR_NIC* nic)
{
    return Text(nic, Adapter::kGateway);
}

const char16_t* ZR_NIC_GetGatewayV4W(ZR_NIC* nic)
{
    return WideText(nic, Adapter::kGateway);
}

const char* ZR_NIC_GetPrimaryDNSv4(ZR_NIC* nic)
{
    return Text(nic, Adapter::kPrimaryDns);
}

const char16_t* ZR_NIC_GetPrimaryDNSv4W(ZR_NIC* nic)
{
    return WideText(nic, Adapter::kPrimaryDns);
}

const char* ZR_NIC_GetSecondaryDNSv4(ZR_NIC* nic)
{
    return Text(nic, Adapter::kSecondaryDns);
}

const char16_t* ZR_NIC_GetSecondaryDNSv4W(ZR_NIC* nic)
{
    return WideText(nic, Adapter::kSecondaryDns);
}

int ZR_NIC_SetIPv4(ZR_NIC* nic, const char* address, const char* netmask, const char* gateway)
{
    return OnAdapter(nic, "ZR_NIC_SetIPv4", [&](Adapter& adapter) {
        return adapter.SetIpv4("ZR_NIC_SetIPv4", address, netmask, gateway);
    });
}

int ZR_NIC_SetIPv4W(ZR_NIC* nic, const char16_t* address, const char16_t* netmask,
                    const char16_t* gateway)
{
    // The conversion comes before the handle is looked at, so invalid text is logged even when the
    // handle is NULL. The inner call adds a guard under its own name.
    return WithNarrow<3>("ZR_NIC_SetIPv4W", {address, netmask, gateway}, [&](const auto& text) {
        return ZR_NIC_SetIPv4(nic, text[0], text[1], text[2]);
    });
}

// The adapter takes address, netmask and gateway as one setting, so the two that are not given are
// read back from it. The new address is therefore combined with the netmask and gateway that the
// adapter reports at this moment. To change several values, use ZR_NIC_SetIPv4, which does not
// pass through mixed settings.
int ZR_NIC_SetAddressV4(ZR_NIC* nic, const char* address)
{
    return OnAdapter(nic, "ZR_NIC_SetAddressV4", [&](Adapter& adapter) {
        return adapter.SetIpv4("ZR_NIC_SetAddressV4", address, adapter.Text(Adapter::kNetmask),
                               adapter.Text(Adapter::kGateway));
    });
}

int ZR_NIC_SetAddressV4W(ZR_NIC* nic, const char16_t* address)
{
    return WithNarrow<1>("ZR_NIC_SetAddressV4W", {address},
                         [&](const auto& text) { return ZR_NIC_SetAddressV4(nic, text[0]); });
}

int ZR_NIC_SetNetmaskV4(ZR_NIC* nic, const char* netmask)
{
    return OnAdapter(nic, "ZR_NIC_SetNetmaskV4", [&](Adapter& adapter) {
        return adapter.SetIpv4("ZR_NIC_SetNetmaskV4", adapter.Text(Adapter::kAddress), netmask,
                               adapter.Text(Adapter::kGateway));
    });
}

int ZR_NIC_SetNetmaskV4W(ZR_NIC* nic, const char16_t* netmask)
{
    return WithNarrow<1>("ZR_NIC_SetNetmaskV4W", {netmask},
                         [&](const auto& text) { return ZR_NIC_SetNetmaskV4(nic, text[0]); });
}

// Here address and netmask are the values read back, so the new gateway is combined with the
// subnet the adapter reports.
int ZR_NIC_SetGatewayV4(ZR_NIC* nic, const char* gateway)
{
    return OnAdapter(nic, "ZR_NIC_SetGatewayV4", [&](Adapter& adapter) {
        return adapter.SetIpv4("ZR_NIC_SetGatewayV4", adapter.Text(Adapter::kAddress),
                               adapter.Text(Adapter::kNetmask), gateway);
    });
}

int ZR_NIC_SetGatewayV4W(ZR_NIC* nic, const char16_t* gateway)
{
    return WithNarrow<1>("ZR_NIC_SetGatewayV4W", {gateway},
                         [&](const auto& text) { return ZR_NIC_SetGatewayV4(nic, text[0]); });
}

int ZR_NIC_SetDNSv4(ZR_NIC* nic, const char* primary, const char* secondary)
{
    return OnAdapter(nic, "ZR_NIC_SetDNSv4", [&](Adapter& adapter) {
        return adapter.SetDns("ZR_NIC_SetDNSv4", primary, secondary);
    });
}

int ZR_NIC_SetDNSv4W(ZR_NIC* nic, const char16_t* primary, const char16_t* secondary)
{
    return WithNarrow<2>("ZR_NIC_SetDNSv4W", {primary, secondary},
                         [&](const auto& text) { return ZR_NIC_SetDNSv4(nic, text[0], text[1]); });
}

// Both servers are handed over together, so the secondary one is read back and passed along;
// ZR_NIC_SetSecondaryDNSv4 does the same with the primary.
int ZR_NIC_SetPrimaryDNSv4(ZR_NIC* nic, const char* server)
{
    return OnAdapter(nic, "ZR_NIC_SetPrimaryDNSv4", [&](Adapter& adapter) {
        return adapter.SetDns("ZR_NIC_SetPrimaryDNSv4", server,
                              adapter.Text(Adapter::kSecondaryDns));
    });
}

int ZR_NIC_SetPrimaryDNSv4W(ZR_NIC* nic, const char16_t* server)
{
    return WithNarrow<1>("ZR_NIC_SetPrimaryDNSv4W", {server},
                         [&](const auto& text) { return ZR_NIC_SetPrimaryDNSv4(nic, text[0]); });
}

int ZR_NIC_SetSecondaryDNSv4(ZR_NIC* nic, const char* server)
{
    return OnAdapter(nic, "ZR_NIC_SetSecondaryDNSv4", [&](Adapter& adapter) {
        return adapter.SetDns("ZR_NIC_SetSecondaryDNSv4", adapter.Text(Adapter::kPrimaryDns),
                              server);
    });
}

int ZR_NIC_SetSecondaryDNSv4W(ZR_NIC* nic, const char16_t* server)
{
    return WithNarrow<1>("ZR_NIC_SetSecondaryDNSv4W", {server},
                         [&](const auto& text) { return ZR_NIC_SetSecondaryDNSv4(nic, text[0]); });
}

int ZR_NIC_IsDHCPv4Enabled(ZR_NIC* nic)
{
    return nic != nullptr ? nic->adapter.IsDhcpEnabled() : -1;
}

int ZR_NIC_EnableDHCPv4(ZR_NIC* nic)
{
    return OnAdapter(nic, "ZR_NIC_EnableDHCPv4",
                     [](Adapter& adapter) { return adapter.EnableDhcpAddress(); });
}

int ZR_NIC_IsDDNSv4Enabled(ZR_NIC* nic)
{
    return OnAdapter(nic, "ZR_NIC_IsDDNSv4Enabled",
                     [](Adapter& adapter) { return adapter.IsDnsFromDhcp(); });
}

int ZR_NIC_EnableDDNSv4(ZR_NIC* nic)
{
    return OnAdapter(nic, "ZR_NIC_EnableDDNSv4",
                     [](Adapter& adapter) { return adapter.EnableDhcpDns(); });
}

// The handle is not looked at, so NULL gets 1 as well.
int ZR_NIC_IsIPv4Enabled(ZR_NIC*)
{
    return 1;
}

// An alias is a second symbol for the same function, so a change to ZR_NIC_IsIPv4Enabled changes
// this one too. The target must be defined in this translation unit under its plain C name, which
// extern "C" provides.
int ZR_NIC_IsIPv6Enabled(ZR_NIC* nic) __attribute__((alias("ZR_NIC_IsIPv4Enabled")));

// A fixed answer that reads nothing from the adapter: 0 for a handle, -1 for NULL.
// ZR_NIC_IsDDNSv6Enabled shares it.
int ZR_NIC_IsDHCPv6Enabled(ZR_NIC* nic)
{
    return nic != nullptr ? 0 : -1;
}

int ZR_NIC_IsDDNSv6Enabled(ZR_NIC* nic) __attribute__((alias("ZR_NIC_IsDHCPv6Enabled")));

// Answers -1 without touching the handle, the same value callers get from a failed change; the
// IPv6 setters below do likewise.
int ZR_NIC_EnableDHCPv6(ZR_NIC*)
{
    return -1;
}

int ZR_NIC_EnableDDNSv6(ZR_NIC* nic) __attribute__((alias("ZR_NIC_EnableDHCPv6")));

int ZR_NIC_SetIPv6(ZR_NIC*, const char*, const char*, const char*)
{
    return -1;
}

int ZR_NIC_SetIPv6W(ZR_NIC*, const char16_t*, const char16_t*, const char16_t*)
{
    return -1;
}

int ZR_NIC_SetDNSv6(ZR_NIC*, const char*, const char*)
{
    return -1;
}

int ZR_NIC_SetDNSv6W(ZR_NIC*, const char16_t*, const char16_t*)
{
    return -1;
}

} // extern "C"
