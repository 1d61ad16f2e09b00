#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tournament/trunk/TrunkItems.h"

namespace engine {
class Sprite;
class Transform;
} // namespace engine

namespace tournament::TournamentViewParts {

class TrunkSlot;

// One entry of the trunk picker's list: an owned item with its icon, name and amount, dragged onto a slot
// or tapped for its detail.
//
//   entry.Initialize(name, amount, canvas, item, ItemSub::PowerUp, playSound, [this](int a_position) { … });
//   entry.SetImage(icon);                     // when the icon has arrived
//
// An entry is `selected` while a slot holds it (or, in Accessory mode, while its sub-category's slot is
// filled) and `inactive` when its amount is 0; neither can be dragged. A drag shows a copy under the
// canvas that follows the pointer; the copy goes when the drag ends. Entries are pooled by the picker and
// re-initialised for each listing. Main thread only.
class TrunkEntry final : public engine::CopyableComponent<TrunkEntry>,
                         public engine::ui::IBeginDragHandler,
                         public engine::ui::IDragHandler,
                         public engine::ui::IEndDragHandler {
public:
    // The alpha of an entry that cannot be dragged, and the scale of the drag copy.
    static constexpr float DIMMED_ALPHA{0.25f};
    static constexpr float DRAG_COPY_SCALE{0.9f};
    // The drag copy sits this far above the pointer, so the finger does not hide it.
    static constexpr float DRAG_COPY_LIFT{50.0f};

    using PlaySoundAction = std::function<void(const std::shared_ptr<engine::AudioClip>&)>;

    TrunkEntry() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(
            Field("m_image", &TrunkEntry::m_image), Field("m_canvasGroup", &TrunkEntry::m_canvasGroup),
            Field("m_textName", &TrunkEntry::m_textName), Field("m_textAmount", &TrunkEntry::m_textAmount),
            Field("m_button", &TrunkEntry::m_button), Field("m_loadingSpinner", &TrunkEntry::m_loadingSpinner),
            Field("m_nameColors", &TrunkEntry::m_nameColors), Field("m_dragClip", &TrunkEntry::m_dragClip));
    }

    void Initialize(const std::string& a_name, const std::string& a_amount, engine::Transform* a_canvas,
                    const GeneralItem& a_item, ItemSub a_sub, PlaySoundAction a_playSound,
                    std::function<void(int)> a_onButtonPress);
    void SetImage(const std::shared_ptr<engine::Sprite>& a_sprite);
    // Draggable again, unless its amount is 0.
    void ResetEntry();
    // Locked while a slot holds it or its sub-category.
    void Lock();
    // The alpha of the icon and both texts, keeping their colours.
    void Undrageable(float a_alpha);

    [[nodiscard]] const std::optional<GeneralItem>& DTO() const noexcept { return m_dto; }
    [[nodiscard]] ItemSub Sub() const noexcept { return m_sub; }
    [[nodiscard]] bool IsDraggable() const noexcept { return !selected && !inactive; }
    [[nodiscard]] std::shared_ptr<engine::Sprite> Icon() const;
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] float Alpha() const;

    bool selected{};
    bool inactive{};
    engine::Ref<TrunkSlot> referenceSlot{};

    // Dragging
    void OnBeginDrag(engine::ui::PointerEventData& a_data) override;
    void OnDrag(engine::ui::PointerEventData& a_data) override;
    void OnEndDrag(engine::ui::PointerEventData& a_data) override;

private:
    engine::Ref<engine::ui::Image> m_image;
    engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;
    engine::Ref<engine::ui::Label> m_textName;
    engine::Ref<engine::ui::Label> m_textAmount;
    engine::Ref<engine::ui::Button> m_button;
    engine::Ref<engine::SceneObject> m_loadingSpinner;
    std::vector<engine::Color> m_nameColors;
    engine::AssetRef<engine::AudioClip> m_dragClip;

    std::optional<GeneralItem> m_dto{};
    ItemSub m_sub{ItemSub::None};
    engine::Ref<engine::SceneObject> placeHolder{};
    engine::Transform* canvasTransform{};
    PlaySoundAction PlaySound{};
};

} // namespace tournament::TournamentViewParts
