/*
 * Checks the dialog's fields in stages, where each stage relies on the one before: first that no
 * field is empty, then that each holds a whole address, then that the addresses agree with each
 * other. The first two stages run over one table and collect the messages of all fields; the
 * subnet stage returns the first problem it meets.
 */
#include "edits/BatchValidation.h"

#include "edits/AddressRange.h"
#include "edits/Ipv4Pattern.h"

#include <QCoreApplication>

namespace BatchValidation {

namespace {

// One row per text field. The member pointer picks the text out of Fields, and the messages stay
// untranslated until they are used, so that they follow the language set at that moment.
struct Field
{
    QString Fields::*text;
    const char* empty;
    const char* unfinished;
};

const Field kFields[] = {
    {&Fields::startAddress,
     QT_TRANSLATE_NOOP("BatchModifier", "[Start Address] could not be empty!\n"),
     QT_TRANSLATE_NOOP("BatchModifier", "[Start Address] is not a complete address!\n")},
    {&Fields::subnetMask, QT_TRANSLATE_NOOP("BatchModifier", "[Subnet Mask] could not be empty!\n"),
     QT_TRANSLATE_NOOP("BatchModifier", "[Subnet Mask] is not a complete address!\n")},
    {&Fields::gatewayAddress,
     QT_TRANSLATE_NOOP("BatchModifier", "[Gateway Address] could not be empty!\n"),
     QT_TRANSLATE_NOOP("BatchModifier", "[Gateway Address] is not a complete address!\n")},
};

QString Translate(const char* text)
{
    return QCoreApplication::translate("BatchModifier", text);
}

} // namespace

QString validate(const Fields& fields)
{
    QString messages;
    for (const Field& field : kFields) {
        if ((fields.*field.text).isEmpty()) {
            messages += Translate(field.empty);
        }
    }
    if (!messages.isEmpty()) {
        return messages;
    }
    // Runs only when no field is empty, as an empty text would fail this test too and be reported
    // twice.
    for (const Field& field : kFields) {
        if (!isCompleteAddress(fields.*field.text)) {
            messages += Translate(field.unfinished);
        }
    }
    if (!messages.isEmpty()) {
        return messages;
    }

    // The results are dereferenced unchecked: every text that isCompleteAddress() accepts is one
    // that parse() accepts as well.
    const std::uint32_t start = *AddressRange::parse(fields.startAddress);
    const std::uint32_t mask = *AddressRange::parse(fields.subnetMask);
    const std::uint32_t gateway = *AddressRange::parse(fields.gatewayAddress);
    if ((gateway & mask) != (start & mask)) {
        return Translate(
            QT_TRANSLATE_NOOP("BatchModifier", "[Gateway Address] does not in the same subnet!\n"));
    }
    if (!AddressRange::fitsSubnet(start, fields.devices, mask)) {
        return Translate(QT_TRANSLATE_NOOP(
                             "BatchModifier",
                             "[End Address] %1 devices from the start address do not fit in the "
                             "subnet!\n"))
            .arg(fields.devices);
    }
    return {};
}

} // namespace BatchValidation
