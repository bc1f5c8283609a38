#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/journey.h"
#include "tests/support/fault_guard.h"

namespace Quimbel::Testing {

// A test that plays the real game headless. Starts a fresh journey for each test.
class JourneyTest : public ::testing::Test {
protected:
    explicit JourneyTest(Journey::Options options = {}) : journey(std::make_unique<Journey>(options)) {}
    void TearDown() override { CheckFaults(); }

    std::unique_ptr<Journey> journey;
};

// Where the dialog on screen lives.
inline constexpr const char* DialogRoot = "DontDestroyOnLoad/DialogManager/Canvas/Tint";

}  // namespace Quimbel::Testing
