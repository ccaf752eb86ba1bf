// SPDX-License-Identifier: MIT
// The user's private folder, where the single-launch guard keeps its lock file and socket: the
// session's runtime folder (XDG_RUNTIME_DIR), or, when the session gives none that can be trusted,
// a folder of the user's own in the temporary folder. A folder is trusted only when it is a real
// folder (not a link), owned by this user, that no one else may enter (mode 0700): then no other
// user can put a file, a link or a socket in it, nor see what is in it.
#ifndef KIT_PRIVATE_FOLDER_H
#define KIT_PRIVATE_FOLDER_H

#include <string>

#include <sys/stat.h>

#include "Descriptor.h"

namespace kit {

class PrivateFolder {
public:
	// The folder, opened; Why() says what is wrong when it is not open.
	static PrivateFolder Open();

	bool IsOpen() const { return fFolder.IsOpen(); }
	const std::string& Why() const { return fWhy; }
	int Get() const { return fFolder.Get(); }

	// A path to `name` in the folder, short however long the folder's own path is: it goes through
	// the open descriptor, so it also names the folder that was checked, never one put in its place.
	std::string PathOf(const std::string& name) const;

private:
	Descriptor fFolder;
	std::string fWhy;
};

// Whether a file is this user's own: owned by the effective user.
bool OwnedByUser(const struct stat& status);

}  // namespace kit

#endif  // KIT_PRIVATE_FOLDER_H
