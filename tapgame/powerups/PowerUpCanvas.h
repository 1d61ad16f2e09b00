#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/json/FieldList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/reactive/ZVKCompositeDisposable.h"

namespace engine {
class Texture2D;
}

namespace services {
class IAssetBundleManager;
}

namespace tapgame {

class IPowerUp;
class IPowerUpManager;

// Where the template's kind markers live: one sprite per PowerUpType, named after it.
inline constexpr std::string_view POWER_UP_KIND_SPRITE_FOLDER{"Sprites/PowerUps/"};

// The parts of one power-up button, all set in the screen template.
struct ButtonPowerUp {
    [[nodiscard]] engine::ui::Button* Button() const { return m_powerUpBtn.Get(); }
    [[nodiscard]] engine::SceneObject* Slot() const { return m_powerUpSlot.Get(); }
    // The icon drawn whole, behind Image.
    [[nodiscard]] engine::ui::Image* Background() const { return m_powerUpBgImg.Get(); }
    // The icon drawn with the recharge as its fill.
    [[nodiscard]] engine::ui::Image* Image() const { return m_powerUpImg.Get(); }
    [[nodiscard]] engine::SceneObject* PowerUpInUse() const { return m_powerUpInUse.Get(); }
    [[nodiscard]] engine::ui::Image* PowerUpLocked() const { return m_powerUpLocked.Get(); }
    [[nodiscard]] engine::ui::Image* PowerUpTypeImage() const { return m_powerUpTypeImg.Get(); }

    engine::Ref<engine::ui::Button> m_powerUpBtn{};
    engine::Ref<engine::SceneObject> m_powerUpSlot{};
    engine::Ref<engine::ui::Image> m_powerUpBgImg{};
    engine::Ref<engine::ui::Image> m_powerUpImg{};
    engine::Ref<engine::SceneObject> m_powerUpInUse{};
    engine::Ref<engine::ui::Image> m_powerUpLocked{};
    engine::Ref<engine::ui::Image> m_powerUpTypeImg{};
};

// The main game's overlay of four power-up buttons, one per slot of the player's group in slot order:
// the icon (loaded from the icon bundle), the kind marker, the recharge as the icon's fill, the lock
// icon, and a click that activates a ready power-up.
//
//   canvas.Initialize(model.PowerUpManager(), model.AssetBundleManager());   // once, when the screen starts
//   canvas.Canvas()->SetRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
//
// A button is interactable only while its power-up's cooldown is exactly 1; a used single-use button
// shows the empty slot; a weapon's shows its icon at half alpha with the in-use marker. Locking shows the
// lock icon and hides the kind marker, and leaves the click alone. The buttons follow their power-ups
// until the canvas is destroyed. Main thread only.
class PowerUpCanvas final : public engine::CopyableComponent<PowerUpCanvas> {
public:
    static constexpr float ICON_PIXELS_PER_UNIT = 100.0f;
    static constexpr float WEAPON_ICON_ALPHA = 0.5f;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("m_canvas", &PowerUpCanvas::m_canvas),
                                       Field("m_powerUpBtn", &PowerUpCanvas::m_powerUpBtn),
                                       Field("m_powerUpTypeIcon", &PowerUpCanvas::m_powerUpTypeIcon));
    }

    PowerUpCanvas();
    // A copy binds nothing: the original's power-ups are its own.
    PowerUpCanvas(const PowerUpCanvas& a_other);
    ~PowerUpCanvas() override;

    // Prepares button i for slot i of the manager's group. Both managers must outlive the canvas.
    void Initialize(IPowerUpManager& a_modelPowerUpManager, services::IAssetBundleManager& a_modelAssetBundleManager);

    // Reading
    [[nodiscard]] engine::ui::Canvas* Canvas() const noexcept { return m_canvas.Get(); }
    [[nodiscard]] const std::vector<ButtonPowerUp>& Buttons() const noexcept { return m_powerUpBtn; }

protected:
    void OnDestroy() override;

private:
    class ButtonBinding;

    void Prepare(const ButtonPowerUp& a_button, const std::shared_ptr<IPowerUp>& a_powerUp);
    void RequestIcon(const ButtonPowerUp& a_button, const IPowerUp& a_powerUp);
    static void ShowIcon(const ButtonPowerUp& a_button, const std::shared_ptr<engine::Texture2D>& a_texture);

    engine::Ref<engine::ui::Canvas> m_canvas{};
    std::vector<ButtonPowerUp> m_powerUpBtn{};
    std::vector<engine::AssetRef<engine::Sprite>> m_powerUpTypeIcon{};
    IPowerUpManager* m_modelPowerUpManager{};
    services::IAssetBundleManager* m_modelAssetBundleManager{};
    std::vector<std::unique_ptr<ButtonBinding>> m_bindings{};
    frame::ZVKCompositeDisposable m_subscriptions{};
};

} // namespace tapgame

// Templates give a button as {"m_powerUpBtn": path, "m_powerUpSlot": path, "m_powerUpBgImg": path, …}.
template <> struct engine::FieldKind<tapgame::ButtonPowerUp> {
    static void Read(const Json& a_json, tapgame::ButtonPowerUp& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(tapgame::ButtonPowerUp& a_value, const CloneContext& a_context);
};
