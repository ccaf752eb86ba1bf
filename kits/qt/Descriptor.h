// SPDX-License-Identifier: MIT
// A file descriptor, closed when it goes.
#ifndef KIT_DESCRIPTOR_H
#define KIT_DESCRIPTOR_H

#include <utility>

#include <unistd.h>

namespace kit {

class Descriptor {
public:
	explicit Descriptor(int fd = -1) : fFd(fd) {}
	~Descriptor()
	{
		if (IsOpen())
			close(fFd);
	}
	Descriptor(Descriptor&& other) noexcept : fFd(std::exchange(other.fFd, -1)) {}
	Descriptor& operator=(Descriptor&& other) noexcept
	{
		std::swap(fFd, other.fFd);  // our old descriptor goes with `other`
		return *this;
	}

	int Get() const { return fFd; }
	bool IsOpen() const { return fFd >= 0; }

private:
	int fFd;
};

}  // namespace kit

#endif  // KIT_DESCRIPTOR_H
