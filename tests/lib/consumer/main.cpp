// SPDX-License-Identifier: MIT
// Converts a code and its patch back, using CString's own operations on the way. The program has
// names of its own that generic headers would take: a String.h guard, a SupportDefs.h guard, an
// int64 of another type.
#define STRING_H
#define SUPPORT_DEFS_H
#define CSTRING_H
#define CONVERTER_CORE_H
typedef long long int64;

#ifdef ZANDOR_OLD_SPELLING
#include <ConverterCore.h>
#else
#include <zandor/ConverterCore.h>
#endif

#include <cstdio>
#include <cstring>

int main()
{
	const CString patch = NES6GGtoHex("TILPGZ");
	const CString code = NES6HextoGG(patch.Left(4) + patch.Right(2));
	if (std::strcmp(patch.String(), "123456") != 0 || std::strcmp(code.String(), "TILPGZ") != 0) {
		std::fprintf(stderr, "TILPGZ gave %s and back %s\n", patch.String(), code.String());
		return 1;
	}
	std::printf("TILPGZ = %s\n", patch.String());
	return 0;
}
