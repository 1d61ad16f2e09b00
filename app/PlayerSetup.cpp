#include "app/PlayerSetup.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace app {
namespace {

std::map<std::string, std::function<void(PlayerSession&)>>& Steps() {
    static std::map<std::string, std::function<void(PlayerSession&)>> s_steps;
    return s_steps;
}

} // namespace

void PlayerSetup::Add(PlayerSetupStep a_step) {
    if (!Steps().try_emplace(a_step.m_name, std::move(a_step.m_run)).second) {
        std::fprintf(stderr, "pimbo: the start-up step \"%s\" is registered twice\n", a_step.m_name.c_str());
        std::abort();
    }
}

void PlayerSetup::RunAll(PlayerSession& a_session) {
    for (const auto& [name, run] : Steps())
        run(a_session);
}

} // namespace app
