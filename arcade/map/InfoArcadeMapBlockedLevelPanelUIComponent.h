#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace tapgame {
enum class ZVKMiniGames : int;
}

namespace arcade {

// The panel of a locked level or of the closed chest: which level it is and how many medals of each kind
// the world must hold to open it. Its lists are indexed by game number, entry 0 being the chest.
//
//   panel.Init([panel = engine::Ref(panel.Object())] { engine::Destroy(*panel); });
//   panel.SetMedalsToAccess(ZVKMiniGames::Recycle, 2, 0, 0, false);    // "2" bronze, the others as the template
//
// Main thread only.
class InfoArcadeMapBlockedLevelPanelUIComponent final
    : public engine::CopyableComponent<InfoArcadeMapBlockedLevelPanelUIComponent> {
public:
    static constexpr const char* UNLOCK_CHEST_KEY{"Arcade_UnlockChest_Title"};
    static constexpr const char* UNLOCK_LEVEL_KEY{"Arcade_UnlockLevel_Title"};

    // One medal kind: its object, shown when the count is not 0, and its count label.
    struct MedalsInfo {
        engine::Ref<engine::SceneObject> MedalObj;
        engine::Ref<engine::ui::Label> MedalText;
    };

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = InfoArcadeMapBlockedLevelPanelUIComponent;
        return engine::json::FieldList(
            Field("Ok", &Self::Ok), Field("Title", &Self::Title), Field("Description", &Self::Description),
            Field("LevelImg", &Self::LevelImg), Field("BronzeMedal", &Self::BronzeMedal),
            Field("SilverMedal", &Self::SilverMedal), Field("OreMedal", &Self::OreMedal),
            Field("LevelSprite", &Self::LevelSprite), Field("LevelTitleKey", &Self::LevelTitleKey));
    }

    // Adds the action, when there is one, to the OK button.
    void Init(const std::function<void()>& a_accept);
    // A game without an entry in the lists keeps the template's title and picture, with an error logged.
    void SetMedalsToAccess(tapgame::ZVKMiniGames a_game, int a_bronze, int a_silver, int a_gold, bool a_isTheChest);

private:
    engine::Ref<engine::ui::Button> Ok;
    engine::Ref<engine::ui::Label> Title;
    engine::Ref<engine::ui::Label> Description;
    engine::Ref<engine::ui::Image> LevelImg;
    MedalsInfo BronzeMedal{};
    MedalsInfo SilverMedal{};
    MedalsInfo OreMedal{};
    std::vector<engine::AssetRef<engine::Sprite>> LevelSprite{};
    std::vector<std::string> LevelTitleKey{};
};

} // namespace arcade

// Templates give a medal as {"MedalObj": path, "MedalText": path}.
template <> struct engine::FieldKind<arcade::InfoArcadeMapBlockedLevelPanelUIComponent::MedalsInfo> {
    static void Read(const Json& a_json, arcade::InfoArcadeMapBlockedLevelPanelUIComponent::MedalsInfo& a_value,
                     const JsonPath& a_path, FieldReadContext& a_context);
    static void Remap(arcade::InfoArcadeMapBlockedLevelPanelUIComponent::MedalsInfo& a_value,
                      const CloneContext& a_context);
};
