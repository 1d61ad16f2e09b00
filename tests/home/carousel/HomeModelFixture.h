#pragma once
// Test helper: the live home's model over recording collaborators: a navigator stub, a session with a
// logged player, the state listener (published to by the test), a player manager that keeps its requests,
// a media manager that holds its photo request, and the store and AR managers that only have to exist.
//
//   class MyHomeTest : public home::test::HomeModelFixture {};
//   auto model = NewModel(frame::NavigateFrom::Notification);
//   Publish(StateOf("T1", backend::CurrentTapperStatus::onGoing));   // m_navigator.m_opened == {"TournamentIntro"}

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/dto/tapper/HomeViewDTO.h"
#include "frame/gamestate/GameStateListener.h"
#include "home/carousel/ZVKHomeViewModel.h"
#include "tests/backend/gateways/FakeTapperGateway.h"
#include "tests/frame/analytics/InstalledAnalytics.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/home/widgets/HeldMediaManager.h"
#include "tests/home/widgets/RecordingPlayerManager.h"
#include "tests/store/lives/RecordingStoreManager.h"
#include "tests/support/InstalledPreferences.h"

namespace home::test {

class HomeModelFixture {
protected:
    HomeModelFixture() {
        backend::AuthenticatedPlayer player;
        player.SetUserName("ana");
        m_session.m_logged = player;
    }

    // A new model over the fixture's collaborators; the managers it owns are reachable through the fixture.
    [[nodiscard]] std::unique_ptr<ZVKHomeViewModel>
    NewModel(frame::NavigateFrom a_from = frame::NavigateFrom::Undefined) {
        auto media = std::make_unique<HeldMediaManager>();
        m_media = media.get();
        auto player = std::make_unique<RecordingPlayerManager>();
        m_player = player.get();
        return std::make_unique<ZVKHomeViewModel>(
            m_session, std::move(media), m_navigator, m_listener,
            std::make_unique<frame::test::FakeARManager>(m_record), std::move(player),
            std::make_unique<store::test::RecordingStoreManager>(),
            std::make_unique<frame::test::Inert<tapgame::IDressingManager>>(), a_from);
    }

    // A state whose current tournament has the given id and status number, with retries, lives and the next
    // life's time.
    [[nodiscard]] static backend::HomeViewDTO StateOf(std::string a_tapperId, int a_status, int a_retries = 1,
                                                      std::int64_t a_countdownMs = 3'600'000, int a_prize = 50) {
        return backend::HomeViewDTO(
            a_retries,
            backend::PreviewTapperDTO(std::move(a_tapperId), a_countdownMs, 0, a_prize, 0.0f, a_status, true, 0),
            backend::NextProgrammedTapperDTO());
    }
    [[nodiscard]] static backend::HomeViewDTO StateOf(std::string a_tapperId, backend::CurrentTapperStatus a_status,
                                                      int a_retries = 1) {
        return StateOf(std::move(a_tapperId), static_cast<int>(a_status), a_retries);
    }
    void Publish(const backend::HomeViewDTO& a_state) { m_listener.HomeViewDTO().SetValue(a_state); }

    tests::InstalledPreferences m_preferences;
    frame::test::Record m_record;
    frame::test::NavigatorStub m_navigator;
    frame::test::FakeAuthenticationManager m_session{m_record, [this]() -> frame::INavigator& { return m_navigator; }};
    std::shared_ptr<backend::test::FakeTapperGateway::Calls> m_tapperCalls{
        std::make_shared<backend::test::FakeTapperGateway::Calls>()};
    frame::GameStateListener m_listener{std::make_shared<backend::test::FakeTapperGateway>(m_tapperCalls)};
    frame::test::InstalledAnalytics m_analytics;
    HeldMediaManager* m_media{};
    RecordingPlayerManager* m_player{};
};

} // namespace home::test
