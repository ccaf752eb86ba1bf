// SPDX-License-Identifier: MIT
// SIGTERM, SIGINT and SIGHUP (the terminal it was started from closing) as a request to quit: the
// signal handler only writes a byte to a socket pair; the GUI thread's event loop reads it and runs
// the callback.
#ifndef KIT_QUIT_SIGNALS_H
#define KIT_QUIT_SIGNALS_H

#include <QSocketNotifier>

#include <csignal>
#include <functional>
#include <iterator>
#include <memory>

namespace kit {

class QuitSignals {
public:
	explicit QuitSignals(std::function<void()> onSignal);
	~QuitSignals();
	QuitSignals(const QuitSignals&) = delete;
	QuitSignals& operator=(const QuitSignals&) = delete;

private:
	static void Handle(int signal);
	void Drain();

	static inline int sWriteEnd = -1;

	std::function<void()> fOnSignal;
	int fSockets[2] = {-1, -1};
	std::unique_ptr<QSocketNotifier> fNotifier;
	static constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

	struct sigaction fPrevious[std::size(kQuitSignals)] = {};
};

}  // namespace kit

#endif  // KIT_QUIT_SIGNALS_H
