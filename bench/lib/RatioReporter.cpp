/*
 * Collects per-call times as benchmark results arrive, then prints them as ratios at the end.
 * ReportRuns files each result under its benchmark name, as a raw time or a median; Finalize looks
 * the figures up through Nanoseconds and divides them by the reference's. Both call the base class
 * first, so the usual console output precedes the table.
 */
#include "RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

constexpr const char* kInputs[] = {"good", "bad"};

std::string FunctionOf(const std::string& name)
{
	return name.substr(0, name.find('/'));
}

double InNanoseconds(const benchmark::BenchmarkReporter::Run& run)
{
	// The multiplier is units per second: 2 us gives 2 / 1e6 * 1e9 = 2000 ns.
	return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
}

// Needs at least one value; ReportRuns creates a list only when pushing a time to it.
double Median(std::vector<double> values)
{
	std::sort(values.begin(), values.end());
	const size_t middle = values.size() / 2;
	return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

RatioReporter::RatioReporter(std::string reference, double goal) :
	fReference(std::move(reference)),
	fGoal(goal)
{
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
	ConsoleReporter::ReportRuns(runs);
	for (const Run& run : runs) {
		if (run.error_occurred)
			continue;
		const std::string& name = run.run_name.function_name;
		// Ordered by family index, this map sets the row order; a repeated index keeps its first
		// entry.
		fFunctions.emplace(run.family_index, FunctionOf(name));
		if (run.run_type == Run::RT_Iteration)
			fTimes[name].push_back(InNanoseconds(run));
		else if (run.aggregate_name == "median")
			fMedians[name] = InNanoseconds(run);
	}
}

double RatioReporter::Nanoseconds(const std::string& name) const
{
	// The library's own median wins over one computed from the single runs.
	if (const auto median = fMedians.find(name); median != fMedians.end())
		return median->second;
	if (const auto times = fTimes.find(name); times != fTimes.end())
		return Median(times->second);
	return 0;
}

void RatioReporter::Finalize()
{
	ConsoleReporter::Finalize();
	const double floor = Nanoseconds(fReference);
	// Without a time for the reference there is nothing to divide by, so the table is left out.
	if (floor <= 0)
		return;
	std::printf("\n%-16s %10s %8s %10s %8s   (x floor: against %s, %.2f ns; goal %.1fx)\n",
		"function", "good (ns)", "x floor", "bad (ns)", "x floor", fReference.c_str(), floor,
		fGoal);
	std::vector<std::string> over;
	std::set<std::string> printed;
	for (const auto& [family, function] : fFunctions) {
		if (!printed.insert(function).second)
			continue;  // its other input, a family of its own
		std::printf("%-16s", function.c_str());
		for (const char* input : kInputs) {
			const std::string name = function + "/" + input;
			const double time = Nanoseconds(name);
			if (time <= 0) {
				std::printf(" %10s %8s", "-", "-");
				continue;
			}
			std::printf(" %10.2f %8.2f", time, time / floor);
			// Reaching the goal exactly passes: with a 4 ns floor and a goal of 1.5, 6 ns is
			// within and 6.1 ns is over.
			if (time / floor > fGoal)
				over.push_back(name);
		}
		std::printf("\n");
	}
	if (over.empty()) {
		std::printf("every function within %.1fx the floor\n", fGoal);
		return;
	}
	std::printf("over %.1fx the floor:", fGoal);
	for (const std::string& name : over)
		std::printf(" %s", name.c_str());
	std::printf("\n");
}
