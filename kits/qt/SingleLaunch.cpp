// SPDX-License-Identifier: MIT
#include "SingleLaunch.h"

#include <QSocketNotifier>

#include <algorithm>
#include <optional>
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

using namespace std::chrono_literals;

constexpr timeval kAnswerTimeout = {2, 0};
// A later start says "front\n", or, to hand over its command line, "open N\n" followed by N
// bytes: the folder it started in and each argument, each ended by a NUL.
constexpr std::string_view kComeForward = "front\n";
constexpr std::string_view kOpen = "open ";
constexpr std::string_view kDone = "done\n";
// A later start's first line is short; a caller that says more is not one.
constexpr std::size_t kLongestRequest = 64;
// As much as a command line can hold, and a bound on what a caller may make the instance keep.
constexpr std::size_t kLongestArguments = std::size_t{1} << 20;
constexpr std::size_t kReadSize = 4096;
// A later start calls once and says its line at once: callers beyond these, or that take longer,
// are not later starts, and each one held would cost the running instance on every event.
constexpr std::size_t kMostCallers = 8;
constexpr std::chrono::steady_clock::duration kCallerDeadline = 2s;
constexpr std::chrono::milliseconds kLateCallersCheck = 250ms;
// Out of descriptors, a waiting call cannot be taken, and the socket stays readable: the
// listener rests a while instead of waking at once, again and again.
constexpr std::chrono::milliseconds kListeningPause = 100ms;
constexpr int kUsageError = 2;

std::string SocketName(const std::string& signature)
{
	std::string name = signature;
	std::replace(name.begin(), name.end(), '/', '_');
	return name + ".launch";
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

void Complain(const std::string& why)
{
	std::fprintf(stderr, "%s: cannot guard against a second instance: %s\n",
		program_invocation_short_name, why.c_str());
}

// Whether the process at the other end of a connection is this user's.
bool PeerIsUser(const Descriptor& connection)
{
	ucred peer = {};
	socklen_t size = sizeof peer;
	return getsockopt(connection.Get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
		peer.uid == geteuid();
}

// The lock file that starts take turns on: a file of this user's own, never a link.
Descriptor OpenTurn(const PrivateFolder& folder, const std::string& name, std::string& why)
{
	Descriptor turn(openat(folder.Get(), name.c_str(),
		O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600));
	struct stat status;
	if (!turn.IsOpen() || fstat(turn.Get(), &status) != 0) {
		why = name + ": " + std::strerror(errno);
		return Descriptor();
	}
	if (!S_ISREG(status.st_mode) || !OwnedByUser(status)) {
		why = name + " is not a file of this user's own";
		return Descriptor();
	}
	return turn;
}

std::string RequestFor(const LaunchArguments& launch)
{
	if (launch.arguments.size() <= 1)
		return std::string(kComeForward);
	std::string payload = launch.cwd + '\0';
	for (const std::string& argument : launch.arguments)
		payload += argument + '\0';
	return std::string(kOpen) + std::to_string(payload.size()) + '\n' + payload;
}

enum class Request { Incomplete, Malformed, ComeForward, Open };

// The folder and the arguments of a command line handed over; nothing when they are not well
// formed: NUL-ended strings, an absolute folder, and the program at least.
std::optional<LaunchArguments> ReadArguments(std::string_view payload)
{
	if (payload.empty() || payload.back() != '\0')
		return std::nullopt;
	std::vector<std::string> strings;
	for (std::size_t start = 0; start < payload.size();) {
		const std::size_t end = payload.find('\0', start);
		strings.emplace_back(payload.substr(start, end - start));
		start = end + 1;
	}
	if (strings.size() < 2 || !strings.front().starts_with('/'))
		return std::nullopt;
	LaunchArguments launch{std::move(strings.front()), {}};
	launch.arguments.assign(std::make_move_iterator(strings.begin() + 1),
		std::make_move_iterator(strings.end()));
	return launch;
}

// What a caller has said so far.
Request ReadRequest(std::string_view request, std::optional<LaunchArguments>& launch)
{
	const std::size_t end = request.find('\n');
	if (end == std::string_view::npos)
		return request.size() >= kLongestRequest ? Request::Malformed : Request::Incomplete;
	const std::string_view line = request.substr(0, end + 1);
	if (line == kComeForward)
		return Request::ComeForward;
	const std::string_view digits = line.substr(0, end).substr(std::min(kOpen.size(), end));
	if (!line.starts_with(kOpen) || digits.empty() || digits.size() > 7 ||
		!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
		return Request::Malformed;
	const std::size_t size = std::stoul(std::string(digits));
	const std::string_view payload = request.substr(end + 1);
	if (size > kLongestArguments || payload.size() > size)
		return Request::Malformed;
	if (payload.size() < size)
		return Request::Incomplete;
	launch = ReadArguments(payload);
	return launch ? Request::Open : Request::Malformed;
}

bool SendAll(const Descriptor& socket, std::string_view bytes)
{
	while (!bytes.empty()) {
		const ssize_t sent = send(socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
		if (sent <= 0)
			return false;
		bytes.remove_prefix(static_cast<std::size_t>(sent));
	}
	return true;
}

// Asks a running instance to come forward and waits a while for its answer. False when none
// runs: there is no socket, only one that an instance which did not end cleanly left behind, or
// one that is not this user's instance's.
bool AskRunningInstance(const PrivateFolder& folder, const std::string& name,
	const sockaddr_un& address, std::string_view request)
{
	struct stat status;
	if (fstatat(folder.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
		!S_ISSOCK(status.st_mode) || !OwnedByUser(status))
		return false;
	const Descriptor socket = StreamSocket(0);
	if (!socket.IsOpen())
		return false;
	// How long a running instance may take to accept the call (connect) and to answer it.
	setsockopt(socket.Get(), SOL_SOCKET, SO_SNDTIMEO, &kAnswerTimeout, sizeof kAnswerTimeout);
	setsockopt(socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &kAnswerTimeout, sizeof kAnswerTimeout);
	if (connect(socket.Get(), Generic(address), sizeof address) != 0)
		return errno == EAGAIN;  // it runs but is too busy to take the call
	if (!PeerIsUser(socket))
		return false;
	if (SendAll(socket, request)) {
		char answer[kDone.size()];
		[[maybe_unused]] const ssize_t answered = recv(socket.Get(), answer, sizeof answer, 0);
	}
	return true;
}

}  // namespace

struct LaunchGate::Caller {
	explicit Caller(Descriptor connection) :
		socket(std::move(connection)),
		readable(socket.Get(), QSocketNotifier::Read),
		deadline(std::chrono::steady_clock::now() + kCallerDeadline)
	{
	}

	Descriptor socket;
	QSocketNotifier readable;
	std::chrono::steady_clock::time_point deadline;
	std::string request;
};

LaunchGate::LaunchGate(std::function<void()> comeForward, ArgumentsHeard argumentsHeard) :
	fComeForward(std::move(comeForward)),
	fArgumentsHeard(std::move(argumentsHeard))
{
	fLateCallers.setInterval(kLateCallersCheck);
	QObject::connect(&fLateCallers, &QTimer::timeout, &fLateCallers,
		[this] { HangUpLateCallers(); });
}

LaunchGate::~LaunchGate()
{
	// The socket file goes before the socket closes: a start that found the closed socket refusing
	// calls would put a socket of its own in its place, and that one would go here.
	if (fListener.IsOpen())
		unlinkat(fFolder.Get(), fName.c_str(), 0);
}

std::unique_ptr<LaunchGate> LaunchGate::Claim(const std::string& signature,
	const LaunchArguments& launch, std::function<void()> comeForward,
	ArgumentsHeard argumentsHeard)
{
	std::unique_ptr<LaunchGate> unguarded(
		new LaunchGate(std::move(comeForward), std::move(argumentsHeard)));
	PrivateFolder folder = PrivateFolder::Open();
	if (!folder.IsOpen()) {
		Complain(folder.Why());
		return unguarded;
	}
	std::string name = SocketName(signature);
	sockaddr_un address;
	if (!AddressOf(folder.PathOf(name), address)) {
		Complain("the name of its socket is too long");
		return unguarded;
	}
	// Two starts at the same moment take turns here. The lock goes with the process however it
	// ends; the file stays, so that every start locks the same file.
	std::string why;
	const Descriptor turn = OpenTurn(folder, name + ".lock", why);
	if (!turn.IsOpen()) {
		Complain(why);
		return unguarded;
	}
	flock(turn.Get(), LOCK_EX);
	const std::string request = RequestFor(launch);
	if (request.size() > kLongestRequest + kLongestArguments) {
		std::fprintf(stderr, "%s: the command line is too long to hand to the running instance\n",
			program_invocation_short_name);
		std::exit(kUsageError);
	}
	if (AskRunningInstance(folder, name, address, request))
		return nullptr;
	unguarded->Listen(std::move(folder), std::move(name), address);
	return unguarded;
}

void LaunchGate::Listen(PrivateFolder folder, std::string name, const sockaddr_un& address)
{
	Descriptor listener = StreamSocket(SOCK_NONBLOCK);
	// Linux gives the socket file the mode of the socket: only this user may call.
	if (!listener.IsOpen() || fchmod(listener.Get(), S_IRUSR | S_IWUSR) != 0) {
		Complain(std::strerror(errno));
		return;
	}
	// Left behind by an instance that did not end cleanly, or not this user's instance's.
	unlinkat(folder.Get(), name.c_str(), 0);
	if (bind(listener.Get(), Generic(address), sizeof address) != 0) {
		Complain(std::strerror(errno));
		return;
	}
	if (listen(listener.Get(), SOMAXCONN) != 0) {
		Complain(std::strerror(errno));
		unlinkat(folder.Get(), name.c_str(), 0);
		return;
	}
	fFolder = std::move(folder);
	fName = std::move(name);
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
		if (!connection.IsOpen()) {
			if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
				PauseListening();
			if (errno == ECONNABORTED || errno == EINTR)
				continue;
			return;  // no one else is waiting
		}
		if (fCallers.size() == kMostCallers || !PeerIsUser(connection))
			continue;  // hung up at once
		Caller& caller = *fCallers.emplace_back(std::make_unique<Caller>(std::move(connection)));
		QObject::connect(&caller.readable, &QSocketNotifier::activated, &caller.readable,
			[this, &caller] { Hear(caller); });
		fLateCallers.start();
	}
}

void LaunchGate::PauseListening()
{
	fListening->setEnabled(false);
	QTimer::singleShot(kListeningPause, fListening.get(), [this] { fListening->setEnabled(true); });
}

// One read per wake: the notifier wakes again while more is there.
void LaunchGate::Hear(Caller& caller)
{
	char bytes[kReadSize];
	const ssize_t length = recv(caller.socket.Get(), bytes, sizeof bytes, 0);
	if (length < 0 && (errno == EAGAIN || errno == EINTR))
		return;
	if (length <= 0) {
		HangUp(caller);
		return;
	}
	caller.request.append(bytes, static_cast<std::size_t>(length));
	std::optional<LaunchArguments> launch;
	switch (ReadRequest(caller.request, launch)) {
		case Request::Incomplete:
			return;
		case Request::Malformed:
			HangUp(caller);
			return;
		case Request::Open:
			fArgumentsHeard(std::move(*launch));
			[[fallthrough]];
		case Request::ComeForward:
			fComeForward();
			break;
	}
	[[maybe_unused]] const ssize_t sent =
		send(caller.socket.Get(), kDone.data(), kDone.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
	HangUp(caller);
}

// Called from the caller's own notifier signal; Qt lets a notifier be deleted there.
void LaunchGate::HangUp(const Caller& caller)
{
	std::erase_if(fCallers,
		[&caller](const std::unique_ptr<Caller>& each) { return each.get() == &caller; });
	if (fCallers.empty())
		fLateCallers.stop();
}

void LaunchGate::HangUpLateCallers()
{
	const auto now = std::chrono::steady_clock::now();
	std::erase_if(fCallers,
		[now](const std::unique_ptr<Caller>& each) { return each->deadline <= now; });
	if (fCallers.empty())
		fLateCallers.stop();
}

}  // namespace kit
