// SPDX-License-Identifier: MIT
// Shared by the two start-up probes: reports, once, the moment the first window has been
// painted, as microseconds on the monotonic clock (comparable across processes), and the
// process's peak resident memory until then in kilobytes, on standard output; then calls
// `done`. The probe reads its own peak: a parent's accounting of a spawned child can include
// the parent's memory, shared until the child execs.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <utility>

class FirstPaint : public QObject {
public:
	explicit FirstPaint(std::function<void()> done) : done(std::move(done))
	{
		QCoreApplication::instance()->installEventFilter(this);
	}

protected:
	bool eventFilter(QObject* watched, QEvent* event) override
	{
		if (!reported && event->type() == QEvent::Paint && watched->isWidgetType()) {
			reported = true;
			// A window paints all its widgets in one pass and then flushes it to the screen,
			// all before a zero timer fires.
			QTimer::singleShot(0, [this] { Report(); });
		}
		return false;
	}

private:
	void Report()
	{
		timespec now;
		clock_gettime(CLOCK_MONOTONIC, &now);
		std::printf("%lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000,
			PeakKilobytes());
		std::fflush(stdout);
		done();
	}

	static long PeakKilobytes()
	{
		long peak = 0;
		if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
			char line[128];
			while (std::fgets(line, sizeof line, status) != nullptr) {
				if (std::strncmp(line, "VmHWM:", 6) == 0)
					peak = std::atol(line + 6);
			}
			std::fclose(status);
		}
		return peak;
	}

	std::function<void()> done;
	bool reported = false;
};
