// SPDX-License-Identifier: MIT
// A BPS patch that turns one file into another of the same size: "BPS1", the sizes of both and an
// empty metadata, then actions in target order (SourceRead for each run of unchanged bytes,
// TargetRead with the bytes for each run of changed ones), then the CRC32 of the source, of the
// target and of the patch itself, little-endian.
#ifndef BPS_PATCH_H
#define BPS_PATCH_H

#include <cstdint>
#include <span>
#include <vector>

namespace rom {

std::vector<uint8_t> BpsPatch(std::span<const uint8_t> original, std::span<const uint8_t> patched);

}  // namespace rom

#endif  // BPS_PATCH_H
