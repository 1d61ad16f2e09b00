/*
 * Connects the on-screen buttons to the power-ups of the current group, slot by slot. For a filled
 * slot, Initialize has Prepare request the icon, set the marker for its type, subscribe a
 * ButtonBinding to the cooldown and the lock, and route clicks to Activate. From then on the
 * bindings redraw the button as those values change, and the icon is put in when its load
 * completes. The subscriptions point into the bindings, so they must end before the bindings are
 * destroyed. The last two functions read a button's references from JSON and remap them when it is
 * cloned.
 */
#include "tapgame/powerups/PowerUpCanvas.h"

#include <cstddef>
#include <utility>

#include "backend/dto/store/ItemNomenclature.h"
#include "engine/core/Lifetime.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "frame/reactive/Listener.h"
#include "frame/ui/ReferenceRecordKind.h"
#include "frame/utils/PimboExtensions.h"
#include "services/assetbundles/AssetBundleRequest.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "tapgame/powerups/IPowerUp.h"
#include "tapgame/powerups/IPowerUpManager.h"
#include "tapgame/powerups/PowerUpGroup.h"

namespace tapgame {
namespace {

// These helpers accept null, so a button record may leave a graphic unset and the rest still
// updates.
void SetActive(engine::SceneObject* a_object, bool a_active) {
    if (a_object != nullptr) a_object->SetActive(a_active);
}

void SetShown(engine::ui::Image* a_image, bool a_shown) {
    if (a_image != nullptr) a_image->Object().SetActive(a_shown);
}

void SetAlpha(engine::ui::Image* a_image, float a_alpha) {
    if (a_image != nullptr) a_image->SetColor(frame::PimboExtensions::SetAlpha(a_image->GetColor(), a_alpha));
}

} // namespace

// One button following its power-up's cooldown and lock. The canvas owns it and ends its subscriptions
// before it goes.
class PowerUpCanvas::ButtonBinding {
public:
    ButtonBinding(ButtonPowerUp a_button, PowerUpType a_type) : m_button(std::move(a_button)), m_type(a_type) {}
    // Listeners hold this object's address, so a copy would not receive their calls.
    ButtonBinding(const ButtonBinding&) = delete;
    ButtonBinding& operator=(const ButtonBinding&) = delete;

    void OnCooldown(const float& a_cooldown) {
        // The comparison is exact: 0.99 leaves the button disabled, so whatever refills a cooldown
        // must finish on exactly 1.
        if (engine::ui::Button* button = m_button.Button()) button->SetInteractable(a_cooldown == 1.0f);
        if (m_type != PowerUpType::SingleUse) {
            // The fill is the cooldown itself, so 0.5 shows half the image.
            if (engine::ui::Image* image = m_button.Image()) image->SetFillAmount(a_cooldown);
            return;
        }
        // A spent single-use power-up looks like an empty slot.
        const bool spent = a_cooldown == 0.0f;
        // Only exactly 0 counts as spent. The slot graphic and the three images swap, and any
        // other value swaps them back.
        SetActive(m_button.Slot(), spent);
        SetShown(m_button.Background(), !spent);
        SetShown(m_button.Image(), !spent);
        SetShown(m_button.PowerUpTypeImage(), !spent);
    }

    // The lock graphic and the type marker replace each other, so one is hidden whenever the other
    // is shown.
    void OnLocked(const bool& a_locked) {
        SetShown(m_button.PowerUpLocked(), a_locked);
        SetShown(m_button.PowerUpTypeImage(), !a_locked);
    }

private:
    ButtonPowerUp m_button;
    PowerUpType m_type;
};

PowerUpCanvas::PowerUpCanvas() = default;

PowerUpCanvas::~PowerUpCanvas() = default;

// Only the references and icons set up in the template are copied. The managers, bindings and
// subscriptions start empty, so the copy needs its own Initialize.
PowerUpCanvas::PowerUpCanvas(const PowerUpCanvas& a_other)
    : CopyableComponent(a_other), m_canvas(a_other.m_canvas), m_powerUpBtn(a_other.m_powerUpBtn),
      m_powerUpTypeIcon(a_other.m_powerUpTypeIcon) {}

void PowerUpCanvas::Initialize(IPowerUpManager& a_modelPowerUpManager,
                               services::IAssetBundleManager& a_modelAssetBundleManager) {
    m_modelPowerUpManager = &a_modelPowerUpManager;
    // This has to be set before the loop, because Prepare reaches it through RequestIcon.
    m_modelAssetBundleManager = &a_modelAssetBundleManager;
    const PowerUpGroup& group = a_modelPowerUpManager.PowerUps();
    // Buttons pair with slots by index, and the loop stops at the shorter side: with three
    // buttons, slots from index 3 on are not shown.
    for (std::size_t slot = 0; slot < PowerUpGroup::SLOT_COUNT && slot < m_powerUpBtn.size(); ++slot)
        Prepare(m_powerUpBtn[slot], group.Slot(slot));
}

void PowerUpCanvas::Prepare(const ButtonPowerUp& a_button, const std::shared_ptr<IPowerUp>& a_powerUp) {
    if (!a_powerUp) {
        // The template's empty-slot graphic shows, and nothing is bound.
        SetShown(a_button.Background(), false);
        SetShown(a_button.Image(), false);
        SetShown(a_button.PowerUpTypeImage(), false);
        return;
    }
    RequestIcon(a_button, *a_powerUp);
    const PowerUpType type = a_powerUp->Type();
    // The type's numeric value picks the marker, so the order of m_powerUpTypeIcon must follow
    // PowerUpType. A list that is too short leaves the template's marker in place.
    const auto kind = static_cast<std::size_t>(type);
    if (engine::ui::Image* marker = a_button.PowerUpTypeImage(); marker != nullptr && kind < m_powerUpTypeIcon.size())
        marker->SetSprite(m_powerUpTypeIcon[kind].Shared());
    if (type == PowerUpType::Weapon) {
        // A weapon is always in use.
        SetAlpha(a_button.Background(), WEAPON_ICON_ALPHA);
        SetAlpha(a_button.Image(), WEAPON_ICON_ALPHA);
        SetActive(a_button.PowerUpInUse(), true);
    }

    // Each binding has its own heap allocation, so this reference and the listeners bound to it
    // stay valid while m_bindings grows.
    ButtonBinding& binding = *m_bindings.emplace_back(std::make_unique<ButtonBinding>(a_button, type));
    // Notifying on subscribe applies the current cooldown and lock at once, so the button is right
    // before either value changes.
    m_subscriptions.Add(
        a_powerUp->GetCooldown().Subscribe(frame::Listener<float>::Bind<&ButtonBinding::OnCooldown>(binding),
                                           frame::NotifyOnSubscribe::Yes),
        a_powerUp->SetLocked().Subscribe(frame::Listener<bool>::Bind<&ButtonBinding::OnLocked>(binding),
                                         frame::NotifyOnSubscribe::Yes));
    // The listener holds a shared pointer, which keeps the power-up alive for as long as the
    // listener exists.
    if (engine::ui::Button* button = a_button.Button())
        (void)button->OnClick().AddListener(GetLifetime(), [powerUp = a_powerUp] { powerUp->Activate(); });
}

void PowerUpCanvas::RequestIcon(const ButtonPowerUp& a_button, const IPowerUp& a_powerUp) {
    m_modelAssetBundleManager->LoadSingleAsset(services::AssetBundleRequest<engine::Texture2D>(
        services::ItemNomenclature::GetIconBundle(a_powerUp), services::ItemNomenclature::GetItemIcon(a_powerUp),
        engine::BindToLifetime(GetLifetime(), [a_button](std::shared_ptr<engine::Texture2D> a_texture) {
            ShowIcon(a_button, a_texture);
        })));
}

void PowerUpCanvas::ShowIcon(const ButtonPowerUp& a_button, const std::shared_ptr<engine::Texture2D>& a_texture) {
    if (!a_texture) return; // the icon bundle lacks it: the button keeps its template graphic
    // The sprite covers the whole texture with its pivot in the middle: a 128 by 64 texture gives
    // the rectangle 0, 0, 128, 64.
    const std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(
        a_texture,
        engine::Rect{0.0f, 0.0f, static_cast<float>(a_texture->Width()), static_cast<float>(a_texture->Height())},
        {0.5f, 0.5f}, ICON_PIXELS_PER_UNIT);
    // Both images share the sprite, but OnCooldown changes the fill of Image alone, so Background
    // keeps the whole icon.
    if (engine::ui::Image* background = a_button.Background()) background->SetSprite(sprite);
    if (engine::ui::Image* image = a_button.Image()) image->SetSprite(sprite);
    SetActive(a_button.Slot(), false);
}

void PowerUpCanvas::OnDestroy() {
    // The order matters: with the bindings cleared first, a cooldown change could still call a
    // listener on a destroyed binding.
    m_subscriptions.Dispose();
    m_bindings.clear();
}

} // namespace tapgame

void engine::FieldKind<tapgame::ButtonPowerUp>::Read(const Json& a_json, tapgame::ButtonPowerUp& a_value,
                                                     const JsonPath& a_path, FieldReadContext& a_context) {
    // The quoted names are the keys looked up in the JSON, so renaming one here means changing the
    // saved data as well.
    frame::ReadReferenceRecord(a_json, a_path, a_context, "a power-up button",
                               frame::ReferenceMember<ui::Button>{"m_powerUpBtn", a_value.m_powerUpBtn},
                               frame::ReferenceMember<SceneObject>{"m_powerUpSlot", a_value.m_powerUpSlot},
                               frame::ReferenceMember<ui::Image>{"m_powerUpBgImg", a_value.m_powerUpBgImg},
                               frame::ReferenceMember<ui::Image>{"m_powerUpImg", a_value.m_powerUpImg},
                               frame::ReferenceMember<SceneObject>{"m_powerUpInUse", a_value.m_powerUpInUse},
                               frame::ReferenceMember<ui::Image>{"m_powerUpLocked", a_value.m_powerUpLocked},
                               frame::ReferenceMember<ui::Image>{"m_powerUpTypeImg", a_value.m_powerUpTypeImg});
}

void engine::FieldKind<tapgame::ButtonPowerUp>::Remap(tapgame::ButtonPowerUp& a_value, const CloneContext& a_context) {
    // A reference added to Read must be added here too, or a cloned button would keep the
    // original's object for it.
    frame::RemapReferenceRecord(a_context, a_value.m_powerUpBtn, a_value.m_powerUpSlot, a_value.m_powerUpBgImg,
                                a_value.m_powerUpImg, a_value.m_powerUpInUse, a_value.m_powerUpLocked,
                                a_value.m_powerUpTypeImg);
}
