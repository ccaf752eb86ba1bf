// SPDX-License-Identifier: MIT
// The cheats of MiSTer's cores: a zip whose every file is one cheat, named after it ("Name.gg"),
// and made of 16-byte codes of four little-endian 32-bit numbers: flags (bit 0: compare), the
// address, the compare value and the value the core puts there. Main_MiSTer's cheats.cpp lists
// the files sorted by name, without regard to case; every cheat starts disabled.
#ifndef CHEATS_MISTER_ZIP_H
#define CHEATS_MISTER_ZIP_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline constexpr size_t kMisterCodeSize = 16;
// Main_MiSTer sends 128 codes at most.
inline constexpr size_t kMisterLargestCheat = 128 * kMisterCodeSize;

struct MisterCheat {
	std::string name;   // the file's name
	std::string codes;  // its bytes
};

// Sorts cheats as Main_MiSTer lists them: by name, case aside, a name before every longer name
// it starts.
void SortAsListed(std::vector<MisterCheat>& cheats);

// The files of a zip, directories left out; none, with error set, when bytes are no zip or a
// file of it cannot be read or is larger than a cheat can be.
std::optional<std::vector<MisterCheat>> ReadMisterZip(std::string_view bytes, std::string& error);

// A zip of the cheats in the order given, each stored deflated with the same fixed time, so that
// one list of cheats always makes the same bytes.
std::string WriteMisterZip(const std::vector<MisterCheat>& cheats);

#endif  // CHEATS_MISTER_ZIP_H
