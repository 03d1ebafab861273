// Runs a part of a test in a second process, with the same profile.
#pragma once

#include <functional>

// Starts the test program again for the current test. There this call runs `part` and ends the process, so whatever
// the test does before the call happens in both. Several copies run at the same time, each with its number from 0.
// True when all of them ended without a failed expectation.
[[nodiscard]] bool RunInOtherProcesses(int copies, const std::function<void(int)>& part);
