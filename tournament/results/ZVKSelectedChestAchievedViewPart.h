#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "tournament/results/ZVKResultChestUIComponent.h"

namespace tournament {

// The panel of a picked chest on the older result screen: the open chest, the consolation prize in it
// (an item or a number of Dudid) and the ways on, back and play again.
//
//   auto& panel = *engine::Instantiate(chestTemplate, content).GetComponent<ZVKSelectedChestAchievedViewPart>();
//   panel.CommonSetting(onBack, onPlayAgain);
//   panel.ShowPrize(15);                       // "15 Dudid" on the Dudid prize
//
// Main thread only.
class ZVKSelectedChestAchievedViewPart final : public engine::CopyableComponent<ZVKSelectedChestAchievedViewPart> {
public:
    // The prize templates: Dudid (whose child 1 shows the number), then the two item prizes.
    static constexpr std::size_t DUDID_PRIZE{0};
    static constexpr std::size_t PRIZE_COUNT{3};
    static constexpr std::string_view DUDID_SUFFIX{" Dudid"};

    // The panel's controls, set in its template.
    struct Settings {
        engine::Ref<engine::ui::Button> BackBtn;
        engine::Ref<engine::ui::Button> PlayAgainBtn;
        engine::Ref<engine::SceneObject> Anchor;
        engine::Ref<ZVKResultChestUIComponent> Chest;
        std::vector<engine::TemplateRef> Prizes{};
        engine::Ref<engine::Light> BakingLight;
    };

    ZVKSelectedChestAchievedViewPart() = default;

    static auto SerializedFields() {
        return engine::json::FieldList(
            engine::json::Field("m_settings", &ZVKSelectedChestAchievedViewPart::m_settings));
    }

    // Adds each given action to its button.
    void CommonSetting(const std::function<void()>& a_back, const std::function<void()>& a_playAgain);
    // Prize 1 or 2 shows that item prize; any other number shows that many Dudid.
    void ShowPrize(int a_prizeId);
    void LightIntensity(float a_intensity);

private:
    Settings m_settings;
};

} // namespace tournament

// Templates give the settings as {"BackBtn": path, …, "Prizes": [template path, …], "BakingLight": path}.
template <> struct engine::FieldKind<tournament::ZVKSelectedChestAchievedViewPart::Settings> {
    static void Read(const Json& a_json, tournament::ZVKSelectedChestAchievedViewPart::Settings& a_value,
                     const JsonPath& a_path, FieldReadContext& a_context);
    static void Remap(tournament::ZVKSelectedChestAchievedViewPart::Settings& a_value, const CloneContext& a_context);
};
