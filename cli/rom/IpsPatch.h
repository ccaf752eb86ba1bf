// SPDX-License-Identifier: MIT
// An IPS patch that turns one file into another of the same size: "PATCH", then one record per run
// of changed bytes in offset order (three-byte offset, two-byte length, the bytes), then "EOF".
#ifndef IPS_PATCH_H
#define IPS_PATCH_H

#include <cstdint>
#include <span>
#include <vector>

namespace rom {

// Both files hold at most 16 MiB, so every offset fits the format's three bytes.
std::vector<uint8_t> IpsPatch(std::span<const uint8_t> original, std::span<const uint8_t> patched);

}  // namespace rom

#endif  // IPS_PATCH_H
