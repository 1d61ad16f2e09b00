// Faults of the local backend: `backend down`, `backend up`, `backend slow MS`, `backend timeout EVENT`,
// `backend malform EVENT` and `backend unauthorise`. Down makes the backend unavailable (its session ends, as
// a lost connection ends it) and up brings it back; slow delays every answer; timeout applies the next
// request of EVENT and drops its answer, so that the client's time limit and re-send run; malform applies it
// and sends its answer with values of the wrong kinds; unauthorise ends the session, so that the next
// requests are answered NOTAUTHORIZED until the player signs in again. `backend account NAME` prints what the
// backend holds of a player's games, lives, Dudid and wallet, so that a fault's effect on them can be seen.

#include <optional>
#include <string>

#include "app/CommandRegistry.h"
#include "app/LocalBackendSystem.h"
#include "app/PlayerSession.h"
#include "localbackend/EmbeddedBackend.h"
#include "localbackend/EmbeddedBackendService.h"

namespace app {
namespace {

localbackend::EmbeddedBackendService& ServiceOf(PlayerSession& a_session) {
    return LocalBackendSystem::Of(a_session).Service();
}

void NoArguments(const CommandArguments& a_arguments) {
    a_arguments.RequireAtMost(0);
}

const CommandRegistration DOWN_COMMAND{{"backend down", "backend down", "makes the local backend unavailable",
                                        [](const CommandArguments& a_arguments, PlayerSession& a_session) {
                                            NoArguments(a_arguments);
                                            ServiceOf(a_session).GoDown();
                                        }}};

const CommandRegistration UP_COMMAND{{"backend up", "backend up", "makes the local backend available again",
                                      [](const CommandArguments& a_arguments, PlayerSession& a_session) {
                                          NoArguments(a_arguments);
                                          ServiceOf(a_session).ComeUp();
                                      }}};

const CommandRegistration SLOW_COMMAND{
    {"backend slow", "backend slow MS", "delays every answer of the local backend by MS milliseconds (0: no delay)",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(1);
         ServiceOf(a_session).SetAnswerDelayMs(a_arguments.Integer(0, "MS", 0, 600000));
     }}};

// The event a fault is armed for. Armed all the same for an event the backend does not serve, which it may
// serve later; a misspelt one would wait forever, so it is warned of.
const std::string& ArmedEvent(const CommandArguments& a_arguments, PlayerSession& a_session,
                              std::string_view a_effect) {
    a_arguments.RequireAtMost(1);
    const std::string& key = a_arguments.Word(0, "EVENT");
    if (!ServiceOf(a_session).Backend().Serves(key))
        a_session.Output().Line("warning", "the local backend serves no request \"" + key + "\" yet; its answer is " +
                                               std::string(a_effect) + " only once it does");
    return key;
}

const CommandRegistration TIMEOUT_COMMAND{
    {"backend timeout", "backend timeout EVENT",
     "applies the next request of EVENT and drops its answer, so that it times out",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         ServiceOf(a_session).LoseNextAnswer(ArmedEvent(a_arguments, a_session, "lost"));
     }}};

const CommandRegistration MALFORM_COMMAND{
    {"backend malform", "backend malform EVENT",
     "applies the next request of EVENT and answers it with values of the wrong kinds",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         ServiceOf(a_session).MalformNextAnswer(ArmedEvent(a_arguments, a_session, "malformed"));
     }}};

const CommandRegistration UNAUTHORISE_COMMAND{
    {"backend unauthorise", "backend unauthorise",
     "ends the local backend's session: requests get NOTAUTHORIZED until a sign-in",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         NoArguments(a_arguments);
         ServiceOf(a_session).Unauthorise();
     }}};

// Read without a session: a fault may just have ended it.
const CommandRegistration ACCOUNT_COMMAND{
    {"backend account", "backend account NAME",
     "prints the named player's games, lives, Dudid and wallet as the local backend holds them",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(1);
         const std::string& userName = a_arguments.Word(0, "NAME");
         const std::optional<localbackend::Account> account = ServiceOf(a_session).Backend().AccountOf(userName);
         if (!account) throw CommandError("the local backend has no player \"" + userName + "\"");
         a_session.Output().Line("backend", userName + ": " + std::to_string(account->m_gamesPlayed) +
                                                " games entered, " + std::to_string(account->m_tappersPlayed) +
                                                " tournaments reported, " + std::to_string(account->m_extraLives) +
                                                " extra lives, " + std::to_string(account->m_dudid) + " Dudid, " +
                                                std::to_string(account->m_moneyPendingCents) + " cents pending, " +
                                                std::to_string(account->m_moneyOnHoldCents) + " cents on hold");
     }}};

} // namespace
} // namespace app
