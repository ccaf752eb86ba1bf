// One running instance per user for a single-launch program: the first instance listens on a
// local socket named after the signature, in the user's runtime folder; a later start finds it,
// asks it to bring its windows to the front, and steps aside.
#ifndef KIT_SINGLE_LAUNCH_H
#define KIT_SINGLE_LAUNCH_H

#include <QLocalServer>

#include <functional>
#include <memory>
#include <string>

namespace kit {

class LaunchGate {
public:
	// The gate of the one running instance, or null when another instance runs and has been asked
	// to come to the front.
	static std::unique_ptr<LaunchGate> Claim(const std::string& signature,
		std::function<void()> comeForward);

private:
	explicit LaunchGate(std::function<void()> comeForward);
	void Answer(QLocalSocket* socket);

	std::function<void()> fComeForward;
	QLocalServer fServer;
};

}  // namespace kit

#endif  // KIT_SINGLE_LAUNCH_H
