// SPDX-License-Identifier: MIT
#include "LaunchFixture.h"

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>

// Connects a Unix stream socket to the running instance's path; a failure at any step returns an
// empty descriptor.
kit::Descriptor LaunchFixture::Call() const
{
	kit::Descriptor call(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
	sockaddr_un address = {};
	address.sun_family = AF_UNIX;
	const QByteArray path = SocketPath().toLocal8Bit();
	// A path as long as sun_path is refused too, leaving a zero byte to end it.
	if (!call.IsOpen() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
		return kit::Descriptor();
	std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
	if (connect(call.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
		return kit::Descriptor();
	return call;
}
