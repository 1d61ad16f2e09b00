// `open ROUTE` opens a screen at once through the navigator's operation of that name, for the operations
// that take no argument ("Classic", "MinigameMachinegun", "Welcome", …) and those that take the profile
// record of the signed-in player ("ProfileEdit", "UpdateEmail", "UpdatePassword"), so that a script can
// start at a screen without walking the road to it. The navigator prints the screen's "screen: …" line as
// it does for any navigation. The command runs frames until the screen has changed, at most OPEN_FRAMES.

#include <map>
#include <optional>
#include <string>

#include "app/CommandRegistry.h"
#include "app/PlayerSession.h"
#include "app/probes/ScreenLog.h"
#include "backend/dto/player/ProfileData.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "frame/application/ApplicationController.h"
#include "frame/navigation/INavigator.h"
#include "services/session/IAuthenticationManager.h"

namespace app {
namespace {

// Navigations are queued to the next frame; a few frames are plenty.
constexpr int OPEN_FRAMES = 10;

using Operation = void (frame::INavigator::*)();
using ProfileOperation = void (*)(frame::INavigator&, const backend::ProfileData&);

const std::map<std::string, Operation>& Operations() {
    using N = frame::INavigator;
    static const std::map<std::string, Operation> s_operations{
        {"AboutPimbo", &N::AboutPimbo},
        {"Archievements", &N::Archievements},
        {"ArcadeMap", &N::ArcadeMap},
        {"Classic", &N::Classic},
        {"Closet", &N::Closet},
        {"Congratulations", &N::Congratulations},
        {"ForceUpdateApp", &N::ForceUpdateApp},
        {"GameRules", &N::GameRules},
        {"Login", &N::Login},
        {"Merchandising", &N::Merchandising},
        {"MinigameMachinegun", &N::MinigameMachinegun},
        {"MinigameProtector", &N::MinigameProtector},
        {"MinigameRecycle", &N::MinigameRecycle},
        {"MinigameShooter", &N::MinigameShooter},
        {"OnBoarding", &N::OnBoarding},
        {"PowerUps", &N::PowerUps},
        {"Profile", &N::Profile},
        {"ProfileSettings", &N::ProfileSettings},
        {"Welcome", &N::Welcome},
    };
    return s_operations;
}

const std::map<std::string, ProfileOperation>& ProfileOperations() {
    using N = frame::INavigator;
    static const std::map<std::string, ProfileOperation> s_operations{
        {"ProfileEdit",
         [](N& a_navigator, const backend::ProfileData& a_profile) { a_navigator.ProfileEdit(a_profile); }},
        {"UpdateEmail",
         [](N& a_navigator, const backend::ProfileData& a_profile) { a_navigator.UpdateEmail(a_profile); }},
        {"UpdatePassword",
         [](N& a_navigator, const backend::ProfileData& a_profile) { a_navigator.UpdatePassword(a_profile); }},
    };
    return s_operations;
}

std::string OperationNames() {
    std::string names;
    for (const auto& [name, operation] : Operations())
        names += (names.empty() ? "" : ", ") + name;
    for (const auto& [name, operation] : ProfileOperations())
        names += ", " + name;
    return names;
}

// The record the profile hub hands to the profile editor: the signed-in player's.
backend::ProfileData SignedInProfile() {
    auto* controller = engine::FindObjectOfType<frame::ApplicationController>();
    if (controller == nullptr) throw CommandError("no application controller runs; load the game's scene first");
    const std::optional<backend::AuthenticatedPlayer> player = controller->AuthenticationManager().WhoIsLogged();
    if (!player) throw CommandError("no player is signed in; register or log in first");
    return backend::ProfileData(*player);
}

// Opens the route by its operation; false when no operation has that name.
bool Open(const std::string& a_name) {
    frame::INavigator& navigator = frame::ApplicationController::Navigator();
    if (const auto plain = Operations().find(a_name); plain != Operations().end()) {
        (navigator.*(plain->second))();
        return true;
    }
    if (const auto withProfile = ProfileOperations().find(a_name); withProfile != ProfileOperations().end()) {
        withProfile->second(navigator, SignedInProfile());
        return true;
    }
    return false;
}

const CommandRegistration OPEN_COMMAND{
    {"open", "open ROUTE",
     "opens a screen through the navigator's operation ROUTE that takes no argument (Classic, MinigameMachinegun, "
     "Welcome, …) or the signed-in player's profile (ProfileEdit, UpdateEmail, UpdatePassword)",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(1);
         const std::string& name = a_arguments.Word(0, "ROUTE");
         const std::optional<std::string> before = ScreenLog::ActiveRoute();
         if (!Open(name))
             throw CommandError("the navigator has no operation without arguments named \"" + name +
                                "\", nor one taking the player's profile; choose one of " + OperationNames());
         for (int frame = 0; frame < OPEN_FRAMES && ScreenLog::ActiveRoute() == before; ++frame)
             a_session.GetRuntime().RunFrames(1);
     }}};

} // namespace
} // namespace app
