// SPDX-License-Identifier: MIT
#include "Path.h"

#include <Entry.h>

#include <filesystem>
#include <system_error>

namespace {

// Makes text paths absolute and normalized, with an empty result standing for no path or a
// failure, which InitCheck() reports. Normalizing works on the text alone: "/a/b/../c" becomes
// "/a/c" without resolving links.
std::string Absolute(const std::filesystem::path& path)
{
	std::error_code error;
	const std::filesystem::path absolute = std::filesystem::absolute(path, error);
	return error ? std::string() : absolute.lexically_normal().string();
}

}  // namespace

BPath::BPath(const entry_ref* ref) : fPath(ref != nullptr ? ref->path : std::string()) {}

BPath::BPath(const char* path) : fPath(path != nullptr && *path != '\0' ? Absolute(path) : "") {}

BPath::BPath(const char* folder, const char* leaf)
{
	// A leaf that is itself absolute replaces the folder.
	if (folder != nullptr && *folder != '\0' && leaf != nullptr)
		fPath = Absolute(std::filesystem::path(folder) / leaf);
}

status_t BPath::InitCheck() const
{
	return fPath.empty() ? B_ERROR : B_OK;
}

const char* BPath::Path() const
{
	return fPath.empty() ? nullptr : fPath.c_str();
}

const char* BPath::Leaf() const
{
	if (fPath.empty())
		return nullptr;
	const std::size_t slash = fPath.rfind('/');
	// For "/a/b.txt" the slash is at 2, giving "b.txt", a pointer into fPath.
	return fPath.c_str() + (slash == std::string::npos ? 0 : slash + 1);
}
