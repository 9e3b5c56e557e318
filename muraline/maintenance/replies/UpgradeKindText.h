#pragma once

#include <QString>

class LanguageText;

// The number of card kinds of the FPGA upgrade (0 input, 1 output, 2 monitor, 3 sync cards).
inline constexpr int kUpgradeCardKinds = 4;

// The status text of card kind 0 to 3 in the progress window, from section "IDD374" of the
// language file (keys "Kind0" to "Kind3"; "Upgrade" for any other kind), with the English text
// when the language file lacks it.
QString GetUpgradeKindText(const LanguageText& texts, int cardKind);
