// SPDX-License-Identifier: MIT
// SameBoy's cheat database (GB_load_cheats and GB_save_cheats in its cheats.c): the magic 'SBCh'
// and the record size 136 as 32-bit numbers in the byte order of the machine that wrote them
// (the magic tells which), then records of GB_cheat_t: the address and the bank (FFFF: any bank)
// as 16-bit numbers, the value, the old value, whether the old value is compared, whether the
// cheat is enabled, and a description of 128 bytes ending with NUL.
#ifndef CHEATS_SAME_BOY_RECORD_H
#define CHEATS_SAME_BOY_RECORD_H

#include <cstddef>
#include <cstdint>

inline constexpr uint32_t kSameBoyMagic = 0x53424368;  // 'SBCh'
inline constexpr size_t kSameBoyHeaderSize = 8;
inline constexpr size_t kSameBoyRecordSize = 136;
inline constexpr size_t kSameBoyDescriptionSize = 128;
inline constexpr uint16_t kSameBoyAnyBank = 0xFFFF;

#endif  // CHEATS_SAME_BOY_RECORD_H
