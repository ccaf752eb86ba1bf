// SPDX-License-Identifier: MIT
// A single-launch program for LaunchTest. The first instance opens a window, lets another window
// take the front, prints "ready" and waits until its window is brought to the front again (by a
// second start), then prints "front" and quits. A second instance never gets past BApplication.
// With LAUNCH_PROBE_MINIMIZE set, its window is minimized instead, and "front" also needs it
// restored.
// A command line with arguments, its own or one a second start hands over, is printed as
// "argv CWD ARGUMENT...".
// With LAUNCH_PROBE_FILL_DESCRIPTORS set, once ready it uses up every descriptor it may open and
// prints "full", and gives them back a while later ("freed"): calls that come meanwhile cannot be
// taken.
#include <AppDefs.h>
#include <Application.h>
#include <Message.h>
#include <Window.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "KitTesting.h"

namespace {

constexpr rlim_t kDescriptorLimit = 256;
constexpr int kFullFor = 1500;  // ms

void FillDescriptorsForAWhile(QObject& context)
{
	rlimit limit;
	getrlimit(RLIMIT_NOFILE, &limit);
	limit.rlim_cur = std::min(limit.rlim_cur, kDescriptorLimit);
	setrlimit(RLIMIT_NOFILE, &limit);
	auto* held = new std::vector<int>;
	for (int fd; (fd = dup(STDIN_FILENO)) >= 0;)
		held->push_back(fd);
	std::printf("full\n");
	std::fflush(stdout);
	QTimer::singleShot(kFullFor, &context, [held] {
		for (const int fd : *held)
			close(fd);
		delete held;
		std::printf("freed\n");
		std::fflush(stdout);
	});
}

class Probe : public BApplication {
public:
	Probe() : BApplication("application/x-vnd.Varkel-LaunchProbe") {}

	void ArgvReceived(int32 argc, char** argv) override
	{
		const char* cwd = "?";
		CurrentMessage()->FindString("cwd", &cwd);
		std::printf("argv %s", cwd);
		for (int32 index = 1; index < argc; index++)
			std::printf(" %s", argv[index]);
		std::printf("\n");
		std::fflush(stdout);
	}
};

}  // namespace

int main()
{
	Probe application;
	std::printf("icon %s\n", QApplication::windowIcon().isNull() ? "missing" : "set");

	auto* window = new BWindow(BRect(100, 100, 299, 199), "Probe", B_TITLED_WINDOW,
		B_NOT_RESIZABLE | B_NOT_ZOOMABLE);
	window->Show();
	if (!kit_testing::Settle())
		return 2;
	QWidget elsewhere;
	elsewhere.show();
	elsewhere.activateWindow();
	if (!kit_testing::Settle() || QApplication::activeWindow() != &elsewhere)
		return 3;
	QWidget* shown = kit_testing::WidgetOf(window);
	const bool minimize = std::getenv("LAUNCH_PROBE_MINIMIZE") != nullptr;
	if (minimize) {
		shown->showMinimized();
		if (!kit_testing::Settle() || !shown->isMinimized())
			return 5;
	}
	std::printf("ready\n");
	std::fflush(stdout);
	if (std::getenv("LAUNCH_PROBE_FILL_DESCRIPTORS") != nullptr)
		FillDescriptorsForAWhile(elsewhere);

	int status = 0;
	QTimer poll;
	QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
		if (QApplication::activeWindow() == shown && !shown->isMinimized()) {
			std::printf("front\n");
			poll.stop();
			be_app->PostMessage(B_QUIT_REQUESTED);
		}
	});
	poll.start(10);
	QTimer::singleShot(20000, &poll, [&] {
		status = 4;
		be_app->PostMessage(B_QUIT_REQUESTED);
	});
	application.Run();
	return status;
}
