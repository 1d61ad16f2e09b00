/*
 * Declares the models behind six tournament screens, together with a view type for each of them.
 * Data flows in through the constructors: services passed as unique_ptr become the model's own,
 * while those passed by reference stay with the caller and must outlive the model. After
 * construction the models are mostly read through const accessors; the exception here is the
 * attack model, which overwrites its cached home state whenever its handler is called. The views
 * add no members of their own and become usable by name in templates once
 * RegisterTournamentScreens has run, so that call belongs before such a template is built.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/dto/store/StoreItemIdentifier.h"
#include "backend/dto/tapper/FinishedParticipationDTO.h"
#include "backend/dto/tapper/HomeViewDTO.h"
#include "backend/dto/tapper/PimboInfoAttackDefenseDTO.h"
#include "backend/gateways/ITapperGateway.h"
#include "frame/gamestate/GameStateListener.h"
#include "frame/mvvm/ZVKPlainView.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/navigation/NavigateFrom.h"
#include "services/ar/IARManager.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/managers/IStoreManager.h"
#include "services/media/IMediaManager.h"
#include "services/session/IAuthenticationManager.h"
#include "tapgame/dressing/IDressingManager.h"

namespace tournament {

// The sections of the ranking screen.
enum class RankingViewSection { None, Now, LastGame, Donations };

// The tournament and ranking screens as far as their models' construction goes: each model keeps what
// its screen is opened with, and the views bind nothing yet. Main thread only.

// Follows the listener's home state from its construction on; the subscription ends with the model.
class TournamentAttackViewModel final : public frame::ZVKViewModelBase {
public:
    // The parameters show two kinds of lifetime. The listener, navigator and authentication
    // manager are references to objects shared with others, and the unique_ptr arguments are
    // handed over for good, so the caller's pointers are null after the call.
    TournamentAttackViewModel(frame::GameStateListener& a_listener, frame::INavigator& a_navigator,
                              std::unique_ptr<services::IStoreManager> a_storeManager,
                              std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                              services::IAuthenticationManager& a_authentication,
                              std::unique_ptr<backend::ITapperGateway> a_tapperGateway,
                              std::unique_ptr<services::IPlayerManager> a_playerManager,
                              std::unique_ptr<tapgame::IDressingManager> a_dressingManager,
                              backend::PimboInfoAttackDefenseDTO a_info);

    // Empty until a home state has been stored, and empty again if the handler is given an empty
    // one. The reference points at the live cache, so a caller that needs a stable snapshot across
    // updates has to copy it.
    [[nodiscard]] const std::optional<backend::HomeViewDTO>& LastHomeState() const noexcept { return m_home; }

private:
    // Replaces the whole cached value instead of merging fields. An empty optional is copied like
    // any other value, so it clears what was there before.
    void OnHomeState(const std::optional<backend::HomeViewDTO>& a_home) { m_home = a_home; }

    // Kept by reference, so the listener has to stay alive as long as this model.
    frame::GameStateListener& m_listener;
    std::unique_ptr<services::IStoreManager> m_storeManager;
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
    services::IAuthenticationManager& m_authentication;
    std::unique_ptr<backend::ITapperGateway> m_tapperGateway;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    std::unique_ptr<tapgame::IDressingManager> m_dressingManager;
    // Held by value, which makes the model independent of the object its opener passed in.
    backend::PimboInfoAttackDefenseDTO m_info;
    // A copy of the state, not a pointer to it, so it stays valid after the handler's argument is
    // gone. Being optional, it tells "nothing received" apart from a received but default-valued
    // state.
    std::optional<backend::HomeViewDTO> m_home{};
    int m_gameState{-1};
};

// Keeps the services and the time value the intro is opened with. It has no accessor for them, so
// any code that uses them has to be added inside this class.
class TournamentIntroViewModel final : public frame::ZVKViewModelBase {
public:
    // The inline constructor only stores its arguments and makes no call on the listener or the
    // services, so building this model has no effect on them. Each unique_ptr is moved exactly
    // once into its own member, and the navigator goes straight to the base class.
    TournamentIntroViewModel(frame::GameStateListener& a_listener, float a_time,
                             std::unique_ptr<backend::ITapperGateway> a_tapperGateway,
                             std::unique_ptr<services::IPlayerManager> a_playerManager,
                             std::unique_ptr<services::IStoreManager> a_storeManager,
                             std::unique_ptr<tapgame::IDressingManager> a_dressingManager,
                             frame::INavigator& a_navigator)
        : ZVKViewModelBase(a_navigator), m_listener(a_listener), m_time(a_time),
          m_tapperGateway(std::move(a_tapperGateway)), m_playerManager(std::move(a_playerManager)),
          m_storeManager(std::move(a_storeManager)), m_dressingManager(std::move(a_dressingManager)) {}

private:
    // Stored but not subscribed to in the constructor. The reference cannot be reseated, so one
    // model stays tied to one listener.
    frame::GameStateListener& m_listener;
    // Copied at construction; later changes to the opener's value do not reach it.
    float m_time;
    std::unique_ptr<backend::ITapperGateway> m_tapperGateway;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    std::unique_ptr<services::IStoreManager> m_storeManager;
    std::unique_ptr<tapgame::IDressingManager> m_dressingManager;
    // Starts at -1 and is not set from the constructor's arguments.
    int m_gameState{-1};
};

// Keeps the services and the accessory list for the defence screen, and gives outside code read
// access to the list only.
class TournamentDefenseViewModel final : public frame::ZVKViewModelBase {
public:
    // The accessory list is taken by value and moved into the model, so a caller that passes a
    // temporary or uses std::move pays for no copy of the items.
    TournamentDefenseViewModel(frame::INavigator& a_navigator, services::IAuthenticationManager& a_authentication,
                               std::unique_ptr<backend::ITapperGateway> a_tapperGateway,
                               std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                               std::unique_ptr<services::IStoreManager> a_storeManager,
                               std::unique_ptr<services::IPlayerManager> a_playerManager,
                               std::unique_ptr<tapgame::IDressingManager> a_dressingManager,
                               std::optional<std::vector<backend::StoreItemIdentifier>> a_accessories)
        : ZVKViewModelBase(a_navigator), m_authentication(a_authentication),
          m_tapperGateway(std::move(a_tapperGateway)), m_assetBundleManager(std::move(a_assetBundleManager)),
          m_storeManager(std::move(a_storeManager)), m_playerManager(std::move(a_playerManager)),
          m_dressingManager(std::move(a_dressingManager)), m_accessories(std::move(a_accessories)) {}

    // Has two levels of "nothing": an empty optional means no list was given, while a set optional
    // may still hold a list of zero items. Test the optional before reading the vector, since
    // dereferencing an empty one is undefined behaviour.
    [[nodiscard]] const std::optional<std::vector<backend::StoreItemIdentifier>>& Accessories() const noexcept {
        return m_accessories;
    }

private:
    // The one service here that the model does not own; the unique_ptr members below it are
    // destroyed along with the model.
    services::IAuthenticationManager& m_authentication;
    std::unique_ptr<backend::ITapperGateway> m_tapperGateway;
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
    std::unique_ptr<services::IStoreManager> m_storeManager;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    std::unique_ptr<tapgame::IDressingManager> m_dressingManager;
    // Set once by the constructor, with no member that changes it, so references returned by
    // Accessories() stay valid while the model lives.
    std::optional<std::vector<backend::StoreItemIdentifier>> m_accessories;
};

// Pairs a finished participation with the score given for it. The score is a separate argument and
// is not computed from the participation or checked against it.
class FinishedParticipationModel final : public frame::ZVKViewModelBase {
public:
    // Takes the participation by value and moves it in, so the model does not depend on the
    // caller's copy. The score is stored as it comes, including zero or a negative number.
    FinishedParticipationModel(std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                               backend::FinishedParticipationDTO a_participation, int a_score,
                               frame::INavigator& a_navigator)
        : ZVKViewModelBase(a_navigator), m_assetBundleManager(std::move(a_assetBundleManager)),
          m_participation(std::move(a_participation)), m_score(a_score) {}

    [[nodiscard]] int Score() const noexcept { return m_score; }

private:
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
    // Has no accessor, unlike the score, so it can be read only from inside this class.
    backend::FinishedParticipationDTO m_participation;
    int m_score;
};

// Reports the ranking visit ("Ranking", "VisualiRanking") as it is built.
class ZVKRankingViewModel final : public frame::ZVKViewModelBase {
public:
    // Besides the services it takes two plain values, the place the visit came from and the
    // section to open on, both readable afterwards through From() and InitialSection().
    ZVKRankingViewModel(frame::NavigateFrom a_from, frame::INavigator& a_navigator,
                        std::unique_ptr<backend::ITapperGateway> a_tapperGateway,
                        std::unique_ptr<services::IMediaManager> a_mediaManager,
                        services::IAuthenticationManager& a_authentication, RankingViewSection a_initialSection);

    [[nodiscard]] frame::NavigateFrom From() const noexcept { return m_from; }
    // The section asked for at opening. It is kept apart from ShownSection(), so a request for
    // Donations can be read here while the shown section is still None.
    [[nodiscard]] RankingViewSection InitialSection() const noexcept { return m_initialSection; }
    [[nodiscard]] RankingViewSection ShownSection() const noexcept { return m_shownSection; }

private:
    frame::NavigateFrom m_from;
    std::unique_ptr<backend::ITapperGateway> m_tapperGateway;
    std::unique_ptr<services::IMediaManager> m_mediaManager;
    services::IAuthenticationManager& m_authentication;
    RankingViewSection m_initialSection;
    // Begins as None whatever section was requested, because its initializer does not look at
    // m_initialSection.
    RankingViewSection m_shownSection{RankingViewSection::None};
};

// Keeps the tapper's id, an optional player and the services for the result screen; only the id
// can be read from outside.
class ZVKResultGameViewModel final : public frame::ZVKViewModelBase {
public:
    // Every service arrives as a unique_ptr, so apart from the navigator this model borrows
    // nothing from its opener. The id and the player are moved in as well.
    ZVKResultGameViewModel(std::string a_tapperId, std::optional<backend::AuthenticatedPlayer> a_player,
                           std::unique_ptr<services::IMediaManager> a_mediaManager, frame::INavigator& a_navigator,
                           std::unique_ptr<backend::ITapperGateway> a_tapperGateway,
                           std::unique_ptr<services::IARManager> a_arManager,
                           std::unique_ptr<tapgame::IDressingManager> a_dressingManager,
                           std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                           std::unique_ptr<services::IPlayerManager> a_playerManager)
        : ZVKViewModelBase(a_navigator), m_tapperId(std::move(a_tapperId)), m_player(std::move(a_player)),
          m_mediaManager(std::move(a_mediaManager)), m_tapperGateway(std::move(a_tapperGateway)),
          m_arManager(std::move(a_arManager)), m_dressingManager(std::move(a_dressingManager)),
          m_assetBundleManager(std::move(a_assetBundleManager)), m_playerManager(std::move(a_playerManager)) {}

    // Returns a reference into the model, so it must not be kept longer than the model. An empty
    // id is passed on unchanged, as the constructor does not check it.
    [[nodiscard]] const std::string& TapperId() const noexcept { return m_tapperId; }

private:
    std::string m_tapperId;
    // May be empty, so code that reads the player has to test it first.
    std::optional<backend::AuthenticatedPlayer> m_player;
    std::unique_ptr<services::IMediaManager> m_mediaManager;
    std::unique_ptr<backend::ITapperGateway> m_tapperGateway;
    std::unique_ptr<services::IARManager> m_arManager;
    std::unique_ptr<tapgame::IDressingManager> m_dressingManager;
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
};

// Views
class TournamentAttackView final : public frame::ZVKPlainView<TournamentAttackView, TournamentAttackViewModel> {};
// Each view passes itself as the first template argument, which gives it a base class of its own,
// and its model as the second, which fixes at compile time what model it works with.
class TournamentIntroView final : public frame::ZVKPlainView<TournamentIntroView, TournamentIntroViewModel> {};
class TournamentDefenseView final : public frame::ZVKPlainView<TournamentDefenseView, TournamentDefenseViewModel> {};
class FinishedParticipationView final
    : public frame::ZVKPlainView<FinishedParticipationView, FinishedParticipationModel> {};
class ZVKRankingView final : public frame::ZVKPlainView<ZVKRankingView, ZVKRankingViewModel> {};
class ZVKResultGameView final : public frame::ZVKPlainView<ZVKResultGameView, ZVKResultGameViewModel> {};

// Registers the views above as components that templates may name.
void RegisterTournamentScreens();

} // namespace tournament
