// SPDX-License-Identifier: MIT
// zandor_verify: walks whole domains of libzandor.so's conversions (and seeded random samples of
// the domains too large to walk) through each conversion and back, on every core, and reports what
// it checked, how long each pass took and every failure. Exits non-zero on any failure.
//
//   zandor_verify [--threads N] [--pass NAME]... [--seed N] [--genesis-count N] [--nine-count N]
//   zandor_verify --help
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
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

double SecondsSince(std::chrono::steady_clock::time_point start)
{
	return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
	std::map<std::string, double> nanosecondsEach;  // by pass, for the passes measured against one
	const auto allStart = std::chrono::steady_clock::now();
	for (const verify::Pass& pass : passes) {
		if (!Chosen(options, passes, pass))
			continue;
		FailureLog failures(kShownFailures);
		const auto start = std::chrono::steady_clock::now();
		ParallelFor(pass.count, options.threads,
			[&](uint64_t begin, uint64_t end) { pass.check(begin, end, failures); });
		const double seconds = SecondsSince(start);
		const double each =
			pass.count == 0 ? 0.0 : seconds * 1e9 * options.threads / static_cast<double>(pass.count);
		nanosecondsEach[pass.name] = each;
		std::printf("%-14s %-72s %11llu  %7.1f s  %6.1f ns each  %llu failures\n",
			pass.name.c_str(), pass.what.c_str(), static_cast<unsigned long long>(pass.count),
			seconds, each, static_cast<unsigned long long>(failures.Count()));
		if (const auto floor = nanosecondsEach.find(pass.floor); floor != nanosecondsEach.end())
			std::printf("    %.2fx the time of %s\n", each / floor->second, pass.floor.c_str());
		for (const std::string& message : failures.Messages())
			std::printf("    %s\n", message.c_str());
		if (failures.Count() > kShownFailures)
			std::printf("    ... and %llu more\n",
				static_cast<unsigned long long>(failures.Count() - kShownFailures));
		std::fflush(stdout);
		failed += failures.Count();
	}
	std::printf("all passes: %.1f s, %llu failures\n", SecondsSince(allStart),
		static_cast<unsigned long long>(failed));
	return failed == 0 ? 0 : 1;
}
