/*
 * Holds the behaviour of the two outcomes of a result screen and the way both are read from
 * templates and remapped when cloned. The outcomes share the showing and hiding of their
 * components; the won one adds a backdrop colour computed from the time alone, the lost one a
 * random share-out of material sets and the choice of a prize id. Read fills a state from JSON,
 * and Remap then concerns only its scene references, since plain values need no new target in a
 * clone.
 */
#include "tournament/results/ResultStates.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "frame/ui/ReferenceRecordKind.h"
#include "frame/utils/ZVKListExtensions.h"
#include "tournament/results/ColorKeys.h"

namespace tournament {

// Const although it changes the scene: the state holds only references, and those stay as they
// are. A reference whose object is gone is skipped, and an object already in the wanted state gets
// no SetActive call.
void ResultState::SetVisibility(bool a_visible) const {
    for (const engine::Ref<engine::SceneObject>& component : Components)
        if (engine::SceneObject* object = component.Get(); object != nullptr && object->ActiveSelf() != a_visible)
            object->SetActive(a_visible);
}

void StateWon::Strobe(float a_time) const {
    // A template without a duration keeps its backdrop still rather than dividing by nothing.
    if (StrobeDuration <= 0.0f) return;
    // PingPong runs 0 to 1 and back, so a full cycle takes twice StrobeDuration. With 2 seconds,
    // a_time 1 gives 0.5, 2 gives 1, 3 gives 0.5 again and 4 is back at 0.
    const float t = engine::Mathf::PingPong(a_time / StrobeDuration, 1.0f);
    if (engine::ui::Image* background = Background.Get())
        background->SetColor(ColorKeys::Evaluate(BackgroundGradient, t));
    if (engine::ui::Image* lines = Lines.Get()) lines->SetColor(ColorKeys::Evaluate(LinesGradient, t));
}

void StateLost::ColorChests() {
    // Tested before anything is drawn, because with fewer sets than chests the loop below would
    // run out of unused sets and never end.
    if (ChestMaterials.size() < Chest.size()) {
        engine::Log::Error(std::string(TOO_FEW_MATERIALS_ERROR));
        return;
    }
    // Holds the indexes 0 to size - 1, so what is drawn is a position in ChestMaterials and not
    // the set itself.
    std::vector<std::size_t> sets(ChestMaterials.size());
    std::iota(sets.begin(), sets.end(), std::size_t{0});
    for (const engine::Ref<ZVKResultChestUIComponent>& chest : Chest) {
        // There are at least as many sets as chests, so an unused one always remains to be drawn.
        std::size_t drawn{};
        // Draws again until the index is not yet used. With 3 sets and 0 and 2 already given out,
        // draws of 0 or 2 are thrown away until 1 comes up.
        do {
            drawn = frame::ZVKListExtensions::RandomElement(sets);
        } while (std::find(UsedChestMaterials.begin(), UsedChestMaterials.end(), drawn) != UsedChestMaterials.end());
        // Recorded before the chest is looked at, so a chest that is gone still uses up a set.
        UsedChestMaterials.push_back(drawn);
        if (ZVKResultChestUIComponent* live = chest.Get()) live->Paint(ChestMaterials[drawn]);
    }
}

int StateLost::PrizeIdOf(const backend::LoserPrizeNotificationDTO& a_prize) {
    // A non-zero m_dudid wins over the item: 30 gives 30 whatever the item is. With 0, an item of
    // sub-category 50 gives 1 and one of sub-category 7 gives 2.
    if (a_prize.m_dudid != 0) return a_prize.m_dudid;
    return a_prize.m_item.m_subcategoryId == ITEM_PRIZE_SUBCATEGORY ? SUBCATEGORY_ITEM_PRIZE : OTHER_ITEM_PRIZE;
}

} // namespace tournament

namespace {

// Goes through the vector by reference, so the stored entries themselves are remapped and not
// copies of them.
template <typename T> void RemapAll(std::vector<engine::Ref<T>>& a_references, const engine::CloneContext& a_context) {
    for (engine::Ref<T>& reference : a_references)
        a_context.Remap(reference);
}

} // namespace

void engine::FieldKind<tournament::StateWon>::Read(const Json& a_json, tournament::StateWon& a_value,
                                                   const JsonPath& a_path, FieldReadContext& a_context) {
    using frame::ReferenceMember;
    using frame::ValueMember;
    frame::ReadReferenceRecord(a_json, a_path, a_context, "the won state",
                               ValueMember<std::vector<Ref<SceneObject>>>{"Components", a_value.Components},
                               ReferenceMember<ui::Button>{"BackBtn", a_value.BackBtn},
                               ReferenceMember<ui::Button>{"PlayAgain", a_value.PlayAgain},
                               ReferenceMember<ui::Button>{"ClaimBtn", a_value.ClaimBtn},
                               ReferenceMember<tournament::ZVKPimboCustom>{"PimboCustom", a_value.PimboCustom},
                               ValueMember<TemplateRef>{"RateAppViewPart", a_value.RateAppViewPart},
                               ReferenceMember<ui::Image>{"Background", a_value.Background},
                               ReferenceMember<ui::Image>{"Lines", a_value.Lines},
                               ValueMember<std::vector<Color>>{"BackgroundGradient", a_value.BackgroundGradient},
                               ValueMember<std::vector<Color>>{"LinesGradient", a_value.LinesGradient},
                               ValueMember<float>{"StrobeDuration", a_value.StrobeDuration});
}

void engine::FieldKind<tournament::StateWon>::Remap(tournament::StateWon& a_value, const CloneContext& a_context) {
    RemapAll(a_value.Components, a_context);
    // RateAppViewPart names a template and not an object of the scene, so it is left out along
    // with the gradients and the duration.
    frame::RemapReferenceRecord(a_context, a_value.BackBtn, a_value.PlayAgain, a_value.ClaimBtn, a_value.PimboCustom,
                                a_value.Background, a_value.Lines);
}

void engine::FieldKind<tournament::StateLost>::Read(const Json& a_json, tournament::StateLost& a_value,
                                                    const JsonPath& a_path, FieldReadContext& a_context) {
    using frame::ValueMember;
    // UsedChestMaterials is not among the members read: it is filled while the screen runs, by
    // ColorChests.
    frame::ReadReferenceRecord(
        a_json, a_path, a_context, "the lost state",
        ValueMember<std::vector<Ref<SceneObject>>>{"Components", a_value.Components},
        ValueMember<std::vector<Ref<ui::Button>>>{"ChestBtns", a_value.ChestBtns},
        ValueMember<std::vector<Ref<tournament::ZVKResultChestUIComponent>>>{"Chest", a_value.Chest},
        ValueMember<std::vector<tournament::ChestMaterials>>{"ChestMaterials", a_value.ChestMaterials},
        ValueMember<int>{"PrizeId", a_value.PrizeId});
}

void engine::FieldKind<tournament::StateLost>::Remap(tournament::StateLost& a_value, const CloneContext& a_context) {
    RemapAll(a_value.Components, a_context);
    RemapAll(a_value.ChestBtns, a_context);
    RemapAll(a_value.Chest, a_context);
}
