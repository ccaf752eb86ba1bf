// SPDX-License-Identifier: MIT
// Which memory of its console an address reaches, by the memory maps of the consoles' table, and
// what to tell a user whose patch is not in ROM: a Game Genie substitutes only bytes that the
// console reads from the cartridge's ROM.
#ifndef FORMS_MEMORY_MAP_H
#define FORMS_MEMORY_MAP_H

#include <cstdint>
#include <string>

#include "Console.h"
#include "PrintedForms.h"

// The region of the console's memory that holds address (a NES address as the CPU sees it).
const MemoryRegion& RegionAt(Console console, uint32_t address);

// RegionAt(console, address).kind, looked up for every code a list converts: from a table of the
// memory's 8 KiB pages where a page holds one kind.
MemoryKind MemoryKindAt(Console console, uint32_t address);

// "0075 is RAM (a raw write, as a Pro Action Replay makes); a Game Genie code only patches ROM at
// 8000-FFFF", with "; did you mean '8075:09'?" where the address is likely a ROM address printed
// without the bits the console's printed addresses set. patch is a patch as ReadForm read it,
// its address as printed.
std::string NotRomReason(Console console, const FormReading& patch);

// The address of a patch as ReadForm read it, as printed (a NES address with or without bit 15).
uint32_t PrintedAddressOf(const FormReading& patch);

#endif  // FORMS_MEMORY_MAP_H
