// SPDX-License-Identifier: MIT
// Starting the launch probe: as the running instance, as a later start, in a runtime folder of
// the test's own, so that a probe running elsewhere does not answer.
#ifndef LAUNCH_FIXTURE_H
#define LAUNCH_FIXTURE_H

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "Descriptor.h"

class LaunchFixture : public ::testing::Test {
protected:
	void SetUp() override
	{
		ASSERT_TRUE(runtime.isValid());
		ASSERT_EQ(chmod(runtime.path().toLocal8Bit().constData(), 0700), 0);
		folder = runtime.path();
	}

	// The start of the kit's messages: the probe's name as it is started.
	static QByteArray ProbeSays(const char* message)
	{
		return QFileInfo(QStringLiteral(LAUNCH_PROBE)).fileName().toLocal8Bit() + ": " + message;
	}

	// With arguments, started in the test's own folder.
	QProcess* Start(const QProcessEnvironment& environment, const QStringList& arguments = {})
	{
		auto* probe = new QProcess;
		probe->setProcessEnvironment(environment);
		probe->setWorkingDirectory(runtime.path());
		probe->start(QStringLiteral(LAUNCH_PROBE), arguments);
		probes.emplace_back(probe);
		EXPECT_TRUE(probe->waitForStarted(10000));
		return probe;
	}

	// Offscreen, with `folder` as the runtime folder.
	QProcessEnvironment Offscreen() const
	{
		QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
		environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
		environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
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

	// Ends a probe that runs as an instance of its own: SIGTERM is its ordinary quit.
	static void Stop(QProcess& probe)
	{
		probe.terminate();
		Finish(probe);
		EXPECT_EQ(probe.exitCode(), 0);
	}

	// Starts the probe that becomes the running instance.
	QProcess& StartFirst(const QProcessEnvironment& environment)
	{
		QProcess& first = *Start(environment);
		EXPECT_EQ(ReadLine(first), QStringLiteral("icon set"));
		EXPECT_EQ(ReadLine(first), QStringLiteral("ready"));
		return first;
	}
	QProcess& StartFirst() { return StartFirst(Offscreen()); }

	// A second start brings the running instance to the front and exits with 0 at once; the
	// running instance then quits, and takes its socket along.
	void ExpectASecondStartToBringItForward(QProcess& first, const QProcessEnvironment& environment)
	{
		QProcess& second = *Start(environment);
		Finish(second);
		EXPECT_EQ(second.exitCode(), 0);
		EXPECT_EQ(second.readAllStandardOutput(), QByteArray());

		EXPECT_EQ(ReadLine(first), QStringLiteral("front"));
		Finish(first);
		EXPECT_EQ(first.exitCode(), 0);
		EXPECT_FALSE(QFileInfo::exists(SocketPath(environment)));
	}
	void ExpectASecondStartToBringItForward(QProcess& first)
	{
		ExpectASecondStartToBringItForward(first, Offscreen());
	}

	// In the runtime folder, or without one in the guard's own folder in TMPDIR.
	static QString SocketPath(const QProcessEnvironment& environment)
	{
		const QString folder = environment.contains(QStringLiteral("XDG_RUNTIME_DIR"))
			? environment.value(QStringLiteral("XDG_RUNTIME_DIR"))
			: environment.value(QStringLiteral("TMPDIR")) +
				QStringLiteral("/varkel-kit-%1").arg(geteuid());
		return folder + QStringLiteral("/application_x-vnd.Varkel-LaunchProbe.launch");
	}
	QString SocketPath() const { return SocketPath(Offscreen()); }

	// A call to the running instance that says nothing; not open when it could not be made.
	kit::Descriptor Call() const;

	QTemporaryDir runtime;
	QString folder;  // the runtime folder the probes are given
	std::vector<std::unique_ptr<QProcess>> probes;
};

#endif  // LAUNCH_FIXTURE_H
