// SPDX-License-Identifier: MIT
// A function's cost as a multiple of the floor's, measured so that the machine's changes of speed
// (this kind of machine switches between two, one call of the floor taking 4.6 or 9.3 ns) stay out
// of the answer: many short rounds, each timing a run of calls of the function and a run of calls
// of the floor back to back, in turn the one first and the other, both through function pointers
// as a program calls the library. The answer is the median of the rounds' ratios. What the two
// states leave in it is their own: a function that computes more than it allocates keeps a
// somewhat higher ratio in the fast one.
#ifndef PAIRED_ROUNDS_H
#define PAIRED_ROUNDS_H

#include <chrono>
#include <functional>
#include <type_traits>
#include <vector>

namespace paired {

using Clock = std::chrono::steady_clock;

// Makes `calls` calls in a row and answers how long they took.
using Run = std::function<Clock::duration(int calls)>;

struct Ratio {
	double median;         // of the rounds' ratios
	double lowQuartile;    // a quarter of the rounds came out below
	double highQuartile;   // and a quarter above
	double nanoseconds;    // one call of the function, the median over the rounds
	double floorNanoseconds;
};

// Keeps the compiler from dropping a result it sees unused.
template<class T>
void Keep(T& value)
{
	asm volatile("" : : "r"(&value) : "memory");
}

// The calls of function(arguments...), read through a volatile pointer so that no call is inlined.
template<class Result, class... Parameters>
Run Calls(Result (*function)(Parameters...), std::type_identity_t<Parameters>... arguments)
{
	return [function, arguments...](int calls) {
		Result (*volatile call)(Parameters...) = function;
		const Clock::time_point start = Clock::now();
		for (int i = 0; i < calls; i++) {
			Result result = call(arguments...);
			Keep(result);
		}
		return Clock::now() - start;
	};
}

class Pairing {
public:
	// The floor's calls, the same in every pair; the length of a round is set from them.
	explicit Pairing(Run floor);

	// Each function's ratio, in order. The rounds of all of them take turns, so that each meets
	// the machine in every state it passes through during the measurement.
	std::vector<Ratio> Measure(const std::vector<Run>& functions) const;

	int Rounds() const { return kRounds; }
	int CallsPerRound() const { return fCalls; }

private:
	static constexpr int kRounds = 4001;

	Run fFloor;
	int fCalls;
};

}  // namespace paired

#endif  // PAIRED_ROUNDS_H
