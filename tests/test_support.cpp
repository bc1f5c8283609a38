#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace Quimbel::Testing {

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lumora-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a scratch folder");
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

LogCapture::LogCapture() {
    _previous = Log::SetSink([this](Log::Level level, std::string_view text) {
        _lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(_previous));
}

std::string LogCapture::All() const {
    std::string all;
    for (const Line& line : _lines) all += line.Text + "\n";
    return all;
}

namespace {

// No test reads or writes the files of the user who runs it: the user's folders point into a scratch
// folder for the whole test program.
class ScratchHome : public ::testing::Environment {
public:
    void SetUp() override {
        _home = std::make_unique<ScratchFolder>();
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"}) {
            ::setenv(variable, (_home->Path() / variable).c_str(), 1);
        }
    }
    void TearDown() override { _home.reset(); }

private:
    std::unique_ptr<ScratchFolder> _home;
};

const auto* const scratchHome = ::testing::AddGlobalTestEnvironment(new ScratchHome);

}  // namespace

}  // namespace Quimbel::Testing
