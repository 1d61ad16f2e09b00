/*
 * Feeds the lobby view: each request goes to the gateway or a manager, and its answer is stored in
 * a reactive value the view listens to. The first-death-time check has no value of its own and
 * calls back directly. Success callbacks are tied to this model's lifetime because they write to
 * its members. The remaining methods leave the screen through the navigator or build the model for
 * the lives panel.
 */
#include "tournament/lobby/TournamentIntroViewModel.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "frame/navigation/INavigator.h"
#include "store/lives/FromView.h"
#include "store/lives/LivesViewpartModel.h"

namespace tournament {
namespace {

// Every lobby request only logs its failure: the lobby stays as it was.
auto LogFailure(std::string_view a_request) {
    // The name is copied into a string because the failure may come long after the call, when the
    // view it was passed as need no longer be valid.
    return [request = std::string(a_request)](const std::string& a_error) {
        engine::Log::Message("TournamentIntroViewModel: " + request + " failed: " + a_error);
    };
}

} // namespace

// The game state listener and the navigator are held by reference and must outlive this model; the
// managers are owned here, and the gateway is shared.
TournamentIntroViewModel::TournamentIntroViewModel(frame::GameStateListener& a_listener, float a_time,
                                                   std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
                                                   std::unique_ptr<services::IPlayerManager> a_playerManager,
                                                   std::unique_ptr<services::IStoreManager> a_storeManager,
                                                   std::unique_ptr<tapgame::IDressingManager> a_dressingManager,
                                                   frame::INavigator& a_navigator)
    : ZVKViewModelBase(a_navigator), m_gameStateListener(a_listener), m_time(a_time),
      m_tapperGateway(std::move(a_tapperGateway)), m_playerManager(std::move(a_playerManager)),
      m_storeManager(std::move(a_storeManager)), m_dressingManager(std::move(a_dressingManager)) {}

void TournamentIntroViewModel::CheckIfTapperInFirstDeathTime() {
    m_tapperGateway->CheckIfTapperInFirstDeathTime(engine::BindToLifetime(GetLifetime(),
                                                                          [this](const bool& a_inDeathTime) {
                                                                              // A negative answer is dropped, so the view hears of
                                                                              // this check only when the pop-up is due.
                                                                              if (a_inDeathTime)
                                                                                  OnTapperIsInFirstDeathTime();
                                                                          }),
                                                   LogFailure("the first-death-time check"));
}

// May be called again at any time: each answer replaces the previous data and is published to the
// subscribers.
void TournamentIntroViewModel::GetIntroInfo() {
    m_tapperGateway->GetPimboInfoAttackAndDefense(
        engine::BindToLifetime(
            GetLifetime(), [this](const backend::PimboInfoAttackDefenseDTO& a_info) { m_introDTO.SetValue(a_info); }),
        LogFailure("the lobby data"));
}

void TournamentIntroViewModel::GetCurrentAccessories() {
    m_playerManager->GetDressedAccessories(
        engine::BindToLifetime(GetLifetime(),
                               [this](const std::vector<backend::StoreItemIdentifier>& a_accessories) {
                                   m_currentAccessories.SetValue(a_accessories);
                               }),
        LogFailure("the dressed accessories"));
}

// Until this answers, or if it fails, the value stays empty, and the view treats that as too few
// power-ups.
void TournamentIntroViewModel::GetMyPowerUps() {
    m_storeManager->GetCurrentPowerUps(
        engine::BindToLifetime(
            GetLifetime(),
            [this](const std::vector<backend::TournamentPowerUp>& a_owned) { powerUps.SetValue(a_owned); }),
        LogFailure("the owned power-ups"));
}

// Passes on the data last received, which still hold the life count from before this start.
void TournamentIntroViewModel::GoToTournamentAttack() {
    if (const std::optional<backend::PimboInfoAttackDefenseDTO>& info = m_introDTO.Value())
        Navigator().TournamentAttack(*info);
}

void TournamentIntroViewModel::Store() {
    Navigator().Store(frame::NavigateFrom::Tournament, nullptr);
}

void TournamentIntroViewModel::Back() {
    Navigator().Home(frame::NavigateFrom::Undefined);
}

// Each call builds a new model for one lives panel. Its two callbacks look up OnAddNewFreeLive and
// OnBuyConfirmed when they run, so they reach whatever the view has assigned by then.
std::shared_ptr<store::LivesViewpartModel> TournamentIntroViewModel::LivesModel() const {
    return std::make_shared<store::LivesViewpartModel>(
        store::FromView::TournamentIntro, *m_playerManager, *m_storeManager,
        engine::BindToLifetime(GetLifetime(), [this] { OnAddNewFreeLive(); }),
        engine::BindToLifetime(GetLifetime(), [this] { OnBuyConfirmed(); }), nullptr);
}

} // namespace tournament
