#pragma once

#include "link/protocol/BuiltFrame.h"
#include "sources/edid/EdidBurnSelection.h"

#include <QByteArray>
#include <QString>

#include <array>

// What the EDID burn dialog composes from: the item chosen in each of its three lists and each
// list's custom size (used when the list's item is the custom entry).
struct EdidBurnChoice
{
    std::array<int, 3> items = {};
    std::array<EdidSize, 3> customSizes = {};
};

// A composed base block, or the [MessageText] key (and its one insert) of the reason there is
// none. A refused composition is neither sent nor written.
struct EdidComposition
{
    QByteArray block; // 128 bytes summing to 0 modulo 256
    QString refusalKey;
    QString refusalInsert;

    bool IsRefused() const { return !refusalKey.isEmpty(); }
};

// Refusal keys of the composition. A template value (the insert names its key) that is not 36
// hexadecimal digits.
inline const QString kEdidTemplateValueText = QStringLiteral("EDIDTemplateValueText");
// A part mask (the insert) that does not switch on exactly seven parts.
inline const QString kEdidTemplateMaskText = QStringLiteral("EDIDTemplateMaskText");
// A custom size (the insert, "W*H") for which no timing can be made.
inline const QString kEdidCustomTimingText = QStringLiteral("EDIDCustomTimingText");
// A list item without a timing descriptor (the insert names the missing key).
inline const QString kEdidNoDescriptorText = QStringLiteral("EDIDNoDescriptorText");

// The base block from the template file at templatePath ("Config/EDIDConfig.ini", read at every
// composition; a missing file or key gives the built-in defaults): the parts the mask switches on,
// in mask order, then 00 (no extension) and the checksum. A part value or mask shorter than its
// length is replaced by its default, as the files written for the console expect; a longer value,
// one with other characters than hexadecimal digits, a mask that does not give seven parts, or a
// timing that is missing refuses the block.
EdidComposition ComposeEdidBlock(const QString& templatePath, const EdidBurnChoice& choice);

// The processor's EDID frame of a composed block: EA 01 ED, the total length 0x87, the 128 bytes,
// the checksum and 0D 0A; or the composition's refusal.
BuiltFrame ComposeEdidBurnFrame(const QString& templatePath, const EdidBurnChoice& choice);
