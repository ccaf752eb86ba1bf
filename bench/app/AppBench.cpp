// SPDX-License-Identifier: MIT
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
#include <string>
#include <vector>

#include <spawn.h>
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
	QTest::mouseClick(edit, Qt::LeftButton);

	for (auto _ : state) {
		nes->PostMessage('clea');
		bool rested = kit_testing::Settle();
		// At a person's pace: each key's cascade ends before the next key.
		for (const char* key = keys.prefix; *key != '\0' && rested; key++) {
			QTest::keyClick(edit, *key);
			rested = kit_testing::Settle();
		}
		if (!rested) {
			state.SkipWithError("the prefix did not come to rest");
			break;
		}

		Clock::time_point start = Clock::now();
		QTest::keyClick(edit, keys.last);
		rested = kit_testing::Settle();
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
	->UseManualTime()
	->Unit(benchmark::kMicrosecond);
// The eighth letter of a code typed letter by letter: the code was rewritten to TILPGXA at its
// sixth letter and is rewritten back now.
BENCHMARK_CAPTURE(Cascade, EightLettersWithRewrite, Keys{"TIUPGXA", 'Y', "TIUPGXAY"})
	->UseManualTime()
	->Unit(benchmark::kMicrosecond);

long long MonotonicMicroseconds()
{
	timespec now;
	clock_gettime(CLOCK_MONOTONIC, &now);
	return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// One start of a probe: the time from spawning it to its first paint, and its peak resident
// memory until then, as the probe reports them.
struct Start {
	double milliseconds = 0;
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

	char painted[64] = {};
	ssize_t length = read(output[0], painted, sizeof painted - 1);
	close(output[0]);
	int status = 0;
	waitpid(pid, &status, 0);

	Start start;
	start.ok = length > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
	char* peak = nullptr;
	start.milliseconds = double(std::strtoll(painted, &peak, 10) - spawned) / 1e3;
	start.peakKilobytes = std::strtol(peak, nullptr, 10);
	return start;
}

double Median(std::vector<double> values)
{
	std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
	return values[values.size() / 2];
}

// Starts the two probes in turn, so that both see the same load on the machine, and prints
// their medians side by side.
bool CompareStartUps(int rounds)
{
	const char* paths[] = {LAUNCHER_STARTUP, QT_MINIMAL_STARTUP};
	std::vector<double> milliseconds[2], peaks[2];
	for (int round = 0; round < rounds; round++) {
		for (int probe = 0; probe < 2; probe++) {
			Start start = StartProbe(paths[probe]);
			if (!start.ok) {
				std::fprintf(stderr, "%s did not start, paint and quit\n", paths[probe]);
				return false;
			}
			milliseconds[probe].push_back(start.milliseconds);
			peaks[probe].push_back(double(start.peakKilobytes));
		}
	}
	const double time[] = {Median(milliseconds[0]), Median(milliseconds[1])};
	const double peak[] = {Median(peaks[0]), Median(peaks[1])};
	std::printf(
		"\nStart-up to first paint and peak memory, medians of %d starts (goal: 1.3x at most)\n"
		"  %-34s %8.1f ms %8.0f kB\n"
		"  %-34s %8.1f ms %8.0f kB\n"
		"  %-34s %8.2fx   %8.2fx\n",
		rounds, "launcher", time[0], peak[0], "smallest Qt Widgets program", time[1], peak[1],
		"ratio", time[0] / time[1], peak[0] / peak[1]);
	return true;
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
	return CompareStartUps(21) ? 0 : 1;
}
