/*
 * Fills the panel from a game number and three medal counts, and connects its OK button. Init and
 * SetMedalsToAccess share no state and may be called in either order. Each scene reference is
 * tested before use, so a template may leave out a label, picture or medal and the rest is still
 * filled.
 */
#include "arcade/map/InfoArcadeMapBlockedLevelPanelUIComponent.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/ui/ReferenceRecordKind.h"
#include "tapgame/frame/ZVKMiniGames.h"

namespace arcade {

void InfoArcadeMapBlockedLevelPanelUIComponent::Init(const std::function<void()>& a_accept) {
    if (engine::ui::Button* ok = Ok.Get(); ok != nullptr && a_accept)
        ok->OnClick().AddListener(GetLifetime(), a_accept);
}

void InfoArcadeMapBlockedLevelPanelUIComponent::SetMedalsToAccess(tapgame::ZVKMiniGames a_game, int a_bronze,
                                                                  int a_silver, int a_gold, bool a_isTheChest) {
    const int game = static_cast<int>(a_game);
    const auto index = static_cast<std::size_t>(game);
    // The sign is tested on the int, because a negative number becomes a huge value as size_t. The
    // number is used without subtracting one, as entry 0 is the chest: Shooter, 5, needs a list of
    // at least six entries.
    if (game >= 0 && index < LevelTitleKey.size()) {
        if (engine::ui::Label* title = Title.Get())
            title->SetText(frame::ZVKLocalizationService::GetTextByKey(LevelTitleKey[index]));
    } else {
        engine::Log::Error("InfoArcadeMapBlockedLevelPanelUIComponent: no title for game " + std::to_string(game) +
                           "; the panel keeps its template title");
    }
    // The chest flag picks the description alone; title and picture still follow a_game.
    if (engine::ui::Label* description = Description.Get())
        description->SetText(
            frame::ZVKLocalizationService::GetTextByKey(a_isTheChest ? UNLOCK_CHEST_KEY : UNLOCK_LEVEL_KEY));
    // Bounded by the sprite list's own size, since the two lists come separately from the template
    // and may differ in length.
    if (engine::ui::Image* picture = LevelImg.Get(); picture != nullptr && game >= 0 && index < LevelSprite.size())
        picture->SetSprite(LevelSprite[index].Shared());
    // Pairs each medal with its count through pointers, so the members themselves are used and not
    // copies; OreMedal takes the gold count.
    for (const auto& [medal, count] : std::array<std::pair<const MedalsInfo*, int>, 3>{
             {{&BronzeMedal, a_bronze}, {&SilverMedal, a_silver}, {&OreMedal, a_gold}}}) {
        // A count of 0 changes nothing, neither hiding the medal nor clearing its text: counts 2,
        // 0, 0 write "2" and show bronze alone.
        if (count == 0) continue;
        if (engine::ui::Label* text = medal->MedalText.Get()) text->SetText(std::to_string(count));
        if (engine::SceneObject* shown = medal->MedalObj.Get()) shown->SetActive(true);
    }
}

} // namespace arcade

void engine::FieldKind<arcade::InfoArcadeMapBlockedLevelPanelUIComponent::MedalsInfo>::Read(
    const Json& a_json, arcade::InfoArcadeMapBlockedLevelPanelUIComponent::MedalsInfo& a_value, const JsonPath& a_path,
    FieldReadContext& a_context) {
    frame::ReadReferenceRecord(a_json, a_path, a_context, "a medal of the locked-level panel",
                               frame::ReferenceMember<SceneObject>{"MedalObj", a_value.MedalObj},
                               frame::ReferenceMember<ui::Label>{"MedalText", a_value.MedalText});
}

// Both members are references, so both are remapped for the clone.
void engine::FieldKind<arcade::InfoArcadeMapBlockedLevelPanelUIComponent::MedalsInfo>::Remap(
    arcade::InfoArcadeMapBlockedLevelPanelUIComponent::MedalsInfo& a_value, const CloneContext& a_context) {
    frame::RemapReferenceRecord(a_context, a_value.MedalObj, a_value.MedalText);
}
