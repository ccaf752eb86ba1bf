// SPDX-License-Identifier: MIT
// Starting programs: a second start of a single-launch program, and a start without a display.
#include <csignal>

#include <sys/stat.h>

#include "LaunchFixture.h"

namespace {

class LaunchTest : public LaunchFixture {};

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

// Qt takes its options from either command line; the application gets the rest.
TEST_F(LaunchTest, ACommandLineReachesTheInstanceItStartsAndTheOneRunning)
{
	const QString cwd = QFileInfo(runtime.path()).canonicalFilePath();
	QProcess& first = *Start(Offscreen(),
		{QStringLiteral("-reverse"), QStringLiteral("own.cht"), QStringLiteral("--style"),
			QStringLiteral("fusion")});
	EXPECT_EQ(ReadLine(first), QStringLiteral("icon set"));
	EXPECT_EQ(ReadLine(first), QStringLiteral("argv %1 own.cht").arg(cwd));
	EXPECT_EQ(ReadLine(first), QStringLiteral("ready"));

	// Handed over as given, with the folder they are relative to, before the instance comes
	// forward; the later start only steps aside.
	QProcess& second = *Start(Offscreen(),
		{QStringLiteral("-session"), QStringLiteral("s1"), QStringLiteral("a file.cht"),
			QStringLiteral("/abs/b.bml"), QStringLiteral("-")});
	Finish(second);
	EXPECT_EQ(second.exitCode(), 0);
	EXPECT_EQ(second.readAllStandardOutput(), QByteArray());
	EXPECT_EQ(ReadLine(first), QStringLiteral("argv %1 a file.cht /abs/b.bml -").arg(cwd));
	EXPECT_EQ(ReadLine(first), QStringLiteral("front"));
	Finish(first);
	EXPECT_EQ(first.exitCode(), 0);
}

TEST_F(LaunchTest, ASecondStartRestoresAMinimizedWindow)
{
	QProcessEnvironment environment = Offscreen();
	environment.insert(QStringLiteral("LAUNCH_PROBE_MINIMIZE"), QStringLiteral("1"));
	ExpectASecondStartToBringItForward(StartFirst(environment), environment);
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
	const kit::Descriptor silent = Call();
	ASSERT_TRUE(silent.IsOpen());

	ExpectASecondStartToBringItForward(first);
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

// The line names the program as it was started.
TEST_F(LaunchTest, WithoutADisplayItSaysSoAndExitsNonZero)
{
	const QByteArray said =
		ProbeSays("cannot open a display; set DISPLAY or run it in a desktop session.\n");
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
			environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
				QString::fromLatin1(start.platform));
		if (start.display != nullptr)
			environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(start.display));
		QProcess& probe = *Start(environment);
		Finish(probe);
		EXPECT_NE(probe.exitCode(), 0);
		EXPECT_EQ(probe.readAllStandardError(), said);
		EXPECT_EQ(probe.readAllStandardOutput(), QByteArray());
	}
}

}  // namespace
