// Starting programs: a second start of a single-launch program, and a start without a display.
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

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

	QTemporaryDir runtime;
	std::vector<std::unique_ptr<QProcess>> probes;
};

TEST_F(LaunchTest, ASecondStartBringsTheFirstToTheFrontAndExitsWithZero)
{
	QProcess& first = *Start(Offscreen());
	EXPECT_EQ(ReadLine(first), QStringLiteral("icon set"));
	ASSERT_EQ(ReadLine(first), QStringLiteral("ready"));

	QProcess& second = *Start(Offscreen());
	Finish(second);
	EXPECT_EQ(second.exitCode(), 0);
	EXPECT_EQ(second.readAllStandardOutput(), QByteArray());

	EXPECT_EQ(ReadLine(first), QStringLiteral("front"));
	Finish(first);
	EXPECT_EQ(first.exitCode(), 0);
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
