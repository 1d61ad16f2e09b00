/*
 * Publishes the home state and decides whether an update goes to the backend or is met by the
 * stored copy. RequestUpdate reads the copy and picks a path; Ask binds that path to the request,
 * and OnAnswer uses it to decide on storing before it publishes. The forced and no-copy paths
 * share m_firstTime, so the first answer on either one uses it up for both.
 */
#include "frame/gamestate/GameStateListener.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "backend/dto/tapper/CurrentTapperStatus.h"
#include "backend/gateways/ITapperGateway.h"
#include "engine/core/AnswerLifetime.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/utils/DateTimeExtensions.h"

namespace frame {
namespace {

// A free function that touches no member, so a failure can still be logged after the listener is
// gone.
void LogFailure(const std::string& a_errors) {
    engine::Log::Message(a_errors);
}

DateTime UtcNow() {
    return DateTimeExtensions::TimeStampToDateTime(static_cast<double>(engine::DeviceClock::UtcNowUnixMilliseconds()));
}

} // namespace

GameStateListener::GameStateListener(std::shared_ptr<backend::ITapperGateway> a_tapperGateway)
    : m_tapperGateway(std::move(a_tapperGateway)) {}

// m_lifetime is the last member declared and so the first destroyed: it ends while the members an
// answer would touch still exist.
GameStateListener::~GameStateListener() = default;

void GameStateListener::ForceRequestUpdate() {
    Ask(RequestPath::Forced);
}

void GameStateListener::RequestUpdate() {
    const std::optional<StoredCopy> stored = ReadStoredCopy();
    if (!stored) {
        Ask(RequestPath::WithoutStoredCopy);
        return;
    }
    const DateTime now = UtcNow();
    // With a copy saved at 10:00:05 and a clock at 10:00:02 the difference is -3 s: no request
    // goes out, 3000 is logged and the copy is published. A difference of exactly zero goes the
    // same way.
    if ((now - stored->m_savedAt).count() > 0) {
        Ask(RequestPath::WithStoredCopy);
        return;
    }
    const std::int64_t ahead = std::chrono::duration_cast<std::chrono::milliseconds>(stored->m_savedAt - now).count();
    engine::Log::Message(std::to_string(ahead));
    m_homeViewDTO.SetValue(stored->m_home);
}

void GameStateListener::UpdateHomeDtoRetries(int a_retriesByDay, int /*a_retriesByInvitation*/) {
    const std::optional<backend::HomeViewDTO>& present = m_homeViewDTO.Value();
    if (!present) return;
    // The stored copy keeps its old retries, so a later RequestUpdate that publishes the copy
    // brings the old count back.
    m_homeViewDTO.SetValue(present->CopyWithDudid(a_retriesByDay));
}

void GameStateListener::Save(const backend::HomeViewDTO& a_state) {
    m_storgeHome.Save(HomeSave::HomeKey, HomeSave(a_state));
}

void GameStateListener::RemoveCache() {
    m_storgeHome.Remove(HomeSave::HomeKey);
}

std::optional<HomeSave> GameStateListener::GetCache() const {
    return m_storgeHome.Get(HomeSave::HomeKey);
}

void GameStateListener::Ask(RequestPath a_path) {
    m_tapperGateway->GetCurrentTapperAndNextProgrammed(
        engine::BindAnswerToLifetime(
            m_lifetime, "GameStateListener: the home state",
            [this, a_path](const backend::HomeViewDTO& a_state) { OnAnswer(a_path, a_state); }),
        &LogFailure);
}

void GameStateListener::OnAnswer(RequestPath a_path, const backend::HomeViewDTO& a_state) {
    switch (a_path) {
    case RequestPath::Forced:
        ApplyFirstAnswerRule(a_state);
        Save(a_state);
        break;
    case RequestPath::WithStoredCopy:
        Save(a_state);
        break;
    case RequestPath::WithoutStoredCopy:
        // Only the run's first answer on this path is stored; later ones find that copy and take the path
        // above.
        if (m_firstTime) {
            // Has to follow the m_firstTime test above, since this call clears the flag.
            ApplyFirstAnswerRule(a_state);
            Save(a_state);
        }
        break;
    }
    m_homeViewDTO.SetValue(a_state);
}

void GameStateListener::ApplyFirstAnswerRule(const backend::HomeViewDTO& a_state) {
    if (!m_firstTime) return;
    m_firstTime = false;
    if (a_state.CurrentTapper().CurrentStatus() == backend::CurrentTapperStatus::Played)
        MyAnalytics::Home()[HomeAction::VolverConJuegoJugado].Send(std::nullopt, 0);
}

std::optional<GameStateListener::StoredCopy> GameStateListener::ReadStoredCopy() {
    try {
        const std::optional<HomeSave> save = GetCache();
        if (!save) return std::nullopt;
        // LastDate parses inside the try, so a save time not of the pattern removes the copy
        // instead of throwing out of RequestUpdate.
        return StoredCopy{save->Home(), save->LastDate()};
    } catch (const std::exception& a_error) {
        engine::Log::Error(std::string("GameStateListener: the stored home state \"") + std::string(HomeSave::HomeKey) +
                           "\" could not be read (" + a_error.what() +
                           "); it was removed and the state is asked anew.");
        RemoveCache();
        return std::nullopt;
    }
}

} // namespace frame
