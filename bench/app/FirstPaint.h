// Shared by the two start-up probes: reports, once, the moment the first window has been
// painted, as microseconds on the monotonic clock (comparable across processes), on
// standard output, then calls `done`.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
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
		std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
		std::fflush(stdout);
		done();
	}

	std::function<void()> done;
	bool reported = false;
};
