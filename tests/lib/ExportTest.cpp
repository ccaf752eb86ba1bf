// SPDX-License-Identifier: MIT
// libzandor.so exports exactly the conversion functions; the string classes and _itoa stay inside.
// libzandor-c.so exports exactly the functions of zandor.h; the printed forms stay inside.
#include <gtest/gtest.h>

#include <compare>
#include <cstdio>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

namespace {

// Runs nm on a built library, reads each line of its output into a Symbol and compares the whole
// set with the expected one, so an extra export fails as well as a missing one. The defaulted
// comparison lets std::set order the symbols, and the output operator makes a failed comparison
// readable. The type letter counts too: nm prints T for a global function and t for a local one.
struct Symbol {
	char type;
	std::string name;
	auto operator<=>(const Symbol&) const = default;
	friend std::ostream& operator<<(std::ostream& out, const Symbol& symbol)
	{
		return out << symbol.type << ' ' << symbol.name;
	}
};

// The defined symbols that nm lists for the library, demangled.
std::set<Symbol> DefinedSymbols(const std::string& nmOptions,
	const std::string& library = ZANDOR_LIBRARY)
{
	const std::string command = "nm --defined-only -C " + nmOptions + " '" + library + "'";
	FILE* pipe = popen(command.c_str(), "r");
	EXPECT_NE(pipe, nullptr) << command;
	std::set<Symbol> symbols;
	// The EXPECT above only records the failure, and ASSERT cannot be used in a function that
	// returns a value, so this return keeps fgets away from a null pipe.
	if (pipe == nullptr)
		return symbols;
	char line[1024];
	while (std::fgets(line, sizeof line, pipe) != nullptr) {
		std::istringstream fields(line);
		std::string address;
		Symbol symbol;
		fields >> address >> symbol.type >> std::ws;
		// Takes the rest of the line, since a demangled name may hold blanks, as in
		// "GB6GGtoHex(CString, bool)".
		std::getline(fields, symbol.name);
		symbols.insert(symbol);
	}
	// pclose gives the exit status of the command, so a missing library or a missing nm fails
	// here.
	EXPECT_EQ(pclose(pipe), 0) << command;
	return symbols;
}

TEST(Exports, ExactlyTheConversionFunctions)
{
	const std::set<Symbol> expected = {
		{'T', "ahtoui(CString)"},
		{'T', "chtoi(char)"},
		{'T', "NES6GGtoHex(CString)"},
		{'T', "NES8GGtoHex(CString)"},
		{'T', "NES6HextoGG(CString)"},
		{'T', "NES8HextoGG(CString)"},
		{'T', "SNESGGtoHex(CString)"},
		{'T', "SNESHextoGG(CString)"},
		{'T', "SNES64to32(CString)"},
		{'T', "SNES32to64(CString)"},
		{'T', "SNESHexA15Flip(CString)"},
		{'T', "SNESGGA15Flip(CString)"},
		{'T', "GenGGtoHex(CString)"},
		{'T', "GenHextoGG(CString)"},
		{'T', "GB6GGtoHex(CString, bool)"},
		{'T', "GB9GGtoHex(CString, bool)"},
		{'T', "GB6HextoGG(CString, bool)"},
		{'T', "GB9HextoGG(CString, bool)"},
	};
	// -D lists the dynamic symbol table, which is what other programs can link to.
	EXPECT_EQ(DefinedSymbols("-D"), expected);
}

TEST(Exports, TheCInterfaceExactlyItsFunctions)
{
	const std::set<Symbol> expected = {
		{'T', "zandor_console_from_name"},
		{'T', "zandor_console_name"},
		{'T', "zandor_decode"},
		{'T', "zandor_encode"},
		{'T', "zandor_convert"},
		{'T', "zandor_print_patch"},
		{'T', "zandor_explain"},
		{'T', "zandor_identify"},
		{'T', "zandor_device_name"},
		{'T', "zandor_where_name"},
		{'T', "zandor_read_cheats"},
		{'T', "zandor_write_cheats"},
		{'T', "zandor_cheat_formats"},
		{'T', "zandor_error_message"},
		{'T', "zandor_version"},
	};
	// C names carry no parameter types, so unlike the test above this one does not notice a
	// changed signature.
	EXPECT_EQ(DefinedSymbols("-D", ZANDOR_C_LIBRARY), expected);
}

TEST(Exports, ItoaIsLinkedUnderItsPlainNameButHidden)
{
	// Without -D nm reads the full symbol table, the one that still lists hidden functions; a
	// stripped library would have none.
	const std::set<Symbol> all = DefinedSymbols("");
	EXPECT_EQ(all.count({'t', "_itoa"}), 1u) << "a local text symbol named exactly _itoa";
	EXPECT_EQ(all.count({'T', "_itoa"}), 0u);
}

}  // namespace
