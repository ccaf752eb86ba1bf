// One running instance per user for a single-launch program: the first instance listens on a
// local socket named after the signature, in the user's runtime folder; a later start finds it,
// asks it to bring its windows to the front, and steps aside.
#ifndef KIT_SINGLE_LAUNCH_H
#define KIT_SINGLE_LAUNCH_H

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QSocketNotifier;
struct sockaddr_un;

namespace kit {

// A file descriptor, closed when it goes.
class Descriptor {
public:
	explicit Descriptor(int fd = -1) : fFd(fd) {}
	~Descriptor();
	Descriptor(Descriptor&& other) noexcept : fFd(std::exchange(other.fFd, -1)) {}
	Descriptor& operator=(Descriptor&& other) noexcept;

	int Get() const { return fFd; }
	bool IsOpen() const { return fFd >= 0; }

private:
	int fFd;
};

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
	void Listen(std::string path, const sockaddr_un& address);
	void AcceptCallers();
	void Hear(Caller& caller);
	void HangUp(const Caller& caller);

	std::function<void()> fComeForward;
	std::string fPath;
	Descriptor fListener;  // not open when no socket could be made: the instance runs unguarded
	std::unique_ptr<QSocketNotifier> fListening;
	std::vector<std::unique_ptr<Caller>> fCallers;
};

}  // namespace kit

#endif  // KIT_SINGLE_LAUNCH_H
