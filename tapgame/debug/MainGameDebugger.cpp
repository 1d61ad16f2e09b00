/*
 * Keeps the test outfit and power-ups chosen by clicks and starts a game with them. The
 * constructor fills the lists with "Nada" at the head of each accessory list, and the click
 * methods change only the equipped flags and times. Begin turns those flags into assets and
 * power-up slots, then waits for the outfit to load before it navigates.
 */
#include "tapgame/debug/MainGameDebugger.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <utility>

#include "backend/dto/store/AssetBundleTuple.h"
#include "backend/dto/store/ItemNomenclature.h"
#include "engine/core/Lifetime.h"
#include "frame/navigation/INavigator.h"
#include "tapgame/pimbo/IDressingManager.h"
#include "tapgame/pimbo/PimboOutfit.h"
#include "tapgame/powerups/PowerUpGroup.h"

namespace tapgame {
namespace {

constexpr int ACCESSORY_CATEGORY = 3;
constexpr std::string_view NOTHING = "Nada";

struct Entry {
    std::string_view m_name;
    int m_item;
};

// "Nada", then the sub-category's items by their store ids.
std::vector<DebuggerAccessory> AccessoryList(int a_subcategory, std::initializer_list<Entry> a_items) {
    // The head entry starts equipped and has empty asset names. ClickAccessory relies on it being
    // at index 0, and Worn on its empty bundle name.
    std::vector<DebuggerAccessory> list{{std::string(NOTHING), true}};
    for (const Entry& item : a_items)
        list.push_back({std::string(item.m_name), false,
                        services::ItemNomenclature::GetSubcategoryAssetName(ACCESSORY_CATEGORY, a_subcategory),
                        services::ItemNomenclature::GetItemName(ACCESSORY_CATEGORY, a_subcategory, item.m_item)});
    return list;
}

IDressingManager::Asset Worn(const std::vector<DebuggerAccessory>& a_list) {
    const auto equipped =
        std::find_if(a_list.begin(), a_list.end(), [](const DebuggerAccessory& a_entry) { return a_entry.m_equipped; });
    // "Nada" has no bundle name, so choosing it gives the same empty asset as having nothing
    // equipped.
    if (equipped == a_list.end() || equipped->m_assetBundleName.empty()) return std::nullopt;
    return AssetBundleTuple(equipped->m_assetBundleName, equipped->m_assetName);
}

} // namespace

MainGameDebugger::MainGameDebugger()
    : m_pets(AccessoryList(1, {{"Zombie", 1}, {"Encoger", 2}, {"Morder", 3}, {"ZigZag", 4}})),
      m_hats(AccessoryList(2, {{"Compuesto", 1}, {"Velocidad", 2}, {"Pato", 3}})),
      m_bottoms(AccessoryList(3, {{"Matrioshka", 1}, {"Invertir", 2}, {"Tinta", 3}})),
      m_powerUps{{"Bazooka", PowerUps::PowerUpBazooka}, {"Sword", PowerUps::PowerUpSword},
                 {"Nuke", PowerUps::PowerUpNuke},       {"Samurai", PowerUps::PowerUpSamurai},
                 {"Bailon", PowerUps::PowerUpDance},    {"FrozenTime", PowerUps::PowerUpFrozenTime},
                 {"Mines", PowerUps::PowerUpMines},     {"Boomerang", PowerUps::Boomerang}} {}

const std::vector<DebuggerAccessory>& MainGameDebugger::Accessories(List a_list) const {
    // The cast lets this const accessor share the switch in AccessoriesOf, which changes nothing;
    // the caller still gets a const reference.
    return const_cast<MainGameDebugger&>(*this).AccessoriesOf(a_list);
}

std::vector<DebuggerAccessory>& MainGameDebugger::AccessoriesOf(List a_list) {
    switch (a_list) {
    case List::Pets:
        return m_pets;
    case List::Hats:
        return m_hats;
    case List::Bottoms:
        return m_bottoms;
    }
    // Reached only by a value outside the enumeration, as each named list returns above.
    throw std::out_of_range("a_list");
}

void MainGameDebugger::ClickAccessory(List a_list, std::size_t a_index) {
    std::vector<DebuggerAccessory>& list = AccessoriesOf(a_list);
    DebuggerAccessory& clicked = list.at(a_index);
    // Decided before the loop changes any flag. With "Velocidad" (index 2) equipped, clicking it
    // picks 0, "Nada"; clicking "Pato" (index 3) picks 3. Clicking an equipped "Nada" picks 0
    // again, so the list never ends up empty-handed.
    const std::size_t chosen = clicked.m_equipped ? 0 : a_index;
    for (std::size_t entry = 0; entry < list.size(); ++entry)
        list[entry].m_equipped = entry == chosen;
}

void MainGameDebugger::ClickPowerUp(std::size_t a_index, float a_now) {
    DebuggerPU& clicked = m_powerUps.at(a_index);
    if (clicked.m_equipped) {
        clicked.m_equipped = false;
        return;
    }
    const auto equipped = [](const DebuggerPU& a_entry) { return a_entry.m_equipped; };
    // Counted before the clicked entry is equipped, so at the limit one place is freed first and
    // the total stays at four.
    if (static_cast<std::size_t>(std::count_if(m_powerUps.begin(), m_powerUps.end(), equipped)) >= MAX_POWER_UPS) {
        // Cannot stay null, because at least four entries are equipped here. With entries equipped
        // at 1, 2, 3 and 4 seconds, the one from second 1 goes; on equal times the strict
        // comparison keeps the one nearer the list's head as the earliest.
        DebuggerPU* earliest = nullptr;
        for (DebuggerPU& entry : m_powerUps)
            if (entry.m_equipped && (earliest == nullptr || entry.m_whenEquipped < earliest->m_whenEquipped))
                earliest = &entry;
        earliest->m_equipped = false;
    }
    clicked.m_equipped = true;
    clicked.m_whenEquipped = a_now;
}

void MainGameDebugger::Begin(IDressingManager& a_dressing, frame::INavigator& a_navigator,
                             const engine::Lifetime& a_owner) const {
    // Slots fill in list order, not in click order, and the rest stay None: Mines clicked before
    // Sword still gives Sword, Mines, None, None.
    std::array<PowerUps, MAX_POWER_UPS> slots{PowerUps::None, PowerUps::None, PowerUps::None, PowerUps::None};
    std::size_t filled = 0;
    for (const DebuggerPU& entry : m_powerUps)
        if (entry.m_equipped && filled < slots.size()) slots[filled++] = entry.m_type;
    const PowerUpGroup powerUps(slots[0], slots[1], slots[2], slots[3]);
    // LoadOutfit takes the hat, the bottom and then the pet, unlike the order of the List
    // enumeration. The callback may run after Begin has returned, so it copies the power-ups; the
    // navigator is held by reference and must live as long as a_owner can let the callback run.
    a_dressing.LoadOutfit(Worn(m_hats), Worn(m_bottoms), Worn(m_pets),
                          engine::BindToLifetime(a_owner, [&a_navigator, powerUps](const PimboOutfit& a_outfit) {
                              a_navigator.MinigameMain(a_outfit, powerUps, std::string(TEST_OPPONENT));
                          }));
}

} // namespace tapgame
