// SPDX-License-Identifier: MIT
#include "PairedRounds.h"

#include <algorithm>

namespace paired {
namespace {

// A round of the floor's calls takes about this long: short, so that few rounds see the machine
// change its speed, and long beside the clock's own cost.
constexpr std::chrono::microseconds kFloorRound{2};
constexpr int kWarmUpRounds = 20;

double Nanoseconds(Clock::duration time)
{
	return std::chrono::duration<double, std::nano>(time).count();
}

// The value that `share` of the values lie below.
double Quantile(std::vector<double> values, double share)
{
	const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * (values.size() - 1));
	std::nth_element(values.begin(), at, values.end());
	return *at;
}

}  // namespace

Pairing::Pairing(Run floor) : fFloor(std::move(floor))
{
	constexpr int kProbe = 10000;
	fFloor(kProbe);
	double fastest = Nanoseconds(fFloor(kProbe));
	for (int i = 0; i < 10; i++)
		fastest = std::min(fastest, Nanoseconds(fFloor(kProbe)));
	fCalls = std::max(16, static_cast<int>(Nanoseconds(kFloorRound) / (fastest / kProbe)));
}

std::vector<Ratio> Pairing::Measure(const std::vector<Run>& functions) const
{
	struct Samples {
		std::vector<double> ratios;
		std::vector<double> functionTimes;
		std::vector<double> floorTimes;
	};
	std::vector<Samples> samples(functions.size());
	for (int round = -kWarmUpRounds; round < kRounds; round++) {
		for (std::size_t i = 0; i < functions.size(); i++) {
			Clock::duration functionTime;
			Clock::duration floorTime;
			if (round % 2 == 0) {
				functionTime = functions[i](fCalls);
				floorTime = fFloor(fCalls);
			} else {
				floorTime = fFloor(fCalls);
				functionTime = functions[i](fCalls);
			}
			if (round < 0)
				continue;
			samples[i].ratios.push_back(Nanoseconds(functionTime) / Nanoseconds(floorTime));
			samples[i].functionTimes.push_back(Nanoseconds(functionTime) / fCalls);
			samples[i].floorTimes.push_back(Nanoseconds(floorTime) / fCalls);
		}
	}
	std::vector<Ratio> ratios;
	for (const Samples& of : samples) {
		ratios.push_back({Quantile(of.ratios, 0.5), Quantile(of.ratios, 0.25),
			Quantile(of.ratios, 0.75), Quantile(of.functionTimes, 0.5),
			Quantile(of.floorTimes, 0.5)});
	}
	return ratios;
}

}  // namespace paired
