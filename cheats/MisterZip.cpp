// SPDX-License-Identifier: MIT
#include "MisterZip.h"

#include <algorithm>
#include <memory>
#include <strings.h>
#include <zip.h>

#include "CheatText.h"

namespace {

// Discarding closes an archive without writing anything, which suits one opened only for reading.
struct ZipCloser {
	void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
	void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

void SortAsListed(std::vector<MisterCheat>& cheats)
{
	// Compares the length both names share, then puts the shorter first: "Ammo" comes before "ammo
	// 2". Names equal but for case keep their incoming order, as the sort is stable.
	std::stable_sort(cheats.begin(), cheats.end(), [](const MisterCheat& a, const MisterCheat& b) {
		size_t length = std::min(a.name.size(), b.name.size());
		int order = strncasecmp(a.name.c_str(), b.name.c_str(), length);
		return order == 0 ? a.name.size() < b.name.size() : order < 0;
	});
}

std::optional<std::vector<MisterCheat>> ReadMisterZip(std::string_view bytes, std::string& error)
{
	zip_error_t zipError;
	zip_error_init(&zipError);
	// The source refers to bytes without copying or freeing them, so bytes must outlive the
	// archive.
	zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
	std::unique_ptr<zip_t, ZipCloser> archive(
		source ? zip_open_from_source(source, ZIP_RDONLY, &zipError) : nullptr);
	// The archive owns the source only once it has opened; until then it is freed here. The error
	// text is read before zip_error_fini releases it.
	if (!archive) {
		error = std::string("not a zip: ") + zip_error_strerror(&zipError);
		zip_source_free(source);
		zip_error_fini(&zipError);
		return std::nullopt;
	}
	zip_error_fini(&zipError);
	std::vector<MisterCheat> cheats;
	zip_int64_t count = zip_get_num_entries(archive.get(), 0);
	for (zip_int64_t i = 0; i < count; i++) {
		zip_stat_t status;
		// The valid bits tell which fields libzip filled in; name and size are both used below.
		if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &status) != 0 ||
			!(status.valid & ZIP_STAT_NAME) || !(status.valid & ZIP_STAT_SIZE)) {
			error = "entry " + std::to_string(i + 1) + " of the zip cannot be read";
			return std::nullopt;
		}
		std::string name = status.name;
		if (!name.empty() && name.back() == '/')
			continue;
		// Checked before the buffer is made, so the size an entry states never leads to more than
		// 128 * 16 = 2048 bytes.
		if (status.size > kMisterLargestCheat) {
			error = Quoted(name) + ": " + std::to_string(status.size) + " bytes, more than the " +
				std::to_string(kMisterLargestCheat) + " of 128 codes";
			return std::nullopt;
		}
		// Declared after archive, so it is closed first, while the archive it belongs to is still
		// open.
		std::unique_ptr<zip_file_t, FileCloser> file(
			zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0));
		std::string codes(static_cast<size_t>(status.size), '\0');
		// A short read counts as a failure too. An empty file passes with empty codes, which
		// ReadMister then refuses.
		if (!file ||
			zip_fread(file.get(), codes.data(), codes.size()) !=
				static_cast<zip_int64_t>(codes.size())) {
			error = Quoted(name) + " in the zip cannot be read: " + zip_strerror(archive.get());
			return std::nullopt;
		}
		cheats.push_back({std::move(name), std::move(codes)});
	}
	return cheats;
}

// Builds the zip in a memory buffer and copies it out. An empty string means that opening, closing
// or reading back failed; a zip without cheats takes the same path.
std::string WriteMisterZip(const std::vector<MisterCheat>& cheats)
{
	zip_error_t zipError;
	zip_error_init(&zipError);
	zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &zipError);
	zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &zipError);
	zip_error_fini(&zipError);
	if (!archive) {
		zip_source_free(buffer);
		return {};
	}
	// The written zip stays in buffer after the archive is closed.
	zip_source_keep(buffer);
	for (const MisterCheat& cheat : cheats) {
		// The code bytes are not copied here but read by zip_close, so cheats must stay unchanged
		// until then.
		zip_source_t* data = zip_source_buffer(archive, cheat.codes.data(), cheat.codes.size(), 0);
		zip_int64_t index = zip_file_add(archive, cheat.name.c_str(), data, ZIP_FL_ENC_UTF_8);
		// A successful add hands data to the archive; after a failed one it still belongs to this
		// function.
		if (index < 0) {
			zip_source_free(data);
			continue;
		}
		// 1980-01-01, the first day a zip can name.
		zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), 0, 0x21, 0);
	}
	std::string out;
	// Compression and writing happen in this call. When it fails the archive stays open and has to
	// be discarded, and the reference kept above still has to be released.
	if (zip_close(archive) != 0) {
		zip_discard(archive);
		zip_source_free(buffer);
		return out;
	}
	// The size is found by seeking to the end, and reading starts again from 0. An unknown size or
	// a partial read gives an empty string rather than a cut-off zip.
	if (zip_source_open(buffer) == 0) {
		zip_source_seek(buffer, 0, SEEK_END);
		zip_int64_t size = zip_source_tell(buffer);
		zip_source_seek(buffer, 0, SEEK_SET);
		out.resize(size > 0 ? static_cast<size_t>(size) : 0);
		if (zip_source_read(buffer, out.data(), out.size()) != size)
			out.clear();
		zip_source_close(buffer);
	}
	// Gives up the reference taken by zip_source_keep, the last one once the archive is closed.
	zip_source_free(buffer);
	return out;
}
