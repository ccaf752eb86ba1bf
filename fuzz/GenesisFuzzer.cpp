// SPDX-License-Identifier: MIT
// GenGGtoHex and GenHextoGG on every input, read as a code and as a hexadecimal form: every address
// and value has exactly one code, so the two are exact inverses.
#include "ConverterCore.h"
#include "FuzzChecks.h"

namespace {

using namespace fuzz;

const Conversion kToHex{oracle::Of("GenGGtoHex"), GenGGtoHex};
const Conversion kToCode{oracle::Of("GenHextoGG"), GenHextoGG};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const std::string text = TextOf(data, size);
	CheckRoundTrip(kToHex, kToCode, text, FormVerdict(kToHex, text), Unchanged);
	CheckRoundTrip(kToCode, kToHex, text, FormVerdict(kToCode, text), Unchanged);
	return 0;
}
