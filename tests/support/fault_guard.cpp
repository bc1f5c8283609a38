/*
 * Collects the log of the running test and turns its error lines into test failures. A listener
 * registered during static initialization gives each test an empty state and a log sink that fills
 * it; CheckFaults then reports the faults unless ExpectFaults was called first.
 */
#include "tests/support/fault_guard.h"

#include <gtest/gtest.h>

#include "platform/engine/base/log.h"

namespace Quimbel::Testing {
namespace {

struct State {
    bool Expected = false;
    std::vector<std::string> Faults;
    std::vector<std::string> Lines;
};

State& Current() {
    static State state;
    return state;
}

class FaultGuard : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        Current() = {};
        Log::SetSink([](Log::Level level, std::string_view line) {
            Current().Lines.emplace_back(line);
            if (level == Log::Level::Fault) Current().Faults.emplace_back(line);
        });
    }
    void OnTestEnd(const ::testing::TestInfo&) override { Log::SetSink({}); }
    void OnTestPartResult(const ::testing::TestPartResult&) override {}

public:
    static void Check() {
        if (Current().Expected) return;
        for (const auto& fault : Current().Faults) ADD_FAILURE() << "Unexpected error in a step: " << fault;
        // Cleared so that a second check in the same test does not report them again; expected
        // faults return above and stay readable.
        Current().Faults.clear();
    }
};

struct Registration {
    // The listener list takes ownership of the object, so nothing here deletes it.
    Registration() { ::testing::UnitTest::GetInstance()->listeners().Append(new FaultGuard); }
} registration;

}  // namespace

void ExpectFaults() {
    Current().Expected = true;
}

const std::vector<std::string>& LogLines() {
    return Current().Lines;
}

const std::vector<std::string>& FaultsLogged() {
    return Current().Faults;
}

bool Logged(const std::string& part) {
    for (const auto& line : Current().Lines) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

void CheckFaults() {
    FaultGuard::Check();
}

}  // namespace Quimbel::Testing
