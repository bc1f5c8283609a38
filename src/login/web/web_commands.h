#pragma once

#include <string_view>

#include "core/bus/command.h"

namespace Quimbel {

// The hosting page's requests of the web build. On a handheld build nothing publishes them; the page
// side of each lies with the page.
class WebGLLoginRequestCommand final : public ICommand {
public:
    void Execute(std::string_view notificationName, const Payload& payload) override;
};

class WebGLReadyRequestCommand final : public ICommand {
public:
    void Execute(std::string_view, const Payload&) override {}
};

class WebGLSharePostRequestCommand final : public ICommand {
public:
    void Execute(std::string_view notificationName, const Payload& payload) override;
};

}  // namespace Quimbel
