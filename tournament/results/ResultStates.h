#pragma once

#include <string_view>
#include <vector>

#include "backend/dto/notification/LoserPrizeNotificationDTO.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tournament/results/ZVKPimboCustom.h"
#include "tournament/results/ZVKResultChestUIComponent.h"

namespace tournament {

// The objects of one outcome of the older result screen, shown or hidden together.
struct ResultState {
    // Activates or deactivates each component whose state differs.
    void SetVisibility(bool a_visible) const;

    std::vector<engine::Ref<engine::SceneObject>> Components{};
};

// The winner's outcome: the dressed mascot model over a strobing backdrop, back, play again and claim.
struct StateWon : ResultState {
    static constexpr float DEFAULT_STROBE_SECONDS{2.0f};

    // The backdrop's colours at a_time: the gradients ping-pong over StrobeDuration each way.
    void Strobe(float a_time) const;

    engine::Ref<engine::ui::Button> BackBtn;
    engine::Ref<engine::ui::Button> PlayAgain;
    engine::Ref<engine::ui::Button> ClaimBtn;
    engine::Ref<ZVKPimboCustom> PimboCustom;
    engine::TemplateRef RateAppViewPart;
    engine::Ref<engine::ui::Image> Background;
    engine::Ref<engine::ui::Image> Lines;
    std::vector<engine::Color> BackgroundGradient{};
    std::vector<engine::Color> LinesGradient{};
    float StrobeDuration{DEFAULT_STROBE_SECONDS};
};

// The loser's outcome: chests to pick from, each in its own colours, hiding the consolation prize.
struct StateLost : ResultState {
    static constexpr std::string_view TOO_FEW_MATERIALS_ERROR{"DEMASIADOS POCOS MATERIALES PARA TANTOS COFRES"};
    // The item prizes: one of sub-category ITEM_PRIZE_SUBCATEGORY, and any other item.
    static constexpr int ITEM_PRIZE_SUBCATEGORY{50};
    static constexpr int SUBCATEGORY_ITEM_PRIZE{1};
    static constexpr int OTHER_ITEM_PRIZE{2};

    // Gives every chest a different set of materials, drawn at random; with fewer sets than chests it
    // logs the error and leaves the chests as they are.
    void ColorChests();
    // The prize a chest reveals: the Dudid when there are some, else one of the two item prizes.
    [[nodiscard]] static int PrizeIdOf(const backend::LoserPrizeNotificationDTO& a_prize);

    std::vector<engine::Ref<engine::ui::Button>> ChestBtns{};
    std::vector<engine::Ref<ZVKResultChestUIComponent>> Chest{};
    std::vector<tournament::ChestMaterials> ChestMaterials{};
    // Indexes into ChestMaterials of the sets already given to a chest.
    std::vector<std::size_t> UsedChestMaterials{};
    int PrizeId{};
};

} // namespace tournament

// Templates give the won state as {"Components": [path, …], "BackBtn": path, …, "StrobeDuration": seconds}.
template <> struct engine::FieldKind<tournament::StateWon> {
    static void Read(const Json& a_json, tournament::StateWon& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(tournament::StateWon& a_value, const CloneContext& a_context);
};

// Templates give the lost state as {"Components": [path, …], "ChestBtns": [path, …], "Chest": [path, …],
// "ChestMaterials": [{"BaseMat": material path, …}, …]}.
template <> struct engine::FieldKind<tournament::StateLost> {
    static void Read(const Json& a_json, tournament::StateLost& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(tournament::StateLost& a_value, const CloneContext& a_context);
};
