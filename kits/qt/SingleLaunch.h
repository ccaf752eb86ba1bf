// SPDX-License-Identifier: MIT
// One running instance per user for a single-launch program: the first instance listens on a
// local socket named after the signature, in the user's private folder; a later start finds it,
// hands it its command line if it has arguments, asks it to bring its windows to the front, and
// steps aside. Only the user's own processes are heard, and only the user's own instance is
// believed; a caller is heard for a short while and a command line of a bounded size, and what it
// says is taken only when it is well formed. When no private folder can be had, the program runs
// without the guard and says so.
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

// A start's command line: the folder it started in, then its arguments, the program first.
struct LaunchArguments {
	std::string cwd;
	std::vector<std::string> arguments;
};

class LaunchGate {
public:
	// What a later start hands over: its command line when it has arguments beyond the program.
	using ArgumentsHeard = std::function<void(LaunchArguments)>;

	// The gate of the one running instance, or null when another instance runs and has been
	// handed `launch` and asked to come to the front. Main thread, which is the GUI thread.
	static std::unique_ptr<LaunchGate> Claim(const std::string& signature,
		const LaunchArguments& launch, std::function<void()> comeForward,
		ArgumentsHeard argumentsHeard);
	~LaunchGate();
	LaunchGate(const LaunchGate&) = delete;
	LaunchGate& operator=(const LaunchGate&) = delete;

private:
	struct Caller;

	LaunchGate(std::function<void()> comeForward, ArgumentsHeard argumentsHeard);
	void Listen(PrivateFolder folder, std::string name, const sockaddr_un& address);
	void AcceptCallers();
	void PauseListening();
	void Hear(Caller& caller);
	void HangUp(const Caller& caller);
	void HangUpLateCallers();

	std::function<void()> fComeForward;
	ArgumentsHeard fArgumentsHeard;
	PrivateFolder fFolder;
	std::string fName;     // of the socket in the folder
	Descriptor fListener;  // not open when no socket could be made: the instance runs unguarded
	std::unique_ptr<QSocketNotifier> fListening;
	std::vector<std::unique_ptr<Caller>> fCallers;
	QTimer fLateCallers;
};

}  // namespace kit

#endif  // KIT_SINGLE_LAUNCH_H
