// The console report of Google Benchmark, followed by a table of every function's time on its good
// and bad input as a multiple of one reference benchmark, the floor. Benchmarks are named
// "function/input"; with repetitions, each figure is the median of its runs.
#ifndef RATIO_REPORTER_H
#define RATIO_REPORTER_H

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
	// reference names the floor's benchmark; goal is the highest ratio a conversion should reach.
	RatioReporter(std::string reference, double goal);

	void ReportRuns(const std::vector<Run>& runs) override;
	void Finalize() override;

private:
	// The time of one call in nanoseconds, or 0 if the benchmark did not run.
	double Nanoseconds(const std::string& name) const;

	std::string fReference;
	double fGoal;
	std::map<int64_t, std::string> fFunctions;          // by the family index of each benchmark
	std::map<std::string, std::vector<double>> fTimes;  // every run's time, by benchmark name
	std::map<std::string, double> fMedians;             // the median aggregates, by benchmark name
};

#endif  // RATIO_REPORTER_H
