// SPDX-License-Identifier: MIT
// The single-launch guard against what others may do: folders, files and sockets that are not the
// user's own instance's, callers that hold on or come in crowds, a runtime folder whose path is
// long. Acting as another user needs root; without it, those cases are skipped.
#include <QDir>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "LaunchFixture.h"

namespace {

constexpr uid_t kOtherUser = 65534;  // nobody
constexpr const char* kUnguarded = "cannot guard against a second instance: ";

bool CanActAsAnotherUser()
{
	return geteuid() == 0;
}

QByteArray Local(const QString& path)
{
	return path.toLocal8Bit();
}

bool IsEmptyFolder(const QString& path)
{
	return QDir(path).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

// Whether the other end hangs up within the time.
bool HungUpWithin(const kit::Descriptor& call, int milliseconds)
{
	pollfd watch = {call.Get(), POLLIN, 0};
	char byte;
	return poll(&watch, 1, milliseconds) == 1 && recv(call.Get(), &byte, 1, MSG_DONTWAIT) == 0;
}

// The processor time a process has used, in clock ticks.
long CpuTicks(qint64 pid)
{
	std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
	std::string field;
	for (int i = 1; i < 14 && stat >> field; i++) {
	}
	long user = 0, system = 0;
	stat >> user >> system;
	return user + system;
}

// A listening socket at path, not the probe's; `listenAs` runs in a child process of its own
// just before it listens there, when given. Gone with the object.
class ForeignListener {
public:
	ForeignListener(const QString& path, const std::function<void()>& listenAs = {}) :
		fSocket(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0))
	{
		sockaddr_un address = {};
		address.sun_family = AF_UNIX;
		const QByteArray name = Local(path);
		std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
		if (bind(fSocket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
			return;
		if (!listenAs) {
			fListening = listen(fSocket.Get(), 8) == 0;
			return;
		}
		int ready[2];
		if (pipe(ready) != 0)
			return;
		fChild = fork();
		if (fChild == 0) {
			listenAs();
			const char byte = listen(fSocket.Get(), 8) == 0 ? 'y' : 'n';
			[[maybe_unused]] const ssize_t written = write(ready[1], &byte, 1);
			for (;;)
				pause();
		}
		close(ready[1]);
		char byte = 'n';
		fListening = fChild > 0 && read(ready[0], &byte, 1) == 1 && byte == 'y';
		close(ready[0]);
	}
	~ForeignListener()
	{
		if (fChild > 0) {
			kill(fChild, SIGKILL);
			waitpid(fChild, nullptr, 0);
		}
	}

	bool Listening() const { return fListening; }
	// Whether anyone called it (this process's own listener only).
	bool Called() const
	{
		const kit::Descriptor call(accept4(fSocket.Get(), nullptr, nullptr, SOCK_CLOEXEC));
		return call.IsOpen();
	}

private:
	kit::Descriptor fSocket;
	pid_t fChild = -1;
	bool fListening = false;
};

// Something put where the guard keeps a file of its own, by `make` (0 when made).
struct InTheWay {
	const char* name;
	bool needsAnotherUser;
	std::function<int(const QByteArray& path)> make;
};

class LaunchGuardTest : public LaunchFixture {
protected:
	void SetUp() override
	{
		LaunchFixture::SetUp();
		// The runtime folder inside the test's folder, so that there is room beside it.
		folder = runtime.filePath(QStringLiteral("run"));
		ASSERT_EQ(mkdir(Local(folder).constData(), 0700), 0);
	}

	// A session without a runtime folder: the guard makes its own in TMPDIR.
	QProcessEnvironment WithoutRuntimeFolder() const
	{
		QProcessEnvironment environment = Offscreen();
		environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
		environment.insert(QStringLiteral("TMPDIR"), runtime.path());
		return environment;
	}

	QString OwnFolder() const
	{
		return runtime.filePath(QStringLiteral("varkel-kit-%1").arg(geteuid()));
	}

	// The probe runs as an instance of its own without the guard, and says so once.
	void ExpectUnguarded(const QProcessEnvironment& environment)
	{
		QProcess& probe = StartFirst(environment);
		Stop(probe);
		const QByteArray errors = probe.readAllStandardError();
		EXPECT_EQ(errors.count(ProbeSays(kUnguarded)), 1) << errors.toStdString();
	}
};

TEST_F(LaunchGuardTest, WithoutARuntimeFolderItMakesAPrivateFolderOfItsOwn)
{
	const QProcessEnvironment environment = WithoutRuntimeFolder();
	QProcess& first = StartFirst(environment);
	struct stat status;
	ASSERT_EQ(lstat(Local(OwnFolder()).constData(), &status), 0);
	EXPECT_TRUE(S_ISDIR(status.st_mode));
	EXPECT_EQ(status.st_mode & 07777, 0700u);
	EXPECT_EQ(status.st_uid, geteuid());

	ExpectASecondStartToBringItForward(first, environment);
}

TEST_F(LaunchGuardTest, ARuntimeFolderOpenToOthersIsPassedOver)
{
	ASSERT_EQ(chmod(Local(folder).constData(), 0777), 0);
	QProcessEnvironment environment = WithoutRuntimeFolder();
	environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
	QProcess& first = StartFirst(environment);
	EXPECT_TRUE(IsEmptyFolder(folder));
	EXPECT_TRUE(QFileInfo::exists(OwnFolder()));
	Stop(first);
}

TEST_F(LaunchGuardTest, AFolderInTheWayThatIsNotPrivateIsNotUsed)
{
	const QString elsewhere = runtime.filePath(QStringLiteral("elsewhere"));
	const InTheWay cases[] = {
		{"open to other users", false,
			[](const QByteArray& own) {
				return mkdir(own.constData(), 0700) | chmod(own.constData(), 0777);
			}},
		{"a link to a private folder", false,
			[&](const QByteArray& own) {
				return symlink(Local(elsewhere).constData(), own.constData());
			}},
		{"another user's", true,
			[](const QByteArray& own) {
				return mkdir(own.constData(), 0700) |
					chown(own.constData(), kOtherUser, kOtherUser);
			}},
	};
	ASSERT_EQ(mkdir(Local(elsewhere).constData(), 0700), 0);
	for (const InTheWay& taken : cases) {
		SCOPED_TRACE(taken.name);
		if (taken.needsAnotherUser && !CanActAsAnotherUser())
			continue;
		ASSERT_EQ(taken.make(Local(OwnFolder())), 0);
		ExpectUnguarded(WithoutRuntimeFolder());
		EXPECT_TRUE(IsEmptyFolder(OwnFolder()));
		EXPECT_TRUE(IsEmptyFolder(elsewhere));
		ASSERT_TRUE(QFile::remove(OwnFolder()) || QDir(OwnFolder()).removeRecursively());
	}
}

TEST_F(LaunchGuardTest, ALockFileThatIsNotTheUsersOwnIsNotUsed)
{
	const QString lock = SocketPath() + QStringLiteral(".lock");
	const QString target = runtime.filePath(QStringLiteral("target"));
	const InTheWay cases[] = {
		{"a link", false,
			[&](const QByteArray& path) {
				return symlink(Local(target).constData(), path.constData());
			}},
		{"a named pipe", false,
			[](const QByteArray& path) { return mkfifo(path.constData(), 0600); }},
		{"another user's", true,
			[](const QByteArray& path) {
				const int file = open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
				return file < 0 ? -1
								: close(file) | chown(path.constData(), kOtherUser, kOtherUser);
			}},
	};
	for (const InTheWay& taken : cases) {
		SCOPED_TRACE(taken.name);
		if (taken.needsAnotherUser && !CanActAsAnotherUser())
			continue;
		ASSERT_EQ(taken.make(Local(lock)), 0);
		ExpectUnguarded(Offscreen());
		EXPECT_FALSE(QFileInfo::exists(target));
		EXPECT_FALSE(QFileInfo::exists(SocketPath()));
		ASSERT_EQ(unlink(Local(lock).constData()), 0);
	}
}

TEST_F(LaunchGuardTest, ASocketOfAnotherUserIsNotCalled)
{
	if (!CanActAsAnotherUser())
		GTEST_SKIP() << "acting as another user needs root";
	const ForeignListener foreign(SocketPath());
	ASSERT_TRUE(foreign.Listening());
	ASSERT_EQ(chown(Local(SocketPath()).constData(), kOtherUser, kOtherUser), 0);

	QProcess& first = StartFirst();
	EXPECT_FALSE(foreign.Called());
	ExpectASecondStartToBringItForward(first);
}

TEST_F(LaunchGuardTest, AnInstanceOfAnotherUserIsNotBelieved)
{
	if (!CanActAsAnotherUser())
		GTEST_SKIP() << "acting as another user needs root";
	// The socket file is the user's; the process that listens on it is not.
	const ForeignListener foreign(SocketPath(), [] {
		if (setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0)
			_exit(1);
	});
	ASSERT_TRUE(foreign.Listening());

	ExpectASecondStartToBringItForward(StartFirst());
}

TEST_F(LaunchGuardTest, ACallerThatSaysNothingIsHungUpAfterAWhile)
{
	QProcess& first = StartFirst();
	const kit::Descriptor silent = Call();
	ASSERT_TRUE(silent.IsOpen());
	EXPECT_TRUE(HungUpWithin(silent, 10000));

	ExpectASecondStartToBringItForward(first);
}

// A caller that hands over a command line is heard only for one of a bounded size, well formed,
// with an absolute folder and the program; anything else is hung up on and nothing is taken.
TEST_F(LaunchGuardTest, AHandedOverCommandLineThatIsNotWellFormedIsNotTaken)
{
	using namespace std::string_literals;
	struct Case {
		const char* name;
		std::string request;
	};
	const Case cases[] = {
		{"longer than a command line", "open 2000000\n"},
		{"a size that is not a number", "open 12x\n"},
		{"more than its size", "open 4\n/\0V\0X"s},
		{"a folder that is not absolute", "open 10\nhere\0Vk\0a\0"s},
		{"no program", "open 2\n/\0"s},
		{"strings not ended", "open 3\n/\0V"s},
		{"a first line too long", std::string(80, 'o')},
	};
	QProcess& first = StartFirst();
	for (const Case& bad : cases) {
		SCOPED_TRACE(bad.name);
		const kit::Descriptor call = Call();
		ASSERT_TRUE(call.IsOpen());
		ASSERT_EQ(send(call.Get(), bad.request.data(), bad.request.size(), MSG_NOSIGNAL),
			static_cast<ssize_t>(bad.request.size()));
		EXPECT_TRUE(HungUpWithin(call, 1000));
	}
	// The next line the instance prints is its coming forward: no command line was taken.
	ExpectASecondStartToBringItForward(first);
}

TEST_F(LaunchGuardTest, CallersBeyondTheFirstFewAreHungUpAtOnce)
{
	QProcess& first = StartFirst();
	constexpr int kHeld = 8, kCrowd = 12;
	std::vector<kit::Descriptor> calls;
	for (int i = 0; i < kCrowd; i++) {
		calls.push_back(Call());
		ASSERT_TRUE(calls.back().IsOpen());
	}
	// Sooner than any caller's time runs out.
	for (int i = kHeld; i < kCrowd; i++)
		EXPECT_TRUE(HungUpWithin(calls[static_cast<std::size_t>(i)], 1000)) << "caller " << i;

	Stop(first);
}

TEST_F(LaunchGuardTest, OutOfDescriptorsTheListenerRestsInsteadOfSpinning)
{
#if defined(__SANITIZE_ADDRESS__)
	// Built with it, UndefinedBehaviorSanitizer checks each virtual call through a pipe of its
	// own, and with no descriptor left it reports every one as a call on a broken object.
	GTEST_SKIP() << "the sanitizers need descriptors of their own";
#endif
	QProcessEnvironment environment = Offscreen();
	environment.insert(QStringLiteral("LAUNCH_PROBE_FILL_DESCRIPTORS"), QStringLiteral("1"));
	QProcess& first = StartFirst(environment);
	ASSERT_EQ(ReadLine(first), QStringLiteral("full"));
	const kit::Descriptor waiting = Call();  // cannot be taken for now
	ASSERT_TRUE(waiting.IsOpen());
	const long before = CpuTicks(first.processId());
	ASSERT_EQ(ReadLine(first), QStringLiteral("freed"));
	const double seconds = static_cast<double>(CpuTicks(first.processId()) - before) /
		static_cast<double>(sysconf(_SC_CLK_TCK));
	EXPECT_LT(seconds, 0.5);  // of the 1.5 s it was full; a spinning listener takes them all

	ExpectASecondStartToBringItForward(first, environment);
}

TEST_F(LaunchGuardTest, ALongRuntimePathStillGuards)
{
	folder = runtime.filePath(QString(120, QLatin1Char('r')));
	ASSERT_GT(folder.size(), 131);
	ASSERT_EQ(mkdir(Local(folder).constData(), 0700), 0);

	ExpectASecondStartToBringItForward(StartFirst());
}

}  // namespace
