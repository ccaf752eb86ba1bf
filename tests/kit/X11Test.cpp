// SPDX-License-Identifier: MIT
// The X11 probe's tests, run on a virtual X display of their own.
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// Starts the probe program under xvfb-run with Qt's xcb platform forced through the environment,
// and passes when the probe ends normally with status 0; without xvfb-run the test is skipped.
TEST(X11Test, AKitWindowWorksOnARealXDisplay)
{
	const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
	if (xvfbRun.isEmpty())
		GTEST_SKIP() << "xvfb-run is not installed";
	QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
	environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
	QProcess probe;
	probe.setProcessEnvironment(environment);
	// Merged, so that the output read below also holds what the probe wrote to standard error.
	probe.setProcessChannelMode(QProcess::MergedChannels);
	probe.start(xvfbRun,
		{QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 800x600x24"),
			QStringLiteral(X11_PROBE)});
	ASSERT_TRUE(probe.waitForFinished(100000));
	const QByteArray output = probe.readAll();
	EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
	EXPECT_EQ(probe.exitCode(), 0) << output.toStdString();
}

}  // namespace
