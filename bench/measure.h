// Timing for the benchmarks, which print each figure beside its reference from the same run.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using Milliseconds = std::chrono::duration<double, std::milli>;

// `prepare` runs before each round and is not timed.
Milliseconds MedianTime(int rounds, auto prepare, auto work) {
  std::vector<Milliseconds> times;
  for (int round = 0; round < rounds; ++round) {
    prepare();
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(std::chrono::steady_clock::now() - start);
  }
  std::ranges::sort(times);
  return times[times.size() / 2];
}

inline void PrintRatio(const char* what, Milliseconds measured, Milliseconds reference, double allowed) {
  std::printf("%s: %.1f ms against %.1f ms, %.1f x (target: at most %g x)\n", what, measured.count(), reference.count(),
              measured / reference, allowed);
}
