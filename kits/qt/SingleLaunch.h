// One running instance per user for a single-launch program: the first instance listens on a
// local socket named after the signature, in the user's private folder; a later start finds it,
// asks it to bring its windows to the front, and steps aside. Only the user's own processes are
// heard, and only the user's own instance is believed; when no private folder can be had, the
// program runs without the guard and says so.
#ifndef KIT_SINGLE_LAUNCH_H
#define KIT_SINGLE_LAUNCH_H

#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Descriptor.h"
#include "PrivateFolder.h"

class QSocketNotifier;
struct sockaddr_un;

namespace kit {

class LaunchGate {
public:
	// The gate of the one running instance, or null when another instance runs and has been asked
	// to come to the front. Main thread, which is the GUI thread.
	static std::unique_ptr<LaunchGate> Claim(const std::string& signature,
		std::function<void()> comeForward);
	~LaunchGate();
	LaunchGate(const LaunchGate&) = delete;
	LaunchGate& operator=(const LaunchGate&) = delete;

private:
	struct Caller;

	explicit LaunchGate(std::function<void()> comeForward);
	void Listen(PrivateFolder folder, std::string name, const sockaddr_un& address);
	void AcceptCallers();
	void PauseListening();
	void Hear(Caller& caller);
	void HangUp(const Caller& caller);
	void HangUpLateCallers();

	std::function<void()> fComeForward;
	PrivateFolder fFolder;
	std::string fName;     // of the socket in the folder
	Descriptor fListener;  // not open when no socket could be made: the instance runs unguarded
	std::unique_ptr<QSocketNotifier> fListening;
	std::vector<std::unique_ptr<Caller>> fCallers;
	QTimer fLateCallers;
};

}  // namespace kit

#endif  // KIT_SINGLE_LAUNCH_H
