// Starting programs: a second start of a single-launch program, and a start without a display.
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

class LaunchTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// A runtime folder of the test's own, so a probe running elsewhere does not answer.
		ASSERT_TRUE(runtime.isValid());
		ASSERT_EQ(chmod(runtime.path().toLocal8Bit().constData(), 0700), 0);
	}

	QProcess* Start(QProcessEnvironment environment)
	{
		auto* probe = new QProcess;
		probe->setProcessEnvironment(environment);
		probe->start(QStringLiteral(LAUNCH_PROBE), {});
		probes.emplace_back(probe);
		EXPECT_TRUE(probe->waitForStarted(10000));
		return probe;
	}

	QProcessEnvironment Offscreen() const
	{
		QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
		environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
		environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
		return environment;
	}

	static QString ReadLine(QProcess& probe)
	{
		while (!probe.canReadLine()) {
			if (!probe.waitForReadyRead(10000))
				return {};
		}
		return QString::fromLocal8Bit(probe.readLine()).trimmed();
	}

	static void Finish(QProcess& probe)
	{
		ASSERT_TRUE(probe.waitForFinished(20000));
		EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
	}

	// Starts the probe that becomes the running instance.
	QProcess& StartFirst()
	{
		QProcess& first = *Start(Offscreen());
		EXPECT_EQ(ReadLine(first), QStringLiteral("icon set"));
		EXPECT_EQ(ReadLine(first), QStringLiteral("ready"));
		return first;
	}

	// A second start brings the running instance to the front and exits with 0 at once; the
	// running instance then quits, and takes its socket along.
	void ExpectASecondStartToBringItForward(QProcess& first)
	{
		QProcess& second = *Start(Offscreen());
		Finish(second);
		EXPECT_EQ(second.exitCode(), 0);
		EXPECT_EQ(second.readAllStandardOutput(), QByteArray());

		EXPECT_EQ(ReadLine(first), QStringLiteral("front"));
		Finish(first);
		EXPECT_EQ(first.exitCode(), 0);
		EXPECT_FALSE(QFileInfo::exists(SocketPath()));
	}

	QString SocketPath() const
	{
		return runtime.filePath(QStringLiteral("application_x-vnd.Varkel-LaunchProbe.launch"));
	}

	QTemporaryDir runtime;
	std::vector<std::unique_ptr<QProcess>> probes;
};

TEST_F(LaunchTest, ASecondStartBringsTheFirstToTheFrontAndExitsWithZero)
{
	QProcess& first = StartFirst();
	// Only this user may call the running instance.
	struct stat status;
	ASSERT_EQ(stat(SocketPath().toLocal8Bit().constData(), &status), 0);
	EXPECT_TRUE(S_ISSOCK(status.st_mode));
	EXPECT_EQ(status.st_mode & (S_IRWXG | S_IRWXO), 0u);

	ExpectASecondStartToBringItForward(first);
}

TEST_F(LaunchTest, AStartAfterAnInstanceThatWasKilledTakesItsPlace)
{
	QProcess& killed = StartFirst();
	killed.kill();
	ASSERT_TRUE(killed.waitForFinished(20000));
	ASSERT_TRUE(QFileInfo::exists(SocketPath()));  // left behind

	ExpectASecondStartToBringItForward(StartFirst());
}

TEST_F(LaunchTest, ACallerThatSaysNothingDoesNotHoldUpASecondStart)
{
	QProcess& first = StartFirst();
	const int silent = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
	ASSERT_GE(silent, 0);
	sockaddr_un address = {};
	address.sun_family = AF_UNIX;
	const QByteArray path = SocketPath().toLocal8Bit();
	ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof address.sun_path);
	std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
	ASSERT_EQ(connect(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

	ExpectASecondStartToBringItForward(first);
	close(silent);
}

// Closing the terminal it was started from is an ordinary way to end it.
TEST_F(LaunchTest, SighupEndsTheInstanceCleanly)
{
	QProcess& first = StartFirst();
	ASSERT_EQ(kill(static_cast<pid_t>(first.processId()), SIGHUP), 0);
	Finish(first);
	EXPECT_EQ(first.exitCode(), 0);
	EXPECT_FALSE(QFileInfo::exists(SocketPath()));
}

TEST_F(LaunchTest, WithoutADisplayItSaysSoAndExitsNonZero)
{
	struct Case {
		const char* name;
		const char* platform;  // null: the platform is left to Qt
		const char* display;
	};
	const Case cases[] = {
		{"no display named", nullptr, nullptr},
		{"X display that is not there", "xcb", ":97"},
	};
	for (const Case& start : cases) {
		SCOPED_TRACE(start.name);
		QProcessEnvironment environment = Offscreen();
		for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
			environment.remove(QString::fromLatin1(name));
		if (start.platform != nullptr)
			environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(start.platform));
		if (start.display != nullptr)
			environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(start.display));
		QProcess& probe = *Start(environment);
		Finish(probe);
		EXPECT_NE(probe.exitCode(), 0);
		EXPECT_EQ(probe.readAllStandardError(),
			QByteArray("Varkel: cannot open a display; set DISPLAY or run it in a desktop session.\n"));
		EXPECT_EQ(probe.readAllStandardOutput(), QByteArray());
	}
}

}  // namespace
