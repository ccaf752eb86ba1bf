#include "PatchWrites.h"

#include <algorithm>

namespace rom {

std::optional<Conflict> SortAndFindConflict(std::vector<ByteWrite>& writes)
{
	std::stable_sort(writes.begin(), writes.end(),
		[](const ByteWrite& a, const ByteWrite& b) { return a.offset < b.offset; });
	const auto clash = std::adjacent_find(writes.begin(), writes.end(),
		[](const ByteWrite& a, const ByteWrite& b) {
			return a.offset == b.offset && a.value != b.value;
		});
	if (clash == writes.end())
		return std::nullopt;
	return Conflict{*clash, *(clash + 1)};
}

void ApplyWrites(std::span<const ByteWrite> writes, std::span<uint8_t> file)
{
	for (const ByteWrite& write : writes)
		file[write.offset] = write.value;
}

}  // namespace rom
