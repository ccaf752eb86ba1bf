// The NES window's cascade, from one key in "gg1" until every queue is empty and every mirror
// current; and the launcher's start-up time and peak memory next to those of the smallest Qt
// Widgets program, both started as separate processes in the same run.
#include <Application.h>
#include <TextControl.h>
#include <Window.h>

#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "KitTesting.h"
#include "Nes.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Keys {
	const char* prefix;  // typed before the timing starts
	char last;           // the key timed
	const char* expected;
};

// Every iteration starts from an empty window, types the prefix and lets it rest, then times
// the last key: the conversion, the writes, the reverse conversion and any rewrite.
void Cascade(benchmark::State& state, Keys keys)
{
	auto* owner = new BWindow(BRect(0, 0, 50, 50), "Owner", B_TITLED_WINDOW, 0);
	auto* nes = new Nes(BRect(200, 200, 470, 280), owner, 'qsne');
	nes->Show();
	if (!kit_testing::Settle()) {
		state.SkipWithError("the window did not come to rest");
		return;
	}
	auto* gg = dynamic_cast<BTextControl*>(nes->FindView("gg1"));
	QLineEdit* edit = kit_testing::LineEditOf(gg);

	for (auto _ : state) {
		nes->PostMessage('clea');
		QTest::keyClicks(edit, keys.prefix);
		if (!kit_testing::Settle()) {
			state.SkipWithError("the prefix did not come to rest");
			break;
		}

		Clock::time_point start = Clock::now();
		QTest::keyClick(edit, keys.last);
		bool rested = kit_testing::Settle();
		state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());

		nes->Lock();
		bool converted = std::string(gg->Text()) == keys.expected;
		nes->Unlock();
		if (!rested || !converted) {
			state.SkipWithError("the cascade did not end as expected");
			break;
		}
	}

	nes->Lock();
	nes->Quit();
	owner->Lock();
	owner->Quit();
	(void)kit_testing::Settle();
}

BENCHMARK_CAPTURE(Cascade, SixLetters, Keys{"TILPG", 'Z', "TILPGZ"})
	->UseManualTime()->Unit(benchmark::kMicrosecond);
// The eighth letter of a code typed letter by letter: the code was rewritten to TILPGXA at its
// sixth letter and is rewritten back now.
BENCHMARK_CAPTURE(Cascade, EightLettersWithRewrite, Keys{"TIUPGXA", 'Y', "TIUPGXAY"})
	->UseManualTime()->Unit(benchmark::kMicrosecond);

long long MonotonicMicroseconds()
{
	timespec now;
	clock_gettime(CLOCK_MONOTONIC, &now);
	return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// One start of a probe: microseconds from spawning it to its first paint, and its peak
// resident memory in kilobytes as the kernel accounts it when the process ends.
struct Start {
	double seconds = 0;
	long peakKilobytes = 0;
	bool ok = false;
};

Start StartProbe(const char* path)
{
	int output[2];
	if (pipe(output) != 0)
		return {};
	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
	posix_spawn_file_actions_addclose(&actions, output[0]);

	char* argv[] = {const_cast<char*>(path), nullptr};
	long long spawned = MonotonicMicroseconds();
	pid_t pid;
	int error = posix_spawn(&pid, path, &actions, nullptr, argv, environ);
	posix_spawn_file_actions_destroy(&actions);
	close(output[1]);
	if (error != 0) {
		close(output[0]);
		return {};
	}

	char text[64] = {};
	ssize_t length = read(output[0], text, sizeof text - 1);
	close(output[0]);
	int status = 0;
	rusage usage{};
	wait4(pid, &status, 0, &usage);

	Start start;
	start.ok = length > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
	start.seconds = double(std::atoll(text) - spawned) / 1e6;
	start.peakKilobytes = usage.ru_maxrss;
	return start;
}

// Medians of each probe, for the comparison printed after the run.
std::map<std::string, Start> medians;

double Median(std::vector<double> values)
{
	std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
	return values[values.size() / 2];
}

void StartUp(benchmark::State& state, const char* name, const char* path)
{
	std::vector<double> seconds, peaks;
	for (auto _ : state) {
		Start start = StartProbe(path);
		if (!start.ok) {
			state.SkipWithError("the probe did not start, paint and quit");
			return;
		}
		state.SetIterationTime(start.seconds);
		seconds.push_back(start.seconds);
		peaks.push_back(double(start.peakKilobytes));
	}
	Start median{Median(seconds), long(Median(peaks)), true};
	medians[name] = median;
	state.counters["peak_kB"] = double(median.peakKilobytes);
}

BENCHMARK_CAPTURE(StartUp, Launcher, "launcher", LAUNCHER_STARTUP)
	->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUp, QtMinimal, "qt-minimal", QT_MINIMAL_STARTUP)
	->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void PrintComparison()
{
	if (medians.count("launcher") == 0 || medians.count("qt-minimal") == 0)
		return;
	const Start& launcher = medians["launcher"];
	const Start& minimal = medians["qt-minimal"];
	std::printf("\nLauncher against the smallest Qt Widgets program (medians, goal 1.3x):\n"
		"  start-up to first paint: %.1f ms against %.1f ms (%.2fx)\n"
		"  peak resident memory:    %ld kB against %ld kB (%.2fx)\n",
		launcher.seconds * 1e3, minimal.seconds * 1e3, launcher.seconds / minimal.seconds,
		launcher.peakKilobytes, minimal.peakKilobytes,
		double(launcher.peakKilobytes) / double(minimal.peakKilobytes));
}

}  // namespace

int main(int argc, char** argv)
{
	// Offscreen for this process and the probes alike, so the figures compare.
	setenv("QT_QPA_PLATFORM", "offscreen", 1);
	BApplication application("application/x-vnd.Varkel-bench");
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	PrintComparison();
	return 0;
}
