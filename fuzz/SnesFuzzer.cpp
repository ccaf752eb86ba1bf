// SPDX-License-Identifier: MIT
// SNESGGtoHex and SNESHextoGG on every input, read as a code and as a hexadecimal form: the two are
// exact inverses.
#include "ConverterCore.h"
#include "FuzzChecks.h"

namespace {

using namespace fuzz;

const Conversion kToHex{oracle::Of("SNESGGtoHex"), SNESGGtoHex};
const Conversion kToCode{oracle::Of("SNESHextoGG"), SNESHextoGG};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const std::string text = TextOf(data, size);
	CheckRoundTrip(kToHex, kToCode, text, FormVerdict(kToHex, text), Unchanged);
	CheckRoundTrip(kToCode, kToHex, text, FormVerdict(kToCode, text), Unchanged);
	return 0;
}
