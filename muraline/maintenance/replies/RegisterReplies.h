#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class ReplyRouteSet;

// The register dialog's rows as the register replies see them: an address text and a value text
// each. Rows 0 to 29 hold four-digit addresses (read one register at a time, E9 F2), rows 30 to
// 32 two-digit ones (read by row, E9 F6). Reading an address takes the row's control as it
// stands; writing a value shows it. The register dialog implements it.
class RegisterRows
{
public:
    static constexpr int kRowCount = 33;
    static constexpr int kWideRows = 30;

    virtual ~RegisterRows() = default;
    virtual QString AddressText(int row) const = 0;
    virtual void SetValueText(int row, const QString& text) = 0;

protected:
    RegisterRows() = default;
    RegisterRows(const RegisterRows&) = default;
    RegisterRows& operator=(const RegisterRows&) = default;
};

// A full register read: the read-all command starts it before it asks for the registers; the
// register replies collect one value per address and end it with the dump file after 1024 values
// or at the last register, 0x20FF.
struct RegisterReadAll
{
    static constexpr int kAddressCount = 65536;
    static constexpr int kValueCount = 1024;
    static constexpr int kLastAddress = 0x20FF;

    bool active = false;
    int count = 0;
    QString path;
    std::vector<std::uint8_t> values = std::vector<std::uint8_t>(kAddressCount);

    // Begins a read whose dump goes to path.
    void Start(const QString& dumpPath)
    {
        active = true;
        count = 0;
        path = dumpPath;
    }
};

// What the register replies need of the console.
struct RegisterReplyHost
{
    // The running full read; must outlive the routes.
    RegisterReadAll* readAll = nullptr;
    // The rows of the register dialog while it is open, or null.
    std::function<RegisterRows*()> rows;
    // Writes the dump of the values to path; false when it cannot.
    std::function<bool(const QString& path, std::span<const std::uint8_t> values)> saveDump;
};

// Routes the register value (E9 F2: value byte 1, address bytes 3 and 4) and the row value
// (E9 F6: row 1 to 3 in byte 1, address byte 3, value byte 4). During a full read every F2 value
// is collected; otherwise each row 0 to 29 whose address text is the address ("%04X", either
// case) shows the value ("%02X"), and an F6 value shows in row 29 + its row when that row's
// address text is the address ("%02X"). A dump that cannot be written is logged. UI thread only.
void RouteRegisterReplies(ReplyRouteSet& routes, RegisterReplyHost host);
