// SPDX-License-Identifier: MIT
#include "ZipMember.h"

#include <algorithm>
#include <string_view>

#include <zip.h>

namespace rom {

namespace {

// Discards the archive, and with it the source it was opened from, on every way out.
struct OpenArchive {
	zip_t* archive;
	~OpenArchive()
	{
		if (archive)
			zip_discard(archive);
	}
};

// Closes the member on every way out. ReadOnlyMember declares it after the OpenArchive, so it is
// destroyed first, while the archive it reads from is still open.
struct OpenMember {
	zip_file_t* file;
	~OpenMember()
	{
		if (file)
			zip_fclose(file);
	}
};

ZipMember Failed(std::string reason)
{
	return {{}, std::move(reason)};
}

// The libzip message is copied into the returned string before the caller's OpenArchive discards
// the archive that owns it.
ZipMember Unreadable(const char* name, zip_t* archive)
{
	return Failed(
		"cannot unpack " + std::string(name) + " from the zip archive: " + zip_strerror(archive));
}

}  // namespace

bool IsZipArchive(std::span<const uint8_t> file)
{
	// A file of fewer than four bytes gives a shorter view, which equals neither signature.
	constexpr std::string_view kLocalHeader("PK\x03\x04", 4), kEmptyEnd("PK\x05\x06", 4);
	const std::string_view start(reinterpret_cast<const char*>(file.data()),
		std::min<size_t>(file.size(), 4));
	return start == kLocalHeader || start == kEmptyEnd;
}

ZipMember ReadOnlyMember(std::span<const uint8_t> archive, size_t maxSize)
{
	zip_error_t error;
	zip_error_init(&error);
	// The 0 leaves the buffer with the caller: libzip reads it in place and does not free it, so
	// the bytes must outlive the open archive.
	zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
	OpenArchive zip{source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr};
	if (!zip.archive) {
		// A successful open takes over the source; after a failed one it still belongs to this
		// function.
		if (source)
			zip_source_free(source);
		ZipMember failed = Failed(
			std::string("is a zip archive that cannot be read: ") + zip_error_strerror(&error));
		zip_error_fini(&error);
		return failed;
	}
	zip_error_fini(&error);

	std::vector<zip_stat_t> files;
	const zip_int64_t entries = zip_get_num_entries(zip.archive, 0);
	for (zip_int64_t index = 0; index < entries; ++index) {
		zip_stat_t entry;
		if (zip_stat_index(zip.archive, zip_uint64_t(index), 0, &entry) != 0)
			return Unreadable("an entry", zip.archive);
		// Folder entries end in a slash and do not count: "game/" with "game/a.nes" is one file.
		if (!std::string_view(entry.name).ends_with('/'))
			files.push_back(entry);
	}
	if (files.size() != 1)
		return Failed("is a zip archive of " + std::to_string(files.size()) +
			" files; where and patch read an archive that holds one ROM");
	const zip_stat_t& member = files.front();
	const std::string name = "'" + std::string(member.name) + "'";
	if (member.size == 0)
		return Failed("holds " + name + ", which is empty");
	// Checked before the buffer is allocated, so the claimed size cannot ask for more than maxSize
	// + 1 bytes. The shift turns bytes into whole MiB: 33554432 >> 20 is 32.
	if (member.size > maxSize)
		return Failed("holds " + name + ", larger than " + std::to_string(maxSize >> 20) +
			" MiB (" + std::to_string(member.size) + " bytes)");

	OpenMember file{zip_fopen_index(zip.archive, member.index, 0)};
	if (!file.file)
		return Unreadable(name.c_str(), zip.archive);
	// One byte more than the entry claims, so that an entry holding more is found out.
	std::vector<uint8_t> bytes(member.size + 1);
	zip_uint64_t read = 0;
	// A read may return less than asked, so it repeats until the end or a full buffer. The spare
	// byte also makes an honest entry reach its end, where libzip compares the checksum.
	while (read < bytes.size()) {
		const zip_int64_t count = zip_fread(file.file, bytes.data() + read, bytes.size() - read);
		if (count < 0)
			return Failed(
				"cannot unpack " + name + " from the zip archive: " + zip_file_strerror(file.file));
		if (count == 0)
			break;
		read += zip_uint64_t(count);
	}
	// For a claimed 100 bytes the buffer has 101: a count of 101 means the entry holds more, below
	// 100 that it ends early.
	if (read != member.size)
		return Failed("cannot unpack " + name + " from the zip archive: it holds " +
			std::to_string(read) + " bytes, not the " + std::to_string(member.size) + " it claims");
	bytes.pop_back();
	return {std::move(bytes), {}};
}

}  // namespace rom
