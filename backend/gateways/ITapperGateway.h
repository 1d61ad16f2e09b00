#pragma once

#include <functional>
#include <string>

namespace backend {

class HomeViewDTO;

// The door to the recurring tournament on the backend, as the screens, managers and the game-state
// listener hold it.
//
//   gateway.GetCurrentTapperAndNextProgrammed([](const HomeViewDTO& a_home) { … },
//                                             [](const std::string& a_errors) { Log::Message(a_errors); });
//
// Every operation answers through its callbacks on the main thread, later; a failure callback receives
// the backend's errors text.
class ITapperGateway {
public:
    using HomeViewSuccess = std::function<void(const HomeViewDTO&)>;
    using TextFailure = std::function<void(const std::string&)>;

    virtual ~ITapperGateway() = default;
    ITapperGateway(const ITapperGateway&) = delete;
    ITapperGateway& operator=(const ITapperGateway&) = delete;

    // "Tapper_GetCurrentTapperAndNextProgrammed": the home state with the current and next tournament.
    virtual void GetCurrentTapperAndNextProgrammed(HomeViewSuccess a_success, TextFailure a_failure) = 0;

protected:
    ITapperGateway() = default;
};

} // namespace backend
