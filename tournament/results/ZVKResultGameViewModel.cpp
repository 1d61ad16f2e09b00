#include "tournament/results/ZVKResultGameViewModel.h"

#include <utility>

#include "backend/dto/store/ItemNomenclature.h"
#include "backend/gateways/ITapperGateway.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/navigation/INavigator.h"
#include "services/ar/IARManager.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/media/IMediaManager.h"
#include "tapgame/pimbo/IDressingManager.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboModel.h"
#include "tournament/results/ZVKResultGameAnimationModel.h"

namespace tournament {
namespace {

constexpr std::string_view LOG_PREFIX{"ZVKResultGameViewModel: "};
// The home sends a player whose tournament waits for its results here; coming from here it does not, or
// a result already taken (or not yet made) would bounce the player between the two screens.
constexpr frame::NavigateFrom HOME_ORIGIN{frame::NavigateFrom::Tournament};

std::optional<tapgame::AssetBundleTuple> AsQuery(const std::optional<backend::StoreItemIdentifier>& a_item) {
    if (!a_item) return std::nullopt;
    return tapgame::AssetBundleTuple(services::ItemNomenclature::GetSubcategoryAssetName(*a_item),
                                     services::ItemNomenclature::GetItemName(*a_item));
}

} // namespace

ZVKResultGameViewModel::ZVKResultGameViewModel(std::string a_tapperId,
                                               std::optional<backend::AuthenticatedPlayer> a_player,
                                               std::unique_ptr<services::IMediaManager> a_mediaManager,
                                               frame::INavigator& a_navigator,
                                               std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
                                               std::unique_ptr<services::IARManager> a_arManager,
                                               std::unique_ptr<tapgame::IDressingManager> a_dressingManager,
                                               std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                                               std::unique_ptr<services::IPlayerManager> a_playerManager)
    : ZVKViewModelBase(a_navigator), m_tapperId(std::move(a_tapperId)), m_player(std::move(a_player)),
      m_mediaManager(std::move(a_mediaManager)), m_tapperGateway(std::move(a_tapperGateway)),
      m_arManager(std::move(a_arManager)), m_dressingManager(std::move(a_dressingManager)),
      m_assetBundleManager(std::move(a_assetBundleManager)), m_playerManager(std::move(a_playerManager)) {}

ZVKResultGameViewModel::~ZVKResultGameViewModel() = default;

void ZVKResultGameViewModel::GetResult() {
    if (m_pendingResultSend) return;
    m_pendingResultSend = true;
    m_tapperGateway->GetTapperPendingResult(
        m_tapperId,
        engine::BindToLifetime(GetLifetime(),
                               [this](const std::optional<backend::TapperResultDTO>& a_result) { OnResult(a_result); }),
        engine::BindToLifetime(GetLifetime(), [this](const std::string& a_error) { OnResultFailed(a_error); }));
}

void ZVKResultGameViewModel::OnResult(const std::optional<backend::TapperResultDTO>& a_result) {
    // The screen is opened for a player who did not take part too: there is nothing to show them here.
    if (!a_result) {
        engine::Log::Message(std::string(LOG_PREFIX) + "no pending result of " + m_tapperId + "; going home");
        Navigator().Home(HOME_ORIGIN);
        return;
    }
    m_dto.SetValue(*a_result);
}

void ZVKResultGameViewModel::OnResultFailed(const std::string& a_error) {
    engine::Log::Error(std::string(LOG_PREFIX) + "the result of " + m_tapperId + " could not be fetched: " + a_error);
    // A time-out is sent again by the gateway; its answer is still to come.
    if (a_error.find("timeout") != std::string::npos) return;
    m_resultFailed.SetValue(true);
}

void ZVKResultGameViewModel::GetCurrentAccessories() {
    m_playerManager->GetDressedAccessories(
        engine::BindToLifetime(
            GetLifetime(), [this](const Accessories& a_accessories) { m_currentAccessories.SetValue(a_accessories); }),
        engine::BindToLifetime(GetLifetime(), [this](const std::string& a_error) {
            engine::Log::Error(std::string(LOG_PREFIX) + "the dressed accessories could not be fetched: " + a_error);
            // The page shows an undressed Pimbo rather than nothing at all.
            m_currentAccessories.SetValue(Accessories{});
        }));
}

std::shared_ptr<tapgame::OffGamePimboModel> ZVKResultGameViewModel::PimboModel() const {
    return std::make_shared<tapgame::OffGamePimboModel>(m_dressingManager.get());
}

void ZVKResultGameViewModel::DressPimbo(const std::optional<backend::StoreItemIdentifier>& a_pet,
                                        const std::optional<backend::StoreItemIdentifier>& a_top,
                                        const std::optional<backend::StoreItemIdentifier>& a_bottom,
                                        tapgame::Pimbo& a_pimbo) {
    m_dressingManager->LoadOutfit(AsQuery(a_top), AsQuery(a_bottom), AsQuery(a_pet),
                                  [pimbo = engine::Ref<tapgame::Pimbo>(a_pimbo)](const tapgame::PimboOutfit& a_outfit) {
                                      if (tapgame::Pimbo* live = pimbo.Get()) live->DressUp(a_outfit);
                                  });
}

std::shared_ptr<ZVKResultGameAnimationModel> ZVKResultGameViewModel::GetAnimationModel() const {
    return std::make_shared<ZVKResultGameAnimationModel>(m_player ? m_player->UploadIdMain() : std::string(),
                                                         *m_mediaManager);
}

void ZVKResultGameViewModel::OnClickedPlayAgain() {
    AskRateOrGoOn(&ZVKResultGameViewModel::PlayAgain);
}

void ZVKResultGameViewModel::OnClickedClaim() {
    AskRateOrGoOn(&ZVKResultGameViewModel::Claim);
}

void ZVKResultGameViewModel::OnClickedPlayAgainChestAchieved() {
    PlayAgain();
}

void ZVKResultGameViewModel::OnClickedBack() {
    CallLoserNotificationRead();
    Navigator().Home(HOME_ORIGIN);
}

void ZVKResultGameViewModel::CallLoserNotificationRead() {
    m_playerManager->LoserPrizeNotificationRead(nullptr, nullptr);
}

void ZVKResultGameViewModel::AskRateOrGoOn(void (ZVKResultGameViewModel::*a_goOn)()) {
    if (m_dto.Value().Prize() < RATE_QUESTION_MIN_PRIZE) {
        (this->*a_goOn)();
        return;
    }
    m_playerManager->RateUsWon(
        engine::BindToLifetime(GetLifetime(),
                               [this, a_goOn](const bool& a_show) {
                                   if (!a_show) {
                                       (this->*a_goOn)();
                                       return;
                                   }
                                   m_showRateApp.SetValue(true);
                                   frame::MyAnalytics::Torneo()[frame::TorneoAction::VistaPantallaValoraApp].Send();
                               }),
        // Without an answer the player is not left on dead buttons.
        engine::BindToLifetime(GetLifetime(), [this, a_goOn](const std::string& a_error) {
            engine::Log::Error(std::string(LOG_PREFIX) + "the rate question failed: " + a_error);
            (this->*a_goOn)();
        }));
}

void ZVKResultGameViewModel::PlayAgain() {
    CallLoserNotificationRead();
    if (m_dto.Value().HasWon())
        frame::MyAnalytics::ResultWinner()[frame::ResultWinnerAction::TapVolveraJugarPantGanador].Send();
    else
        frame::MyAnalytics::ResultLoser()[frame::ResultLoserAction::TapVolveraJugarPantNoGanador].Send();
    Navigator().TournamentIntro(frame::NavigateFrom::Undefined, 0.0f);
}

void ZVKResultGameViewModel::Claim() {
    frame::MyAnalytics::ResultWinner()[frame::ResultWinnerAction::TapDameMoneyPantGanador].Send();
    Navigator().Wallet(frame::NavigateFrom::Home);
}

} // namespace tournament
