// SPDX-License-Identifier: MIT
#include "QuitSignals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>

namespace kit {

// Turns quit signals into a callback run by the event loop, outside the signal handler. Handle()
// writes a byte to one socket, the notifier wakes on the other, and Drain() empties it and runs
// the callback. The write end is static, so one instance at a time can be served.
QuitSignals::QuitSignals(std::function<void()> onSignal) : fOnSignal(std::move(onSignal))
{
	if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fSockets) != 0)
		return;
	sWriteEnd = fSockets[1];
	fNotifier = std::make_unique<QSocketNotifier>(fSockets[0], QSocketNotifier::Read);
	QObject::connect(fNotifier.get(), &QSocketNotifier::activated, fNotifier.get(),
		[this] { Drain(); });

	struct sigaction action = {};
	action.sa_handler = &QuitSignals::Handle;
	sigemptyset(&action.sa_mask);
	action.sa_flags = SA_RESTART;
	// Installed last, when the write end and its reader are ready.
	for (std::size_t i = 0; i < std::size(kQuitSignals); i++)
		sigaction(kQuitSignals[i], &action, &fPrevious[i]);
}

QuitSignals::~QuitSignals()
{
	if (fSockets[0] < 0)
		return;
	// The earlier handlers return before the sockets close, so no later signal writes to a closed
	// descriptor.
	for (std::size_t i = 0; i < std::size(kQuitSignals); i++)
		sigaction(kQuitSignals[i], &fPrevious[i], nullptr);
	sWriteEnd = -1;
	fNotifier.reset();
	close(fSockets[0]);
	close(fSockets[1]);
}

void QuitSignals::Handle(int signal)
{
	// Only async-signal-safe calls here.
	const int savedErrno = errno;
	const char byte = static_cast<char>(signal);
	[[maybe_unused]] const ssize_t written = write(sWriteEnd, &byte, 1);
	errno = savedErrno;
}

void QuitSignals::Drain()
{
	char bytes[64];
	// Signals that arrived close together are read as one batch and give one callback; the
	// non-blocking read fails once the socket is empty.
	while (read(fSockets[0], bytes, sizeof bytes) > 0) {
	}
	fOnSignal();
}

}  // namespace kit
