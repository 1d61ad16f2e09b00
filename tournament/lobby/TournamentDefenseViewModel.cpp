/*
 * Holds the chosen defence and turns the screen's actions into requests and navigation. A
 * selection enters from the try, the server or the trunk and is published through one reactive
 * property, which the view listens to. The view answers by filling m_accessoriesToUse, and Send
 * reads that list, so a selection has to be published before it can be sent. Requests report back
 * through callbacks bound to this object's lifetime.
 */
#include "tournament/lobby/TournamentDefenseViewModel.h"

#include <string>
#include <string_view>
#include <utility>

#include "backend/dto/store/PimboAccessories.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "frame/navigation/INavigator.h"
#include "tapgame/pimbo/PimboOutfit.h"
#include "tapgame/powerups/PowerUpGroup.h"
#include "tournament/lobby/ShownPimbo.h"

namespace tournament {
namespace {

// Builds an error handler that keeps its own copy of the request's name, because the view passed
// in may not last until the answer arrives.
auto LogFailure(std::string_view a_request) {
    return [request = std::string(a_request)](const std::string& a_error) {
        engine::Log::Message("TournamentDefenseViewModel: " + request + " failed: " + a_error);
    };
}

// The server's list, or the one handed back by the try, in the fixed slot order pet, top, bottom.
TournamentDefenseViewModel::Selection SelectionOf(const std::vector<backend::StoreItemIdentifier>& a_accessories) {
    const ShownPimbo::Slots slots = ShownPimbo::SlotsOf(a_accessories);
    return {slots.m_pet, slots.m_top, slots.m_bottom};
}

// Drops the gaps: pet, nothing, bottom becomes a list of two. Position no longer tells the slot,
// so SelectionOf has to sort the items back in when the list returns.
std::vector<backend::StoreItemIdentifier> Filled(const TournamentDefenseViewModel::Selection& a_selection) {
    std::vector<backend::StoreItemIdentifier> filled;
    for (const std::optional<backend::StoreItemIdentifier>& slot : a_selection)
        if (slot) filled.push_back(*slot);
    return filled;
}

} // namespace

// An a_accessories that holds a value marks a return from the try, even if its list is empty. Only
// std::nullopt leads to the server's accessories.
TournamentDefenseViewModel::TournamentDefenseViewModel(
    frame::INavigator& a_navigator, services::IAuthenticationManager& a_authentication,
    std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
    std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
    std::unique_ptr<services::IStoreManager> a_storeManager, std::unique_ptr<services::IPlayerManager> a_playerManager,
    std::unique_ptr<tapgame::IDressingManager> a_dressingManager,
    std::optional<std::vector<backend::StoreItemIdentifier>> a_accessories)
    : ZVKViewModelBase(a_navigator), m_authenticationManager(a_authentication),
      m_tapperGateway(std::move(a_tapperGateway)), m_assetBundleManager(std::move(a_assetBundleManager)),
      m_storeManager(std::move(a_storeManager)), m_playerManager(std::move(a_playerManager)),
      m_dressingManager(std::move(a_dressingManager)), m_prevSelectedAccessories(std::move(a_accessories)) {}

// Only a positive answer calls OnTapperIsInDeathTime, so the view must have set its handler before
// asking.
void TournamentDefenseViewModel::CheckIfTapperInFirstDeathTime() {
    m_tapperGateway->CheckIfTapperInFirstDeathTime(engine::BindToLifetime(GetLifetime(),
                                                                          [this](const bool& a_inDeathTime) {
                                                                              if (a_inDeathTime)
                                                                                  OnTapperIsInDeathTime();
                                                                          }),
                                                   LogFailure("the first-death-time check"));
}

void TournamentDefenseViewModel::GetCurrentAccessories() {
    if (m_prevSelectedAccessories) {
        // Published within this call, so listeners have to be subscribed by now.
        m_accessoriesSelected.SetValue(SelectionOf(*m_prevSelectedAccessories));
        return;
    }
    m_playerManager->GetDressedAccessories(
        engine::BindToLifetime(GetLifetime(),
                               [this](const std::vector<backend::StoreItemIdentifier>& a_accessories) {
                                   m_accessoriesSelected.SetValue(SelectionOf(a_accessories));
                               }),
        LogFailure("the dressed accessories"));
}

// Only publishes; nothing reaches the server until Send.
void TournamentDefenseViewModel::PrepareAccessories(const Selection& a_selection) {
    m_accessoriesSelected.SetValue(a_selection);
}

TournamentDefenseViewModel::Selection TournamentDefenseViewModel::CurrentSelection() const {
    return m_accessoriesSelected.Value().value_or(Selection{});
}

// Sends the list the view has filled, which is empty if no slot is. The time is copied into the
// callback and goes on to the tournament intro; after a failure the screen stays where it is.
void TournamentDefenseViewModel::Send(float a_time) {
    m_storeManager->DressAccessories(
        backend::PimboAccessories::Parse(m_accessoriesToUse),
        engine::BindToLifetime(
            GetLifetime(),
            [this, a_time](const bool&) { Navigator().TournamentIntro(frame::NavigateFrom::Defense, a_time); }),
        LogFailure("sending the defence"));
}

void TournamentDefenseViewModel::TestCombination() {
    // Copied now, so the outfit, the try and the way back all use the same choice even if the
    // selection changes while the outfit loads.
    const Selection selection = CurrentSelection();
    frame::INavigator& navigator = Navigator();
    m_dressingManager->LoadOutfit(
        selection[0], selection[1], selection[2],
        engine::BindToLifetime(GetLifetime(), [&navigator, selection](const tapgame::PimboOutfit& a_outfit) {
            // The callback for the way back holds the navigator and the chosen items but not this
            // object, which may be gone when the try ends. The list it passes on becomes the next
            // model's previous selection.
            navigator.MinigameMainTry(a_outfit, tapgame::PowerUpGroup(), [&navigator, chosen = Filled(selection)] {
                navigator.TournamentDefense(chosen);
            });
        }));
}

// Leaves without storing, so a selection that was not sent is not kept by this model.
void TournamentDefenseViewModel::Back() {
    Navigator().Home(frame::NavigateFrom::Undefined);
}

} // namespace tournament
