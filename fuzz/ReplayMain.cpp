// SPDX-License-Identifier: MIT
// Replays files through a harness without libFuzzer: each argument is an input file or a folder of
// them (a corpus). A broken promise aborts, so the exit status tells the result.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "FuzzChecks.h"

namespace {

void Replay(const std::filesystem::path& file)
{
	std::ifstream in(file, std::ios::binary);
	const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
		std::istreambuf_iterator<char>()};
	LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv)
{
	int replayed = 0;
	for (int i = 1; i < argc; i++) {
		const std::filesystem::path path(argv[i]);
		if (!std::filesystem::exists(path)) {
			std::fprintf(stderr, "no such input: %s\n", argv[i]);
			return 1;
		}
		if (std::filesystem::is_directory(path)) {
			for (const auto& entry : std::filesystem::directory_iterator(path)) {
				Replay(entry.path());
				replayed++;
			}
		} else {
			Replay(path);
			replayed++;
		}
	}
	std::printf("replayed %d inputs\n", replayed);
	return replayed > 0 ? 0 : 1;
}
