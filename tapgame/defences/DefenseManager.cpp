#include "tapgame/defences/DefenseManager.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/pimbo/BehaviourGroup.h"
#include "tapgame/pimbo/PimboOutfit.h"

namespace tapgame {
namespace {

// An accessory may carry a defence this version of the game does not know (a newer bundle): the game is
// played without that one rather than not at all, since the player has spent a life to play it.
template <typename Part> std::unique_ptr<IDefense> DefenseOf(const OutfitAsset<Part>& a_part) {
    if (!a_part) return nullptr;
    try {
        return a_part->GetDefense();
    } catch (const std::out_of_range&) {
        engine::Log::Warning("DefenseManager: the accessory '" + a_part->Object().Name() + "' carries defence id " +
                             std::to_string(static_cast<int>(a_part->GetDefenseType())) +
                             ", unknown to this version of the game; its slot is left empty");
        return nullptr;
    }
}

} // namespace

DefenseManager::DefenseManager(const PimboOutfit& a_outfit)
    : DefenseManager(DefenseOf(a_outfit.Top()), DefenseOf(a_outfit.Bottom()), DefenseOf(a_outfit.Pet())) {}

DefenseManager::DefenseManager(std::unique_ptr<IDefense> a_topDefense, std::unique_ptr<IDefense> a_bottomDefense,
                               std::unique_ptr<IDefense> a_petDefense)
    : m_defenses{std::move(a_topDefense), std::move(a_bottomDefense), std::move(a_petDefense)} {}

DefenseManager::~DefenseManager() = default;

services::AssetBundleQuery& DefenseManager::PreloadNeededAssets(services::AssetBundleQuery& a_query) {
    for (const std::unique_ptr<IDefense>& defense : m_defenses)
        if (defense) defense->PreloadNeededAssets(a_query);
    return a_query;
}

void DefenseManager::Initialize(MainGameModel& a_mainGameModel) {
    for (std::size_t slot = 0; slot < SLOT_COUNT; ++slot) {
        IDefense* defense = m_defenses[slot].get();
        if (defense == nullptr) continue;
        defense->Initialize(static_cast<AccessoryType>(slot), a_mainGameModel);
        // The game owns this manager, so it outlives every raise of its defences.
        defense->OnChangeBehaviour().Add(
            [&a_mainGameModel](IBehaviourGroup& a_group) { a_mainGameModel.ChangeAllPimboBehaviours(a_group); });
    }
}

void DefenseManager::Update() {
    for (const std::unique_ptr<IDefense>& defense : m_defenses)
        if (defense) defense->Update();
}

} // namespace tapgame
