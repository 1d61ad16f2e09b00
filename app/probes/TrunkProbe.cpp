/*
 * Opens the trunk picker for power-ups or for accessories, one button each, and logs what the
 * player chose. Both buttons lead to the Open template, which makes sure the services exist,
 * builds a model with an empty selection and constructs the panel from it. The model's callback
 * passes the chosen selection to LogContinue, which writes one entry per slot.
 */
#include "app/probes/TrunkProbe.h"

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "frame/application/ApplicationController.h"
#include "frame/navigation/IScreenFactory.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "services/managers/IStoreManager.h"
#include "tournament/trunk/TrunkViewpart.h"

namespace app {
namespace {

using tournament::TournamentViewParts::TrunkViewpart;
using tournament::TournamentViewParts::TrunkViewpartModel;

// An item with category 3, subcategory 12 and id 407 gives "3/12/407"; an empty slot gives "-".
template <typename Item> std::string Describe(const std::optional<Item>& a_item) {
    if (!a_item) return "-";
    return std::to_string(a_item->CategoryId()) + "/" + std::to_string(a_item->SubcategoryId()) + "/" +
           std::to_string(a_item->ItemId());
}

// The explicit template argument is needed: a plain Describe(a_powerUp) would prefer this overload
// and call itself without end. An amount of 2 gives "3/12/407 x2".
std::string Describe(const std::optional<backend::TournamentPowerUp>& a_powerUp) {
    return a_powerUp ? Describe<backend::TournamentPowerUp>(a_powerUp) + " x" + std::to_string(a_powerUp->Amount())
                     : "-";
}

// A filled slot followed by an empty one gives "trunk continue: 3/12/407 x2, -". Empty slots stay
// in the list, so an entry's position tells its slot.
template <typename Selection> void LogContinue(const Selection& a_selection) {
    std::string text = "trunk continue:";
    for (std::size_t index = 0; index < a_selection.size(); ++index)
        text += (index == 0 ? " " : ", ") + Describe(a_selection[index]);
    engine::Log::Message(text);
}

} // namespace

// Copies the button references but not the services, which the copy fetches for itself when it
// first opens a picker.
TrunkProbe::TrunkProbe(const TrunkProbe& a_other)
    : CopyableComponent(a_other), m_openPowerUps(a_other.m_openPowerUps), m_openAccessories(a_other.m_openAccessories) {
}

TrunkProbe::TrunkProbe() = default;

TrunkProbe::~TrunkProbe() = default;

void TrunkProbe::OnFirstRun() {
    if (engine::ui::Button* powerUps = m_openPowerUps.Get())
        powerUps->OnClick().AddListener(engine::Delegate<>::Bind<&TrunkProbe::OpenPowerUps>(*this));
    if (engine::ui::Button* accessories = m_openAccessories.Get())
        accessories->OnClick().AddListener(engine::Delegate<>::Bind<&TrunkProbe::OpenAccessories>(*this));
}

// Fetches both services on first use and keeps them for later pickers. On false nothing may be
// opened; the next click tries again.
bool TrunkProbe::EnsureServices() {
    if (m_store && m_assets) return true;
    auto* controller = engine::FindObjectOfType<frame::ApplicationController>();
    if (controller == nullptr || !controller->HasServices()) {
        engine::Log::Error("TrunkProbe: the scene has no application controller with its services");
        return false;
    }
    m_store = controller->Factory().NewStoreManager();
    m_assets = controller->Factory().NewAssetBundleManager();
    // Also false when the factory hands back an empty pointer, since Open dereferences both.
    return m_store && m_assets;
}

// The picker under the probe's canvas, with nothing chosen; continue writes its answer to the log.
template <typename Selection> void TrunkProbe::Open() {
    if (!EnsureServices()) return;
    // Selection sets both the type of the empty starting choice and the callback's parameter, and
    // this is all that tells the two pickers apart here.
    auto model =
        std::make_shared<TrunkViewpartModel>(*m_store, *m_assets, Selection{}, &Object().GetTransform(), nullptr,
                                             [](const Selection& a_chosen) { LogContinue(a_chosen); });
    engine::Instantiate(*engine::Resources::Load(TrunkViewpart::TEMPLATE_PATH), &Object())
        .GetComponent<TrunkViewpart>()
        ->Construct(std::move(model));
}

void TrunkProbe::OpenPowerUps() {
    Open<TrunkViewpartModel::PowerUpSelection>();
}

void TrunkProbe::OpenAccessories() {
    Open<TrunkViewpartModel::AccessorySelection>();
}

} // namespace app
