// SPDX-License-Identifier: MIT
// zandor_verify: walks whole domains of libzandor.so's conversions (and seeded random samples of
// the domains too large to walk) through each conversion and back, on every core, and reports what
// it checked, how long each pass took and every failure. Exits non-zero on any failure.
//
//   zandor_verify [--threads N] [--pass NAME]... [--seed N] [--genesis-count N] [--nine-count N]
//   zandor_verify --help
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <time.h>
#include <vector>

#include "FailureLog.h"
#include "ParallelFor.h"
#include "Passes.h"

namespace {

constexpr size_t kShownFailures = 20;

constexpr const char* kUsage = "usage: zandor_verify [--threads N] [--pass NAME]... [--seed N]"
								" [--genesis-count N] [--nine-count N]\n"
								"       zandor_verify --help\n";

struct Options {
	bool help = false;
	unsigned threads = std::max(1u, std::thread::hardware_concurrency());
	std::vector<std::string> passes;  // empty: all
	verify::Sampling sampling{0x5EED, uint64_t{1} << 32, uint64_t{1} << 28};
};

[[noreturn]] void Usage(const char* problem)
{
	std::fprintf(stderr, "zandor_verify: %s\n%s", problem, kUsage);
	std::exit(2);
}

uint64_t Number(const char* text)
{
	char* end = nullptr;
	const unsigned long long value = std::strtoull(text, &end, 0);
	if (end == text || *end != '\0')
		Usage("not a number");
	return value;
}

Options Parse(int argc, char** argv)
{
	Options options;
	for (int i = 1; i < argc; i++) {
		const std::string option = argv[i];
		if (option == "--help" || option == "-h") {
			options.help = true;
			continue;
		}
		if (i + 1 == argc)
			Usage("every option takes a value");
		const char* value = argv[++i];
		if (option == "--threads")
			options.threads = static_cast<unsigned>(std::max<uint64_t>(1, Number(value)));
		else if (option == "--pass")
			options.passes.emplace_back(value);
		else if (option == "--seed")
			options.sampling.seed = Number(value);
		else if (option == "--genesis-count")
			options.sampling.genesisCount = Number(value);
		else if (option == "--nine-count")
			options.sampling.nineLetterCount = Number(value);
		else
			Usage("unknown option");
	}
	return options;
}

bool Named(const Options& options, const std::string& name)
{
	if (options.passes.empty())
		return true;
	for (const std::string& chosen : options.passes) {
		if (chosen == name)
			return true;
	}
	return false;
}

// A pass named, or the floor of one named: a pass measured against a floor runs beside it.
bool Chosen(const Options& options, const std::vector<verify::Pass>& passes,
	const verify::Pass& pass)
{
	if (Named(options, pass.name))
		return true;
	for (const verify::Pass& other : passes) {
		if (other.floor == pass.name && Named(options, other.name))
			return true;
	}
	return false;
}

void PrintHelp(const Options& options, const std::vector<verify::Pass>& passes)
{
	std::printf("zandor_verify: walks whole domains of libzandor.so's conversions, and seeded random\n"
				"samples of those too large to walk, through each conversion and back on every\n"
				"core, and reports what it checked, how long each pass took and every failure.\n"
				"Exits with status 1 on any failure.\n\n%s\n"
				"  --threads N        threads to run on (default: every core, %u here)\n"
				"  --pass NAME        only this pass; more than one may be named (default: all)\n"
				"  --seed N           seed of the random samples (default %#llx)\n"
				"  --genesis-count N  random Genesis codes, and as many patches (default %llu)\n"
				"  --nine-count N     random nine-letter Game Boy/Game Gear codes and patches, per\n"
				"                     console (default %llu)\n\n"
				"passes:\n",
		kUsage, options.threads, static_cast<unsigned long long>(options.sampling.seed),
		static_cast<unsigned long long>(options.sampling.genesisCount),
		static_cast<unsigned long long>(options.sampling.nineLetterCount));
	for (const verify::Pass& pass : passes)
		std::printf("  %-15s %s\n", pass.name.c_str(), pass.what.c_str());
}

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
	return std::chrono::duration<double>(Clock::now() - start).count();
}

// The pass that `pass` is the floor of, if that one is chosen: a floor runs beside its pass.
const verify::Pass* FloorOf(const Options& options, const std::vector<verify::Pass>& passes,
	const verify::Pass& pass)
{
	for (const verify::Pass& other : passes) {
		if (other.floor == pass.name && Named(options, other.name) && other.count == pass.count)
			return &other;
	}
	return nullptr;
}

// The value that `share` of the values lie below.
double Quantile(std::vector<double> values, double share)
{
	if (values.empty())
		return 0.0;
	const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * (values.size() - 1));
	std::nth_element(values.begin(), at, values.end());
	return *at;
}

// One pass's figures, printed with its failures; answers how many failed.
uint64_t Report(const verify::Pass& pass, double seconds, double nanosecondsEach,
	const FailureLog& failures)
{
	std::printf("%-14s %-72s %11llu  %7.1f s  %6.1f ns each  %llu failures\n", pass.name.c_str(),
		pass.what.c_str(), static_cast<unsigned long long>(pass.count), seconds, nanosecondsEach,
		static_cast<unsigned long long>(failures.Count()));
	for (const std::string& message : failures.Messages())
		std::printf("    %s\n", message.c_str());
	if (failures.Count() > kShownFailures)
		std::printf("    ... and %llu more\n",
			static_cast<unsigned long long>(failures.Count() - kShownFailures));
	return failures.Count();
}

uint64_t RunAlone(const verify::Pass& pass, unsigned threads)
{
	FailureLog failures(kShownFailures);
	const auto start = Clock::now();
	ParallelFor(pass.count, threads,
		[&](uint64_t begin, uint64_t end) { pass.check(begin, end, failures); });
	const double seconds = SecondsSince(start);
	const double each =
		pass.count == 0 ? 0.0 : seconds * 1e9 * threads / static_cast<double>(pass.count);
	return Report(pass, seconds, each, failures);
}

// The processor time of the calling thread: what a chunk took, without the time its thread waited
// for a core on a loaded machine.
std::chrono::nanoseconds ThreadTime()
{
	timespec now{};
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
	return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// A pass and its floor over the same chunks of inputs: on one thread, a chunk of the one right
// after the same chunk of the other, in turn the one first and the other, so that both meet the
// machine in the same state however its load and speed change during the run. Their ratio is the
// median of the chunks' ratios; each pass's own figures are the sums of its chunks' times. Chunks
// are timed in their thread's processor time.
uint64_t RunBesideFloor(const verify::Pass& floor, const verify::Pass& pass, unsigned threads)
{
	FailureLog floorFailures(kShownFailures);
	FailureLog passFailures(kShownFailures);
	std::atomic<uint64_t> chunks{0};
	std::mutex lock;
	std::vector<double> ratios;
	std::chrono::nanoseconds floorTime{};
	std::chrono::nanoseconds passTime{};
	ParallelFor(pass.count, threads, [&](uint64_t begin, uint64_t end) {
		const auto timed = [begin, end](const verify::Pass& which, FailureLog& failures) {
			const auto start = ThreadTime();
			which.check(begin, end, failures);
			return ThreadTime() - start;
		};
		std::chrono::nanoseconds floorChunk;
		std::chrono::nanoseconds passChunk;
		if (chunks.fetch_add(1) % 2 == 0) {
			floorChunk = timed(floor, floorFailures);
			passChunk = timed(pass, passFailures);
		} else {
			passChunk = timed(pass, passFailures);
			floorChunk = timed(floor, floorFailures);
		}
		const std::lock_guard<std::mutex> locked(lock);
		ratios.push_back(
			std::chrono::duration<double>(passChunk) / std::chrono::duration<double>(floorChunk));
		floorTime += floorChunk;
		passTime += passChunk;
	});
	const auto figures = [&](const verify::Pass& which, std::chrono::nanoseconds time,
							 const FailureLog& failures) {
		const double seconds = std::chrono::duration<double>(time).count();
		return Report(which, seconds / threads,
			which.count == 0 ? 0.0 : seconds * 1e9 / static_cast<double>(which.count), failures);
	};
	const uint64_t failed =
		figures(floor, floorTime, floorFailures) + figures(pass, passTime, passFailures);
	std::printf("    %.2fx the time of %s, the median of %zu chunks run in turn with it "
				"(middle half %.2f-%.2f)\n",
		Quantile(ratios, 0.5), floor.name.c_str(), ratios.size(), Quantile(ratios, 0.25),
		Quantile(ratios, 0.75));
	return failed;
}

}  // namespace

int main(int argc, char** argv)
{
	const Options options = Parse(argc, argv);
	const std::vector<verify::Pass> passes = verify::AllPasses(options.sampling);
	if (options.help) {
		PrintHelp(options, passes);
		return 0;
	}
	for (const std::string& name : options.passes) {
		bool known = false;
		for (const verify::Pass& pass : passes)
			known = known || pass.name == name;
		if (!known)
			Usage(("no pass named " + name).c_str());
	}

	std::printf("zandor_verify: %u threads, random seed %#llx\n", options.threads,
		static_cast<unsigned long long>(options.sampling.seed));
	uint64_t failed = 0;
	const auto allStart = Clock::now();
	for (const verify::Pass& pass : passes) {
		if (!Chosen(options, passes, pass) || FloorOf(options, passes, pass) != nullptr)
			continue;  // not chosen, or run beside the pass it is the floor of
		const auto floor = std::find_if(passes.begin(), passes.end(),
			[&pass](const verify::Pass& other) { return other.name == pass.floor; });
		if (floor != passes.end() && floor->count == pass.count)
			failed += RunBesideFloor(*floor, pass, options.threads);
		else
			failed += RunAlone(pass, options.threads);
		std::fflush(stdout);
	}
	std::printf("all passes: %.1f s, %llu failures\n", SecondsSince(allStart),
		static_cast<unsigned long long>(failed));
	return failed == 0 ? 0 : 1;
}
