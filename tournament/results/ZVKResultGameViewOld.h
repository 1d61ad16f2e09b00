#pragma once

#include <cstddef>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Canvas.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "tournament/results/ResultStates.h"
#include "tournament/results/ZVKResultGameViewModelOld.h"
#include "tournament/results/ZVKSelectedChestAchievedViewPart.h"

namespace tournament {

// The older form of the tournament result screen. A winner sees the dressed mascot model over a strobing
// backdrop and claims the money or plays again; a loser picks one of the chests, each in its own colours,
// which opens and, 2 s later, gives way to the panel of the consolation prize it held.
//
//   auto& view = *engine::Instantiate(oldTemplate, screens).GetComponent<ZVKResultGameViewOld>();
//   view.Construct(std::make_unique<ZVKResultGameViewModelOld>(…));     // asks for the result
//
// The scene's main light is off while the screen lives; the screen turns it on again when it goes. No
// route opens this screen. Main thread only.
class ZVKResultGameViewOld final
    : public engine::CopyableComponent<ZVKResultGameViewOld, frame::ZVKViewBase<ZVKResultGameViewModelOld>> {
public:
    // How long an opening chest plays before its prize panel shows.
    static constexpr float CHEST_OPENING_SECONDS{2.0f};

    // The screen's parts, set in its template.
    struct Settings {
        engine::Ref<engine::SceneObject> ContentResult;
        engine::Ref<engine::ui::Canvas> CanvasContentResult;
        engine::TemplateRef SelectedChestViewPart;
        StateWon won;
        StateLost lost;
    };

    ZVKResultGameViewOld() = default;

    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_settings", &ZVKResultGameViewOld::m_settings));
    }

    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return std::nullopt; }
    void BackButtonAction() override { Model().OnClickedBack(); }

    // A loser's pick: chest a_index opens, the others stop taking taps.
    void SelectChest(std::size_t a_index);

    // What the screen made, for its tests
    [[nodiscard]] const StateLost& Lost() const noexcept { return m_settings.lost; }
    [[nodiscard]] ZVKSelectedChestAchievedViewPart* SelectedChestAchieved() const noexcept {
        return m_selectedChestAchieved.Get();
    }

protected:
    void OnConstruct() override;
    void ExtendedOnFrame() override;
    void ExtendedDispose() override;

private:
    void LoadResultInfo(const backend::TapperResultDTO& a_result);
    void ShowWin();
    void ShowLoss();
    void SetPimboCustomDress(const ZVKResultGameViewModelOld::Accessories& a_items);
    void OnLoserPrize(const backend::LoserPrizeNotificationDTO& a_prize);
    void OnShowRateApp(const bool& a_show);
    void OnResultFailed(const bool& a_failed);
    engine::Routine ShowChestAchieved();
    void OnBack() { BackButtonAction(); }
    void OnPlayAgain() { Model().OnClickedPlayAgain(); }
    void OnClaim() { Model().OnClickedClaim(); }

    Settings m_settings;
    engine::Ref<ZVKSelectedChestAchievedViewPart> m_selectedChestAchieved;
    bool m_isWin{};
    engine::Lifetime m_lifetime;
};

} // namespace tournament

// Templates give the settings as {"ContentResult": path, "CanvasContentResult": path,
// "SelectedChestViewPart": template path, "won": {…}, "lost": {…}}.
template <> struct engine::FieldKind<tournament::ZVKResultGameViewOld::Settings> {
    static void Read(const Json& a_json, tournament::ZVKResultGameViewOld::Settings& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(tournament::ZVKResultGameViewOld::Settings& a_value, const CloneContext& a_context);
};
