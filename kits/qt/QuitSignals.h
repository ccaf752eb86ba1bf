// SIGTERM and SIGINT as a request to quit: the signal handler only writes a byte to a socket
// pair; the GUI thread's event loop reads it and runs the callback.
#ifndef KIT_QUIT_SIGNALS_H
#define KIT_QUIT_SIGNALS_H

#include <QSocketNotifier>

#include <csignal>
#include <functional>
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
	struct sigaction fPreviousTerm = {};
	struct sigaction fPreviousInt = {};
};

}  // namespace kit

#endif  // KIT_QUIT_SIGNALS_H
