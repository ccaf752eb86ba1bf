#include "SingleLaunch.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace kit {
namespace {

constexpr timeval kAnswerTimeout = {2, 0};
constexpr std::string_view kComeForward = "front\n";
constexpr std::string_view kDone = "done\n";
// A later start says one short line; a caller that says more is not one.
constexpr std::size_t kLongestRequest = 64;

std::string SocketPath(const std::string& signature)
{
	QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
	if (folder.isEmpty())
		folder = QDir::tempPath() + QStringLiteral("/varkel-kit-%1").arg(getuid());
	QDir().mkpath(folder);
	QString name = QString::fromStdString(signature);
	name.replace(QLatin1Char('/'), QLatin1Char('_'));
	return QFile::encodeName(folder + QLatin1Char('/') + name + QStringLiteral(".launch"))
		.toStdString();
}

// False when the path does not fit in a socket address.
bool AddressOf(const std::string& path, sockaddr_un& address)
{
	address = {};
	address.sun_family = AF_UNIX;
	if (path.size() >= sizeof address.sun_path)
		return false;
	std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
	return true;
}

const sockaddr* Generic(const sockaddr_un& address)
{
	return reinterpret_cast<const sockaddr*>(&address);
}

Descriptor StreamSocket(int flags)
{
	return Descriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0));
}

void Complain(const char* why)
{
	std::fprintf(stderr, "Varkel: cannot guard against a second instance: %s\n", why);
}

// Asks a running instance to come forward and waits a while for its answer. False when none
// runs: there is no socket, or only one that an instance which did not end cleanly left behind.
bool AskRunningInstance(const sockaddr_un& address)
{
	const Descriptor socket = StreamSocket(0);
	if (!socket.IsOpen())
		return false;
	// How long a running instance may take to accept the call (connect) and to answer it.
	setsockopt(socket.Get(), SOL_SOCKET, SO_SNDTIMEO, &kAnswerTimeout, sizeof kAnswerTimeout);
	setsockopt(socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &kAnswerTimeout, sizeof kAnswerTimeout);
	if (connect(socket.Get(), Generic(address), sizeof address) != 0)
		return errno == EAGAIN;  // it runs but is too busy to take the call
	if (send(socket.Get(), kComeForward.data(), kComeForward.size(), MSG_NOSIGNAL)
		== static_cast<ssize_t>(kComeForward.size())) {
		char answer[kDone.size()];
		[[maybe_unused]] const ssize_t answered = recv(socket.Get(), answer, sizeof answer, 0);
	}
	return true;
}

}  // namespace

Descriptor::~Descriptor()
{
	if (IsOpen())
		close(fFd);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
	std::swap(fFd, other.fFd);  // our old descriptor goes with `other`
	return *this;
}

struct LaunchGate::Caller {
	explicit Caller(Descriptor connection) :
		socket(std::move(connection)), readable(socket.Get(), QSocketNotifier::Read)
	{
	}

	Descriptor socket;
	QSocketNotifier readable;
	std::string request;
};

LaunchGate::LaunchGate(std::function<void()> comeForward) : fComeForward(std::move(comeForward))
{
}

LaunchGate::~LaunchGate()
{
	// The socket file goes before the socket closes: a start that found the closed socket refusing
	// calls would put a socket of its own in its place, and that one would go here.
	if (fListener.IsOpen())
		unlink(fPath.c_str());
}

std::unique_ptr<LaunchGate> LaunchGate::Claim(const std::string& signature,
	std::function<void()> comeForward)
{
	std::string path = SocketPath(signature);
	sockaddr_un address;
	if (!AddressOf(path, address)) {
		Complain("the path of its socket is too long");
		return std::unique_ptr<LaunchGate>(new LaunchGate(std::move(comeForward)));
	}
	// Two starts at the same moment take turns here. The lock goes with the process however it
	// ends; the file stays, so that every start locks the same file.
	const Descriptor turn(open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
	if (turn.IsOpen())
		flock(turn.Get(), LOCK_EX);
	if (AskRunningInstance(address))
		return nullptr;
	std::unique_ptr<LaunchGate> gate(new LaunchGate(std::move(comeForward)));
	gate->Listen(std::move(path), address);
	return gate;
}

void LaunchGate::Listen(std::string path, const sockaddr_un& address)
{
	Descriptor listener = StreamSocket(SOCK_NONBLOCK);
	// Linux gives the socket file the mode of the socket: only this user may call.
	if (!listener.IsOpen() || fchmod(listener.Get(), S_IRUSR | S_IWUSR) != 0) {
		Complain(std::strerror(errno));
		return;
	}
	unlink(path.c_str());  // left behind by an instance that did not end cleanly
	if (bind(listener.Get(), Generic(address), sizeof address) != 0) {
		Complain(std::strerror(errno));
		return;
	}
	if (listen(listener.Get(), SOMAXCONN) != 0) {
		Complain(std::strerror(errno));
		unlink(path.c_str());
		return;
	}
	fPath = std::move(path);
	fListener = std::move(listener);
	fListening = std::make_unique<QSocketNotifier>(fListener.Get(), QSocketNotifier::Read);
	QObject::connect(fListening.get(), &QSocketNotifier::activated, fListening.get(),
		[this] { AcceptCallers(); });
}

void LaunchGate::AcceptCallers()
{
	for (;;) {
		Descriptor connection(
			accept4(fListener.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
		if (!connection.IsOpen())
			return;  // no one else is waiting
		Caller& caller = *fCallers.emplace_back(std::make_unique<Caller>(std::move(connection)));
		QObject::connect(&caller.readable, &QSocketNotifier::activated, &caller.readable,
			[this, &caller] { Hear(caller); });
	}
}

// One read per wake: the notifier wakes again while more is there.
void LaunchGate::Hear(Caller& caller)
{
	char bytes[kLongestRequest];
	const ssize_t length = recv(caller.socket.Get(), bytes, sizeof bytes, 0);
	if (length < 0 && (errno == EAGAIN || errno == EINTR))
		return;
	if (length <= 0) {
		HangUp(caller);
		return;
	}
	caller.request.append(bytes, static_cast<std::size_t>(length));
	const std::size_t end = caller.request.find('\n');
	if (end == std::string::npos) {
		if (caller.request.size() >= kLongestRequest)
			HangUp(caller);
		return;
	}
	if (std::string_view(caller.request).substr(0, end + 1) == kComeForward)
		fComeForward();
	[[maybe_unused]] const ssize_t sent =
		send(caller.socket.Get(), kDone.data(), kDone.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
	HangUp(caller);
}

// Called from the caller's own notifier signal; Qt lets a notifier be deleted there.
void LaunchGate::HangUp(const Caller& caller)
{
	std::erase_if(fCallers,
		[&caller](const std::unique_ptr<Caller>& each) { return each.get() == &caller; });
}

}  // namespace kit
