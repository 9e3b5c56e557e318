#pragma once

// The per-input tables, indexed by source position or input index.
inline constexpr int kInputTableSize = 448;
