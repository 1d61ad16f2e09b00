// The session's account steps, as a player would take them on the registration and login screens:
// `register NAME PASSWORD` registers the name and then sets its password (resuming a registration of the
// name whose password step failed, as a restart would), `login NAME PASSWORD` signs in
// (and the session keeps the sign-in for the next start). Each runs frames until the backend has answered,
// at most ANSWER_FRAMES, and prints "session: …" with the outcome; the password is never printed.

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandRegistry.h"
#include "app/PlayerOutput.h"
#include "app/PlayerSession.h"
#include "backend/dto/player/ApplicationDTO.h"
#include "backend/errors/ZVKException.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "frame/application/ApplicationController.h"
#include "services/session/AuthenticationManager.h"
#include "services/session/IAuthenticationManager.h"
#include "services/session/ZVKRegisterDataTrain.h"

namespace app {
namespace {

// Ten seconds of frames at the default rate: longer than any answer of the local backend.
constexpr int ANSWER_FRAMES = 600;

services::IAuthenticationManager& SessionOf() {
    auto* controller = engine::FindObjectOfType<frame::ApplicationController>();
    if (controller == nullptr || !controller->HasServices())
        throw CommandError("the scene has no application controller with its services");
    return controller->AuthenticationManager();
}

// The outcome of one account step: nothing until the backend answers, then the failure code or "".
// Shared with the answer's callbacks, which may come after a command that gave up waiting.
class Outcome {
public:
    void Succeed() { m_failure = ""; }
    void Fail(const backend::ZVKException& a_error) { m_failure = a_error.Code(); }
    [[nodiscard]] bool Answered() const { return m_failure.has_value(); }
    [[nodiscard]] bool Succeeded() const { return m_failure && m_failure->empty(); }
    [[nodiscard]] const std::string& Failure() const { return *m_failure; }

private:
    std::optional<std::string> m_failure;
};

// Runs frames until the outcome is known; throws CommandError when the backend never answers.
void AwaitAnswer(PlayerSession& a_session, const Outcome& a_outcome, const std::string& a_step) {
    for (int frame = 0; frame < ANSWER_FRAMES && !a_outcome.Answered(); ++frame)
        a_session.GetRuntime().RunFrames(1);
    if (!a_outcome.Answered()) throw CommandError("the backend did not answer the " + a_step);
}

// Prints the outcome; a failed step is a failed command.
void Report(PlayerSession& a_session, const Outcome& a_outcome, const std::string& a_success,
            const std::string& a_step) {
    if (!a_outcome.Succeeded()) throw CommandError("the " + a_step + " failed: " + a_outcome.Failure());
    a_session.Output().Line("session", a_success);
}

// The registration this device left unfinished for a_name (its name taken, its password never set), as
// the registration train keeps it; nothing for another name or none.
std::optional<account::ZVKRegisterDataTrain> UnfinishedRegistrationOf(services::IAuthenticationManager& a_session,
                                                                      const std::string& a_name) {
    auto& storage = a_session.RegisterStorage();
    if (!storage.Contains(account::ZVKRegisterDataTrain::PendingRegisterKey)) return std::nullopt;
    std::optional<account::ZVKRegisterDataTrain> train;
    try {
        train = storage.Get(account::ZVKRegisterDataTrain::PendingRegisterKey);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!train || train->Name() != a_name || train->RegisterFrom() != account::RegisterFromFlowType::Pass)
        return std::nullopt;
    return train;
}

const CommandRegistration s_register{
    {"register", "register NAME PASSWORD",
     "registers a new player and sets its password, as the registration screens do; a registration of NAME whose "
     "password step failed resumes",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(2);
         const std::string& name = a_arguments.Word(0, "NAME");
         const std::string& password = a_arguments.Word(1, "PASSWORD");
         services::IAuthenticationManager& session = SessionOf();
         const bool resumed = UnfinishedRegistrationOf(session, name).has_value();
         const auto registered = std::make_shared<Outcome>();
         auto onRegistered = [registered](const backend::ApplicationDTO&) { registered->Succeed(); };
         auto onRefused = [registered](const backend::ZVKException& a_error) { registered->Fail(a_error); };
         if (!resumed) {
             session.Register(name, onRegistered, onRefused);
         } else if (auto* manager = dynamic_cast<services::AuthenticationManager*>(&session)) {
             manager->RecoveryRegister(name, onRegistered, onRefused);
         } else {
             throw CommandError("this scene's session cannot resume the registration of " + name);
         }
         AwaitAnswer(a_session, *registered, "registration");
         Report(a_session, *registered, (resumed ? "resumed the registration of " : "registered ") + name,
                "registration");
         // As the name step does on its way to the password step: until the password is set, a restart or
         // a second try resumes this registration instead of finding the name taken.
         account::ZVKRegisterDataTrain train(account::MinizeAppFlowType::RegistrationNative);
         train.SetName(name);
         train.SetRegisterFrom(account::RegisterFromFlowType::Pass);
         session.RegisterStorage().Save(account::ZVKRegisterDataTrain::PendingRegisterKey, train);
         const auto activated = std::make_shared<Outcome>();
         session.ActivatePlayer(
             password, [activated] { activated->Succeed(); },
             [activated](const backend::ZVKException& a_error) { activated->Fail(a_error); });
         AwaitAnswer(a_session, *activated, "password step");
         Report(a_session, *activated, "password set for " + name, "password step");
         // The command walks no e-mail or terms step, so the registration ends with the password.
         session.RegisterStorage().Remove(account::ZVKRegisterDataTrain::PendingRegisterKey);
     }}};

const CommandRegistration s_login{
    {"login", "login NAME PASSWORD",
     "signs the player in, as the login screen does; the sign-in is kept for the next start",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(2);
         const std::string& name = a_arguments.Word(0, "NAME");
         const std::string& password = a_arguments.Word(1, "PASSWORD");
         const auto logged = std::make_shared<Outcome>();
         SessionOf().Login(
             name, password, [logged](const backend::ApplicationDTO&) { logged->Succeed(); },
             [logged](const backend::ZVKException& a_error) { logged->Fail(a_error); });
         AwaitAnswer(a_session, *logged, "login");
         Report(a_session, *logged, "logged in " + name, "login");
     }}};

} // namespace
} // namespace app
