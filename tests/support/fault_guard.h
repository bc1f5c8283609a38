#pragma once

#include <string>
#include <vector>

namespace Quimbel::Testing {

// Every test fails on an error thrown inside a hook, routine or handler that it did not ask for.
// A test that provokes one on purpose says so first.
void ExpectFaults();
// Fails the running test on the faults logged so far; fixtures call it as they tear down.
void CheckFaults();
// The log lines of the running test, all levels.
const std::vector<std::string>& LogLines();
// The errors of the running test that no check has reported yet, expected or not.
const std::vector<std::string>& FaultsLogged();
bool Logged(const std::string& part);

}  // namespace Quimbel::Testing
