#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "tournament/trunk/TrunkItems.h"

namespace engine {
class Sprite;
class Transform;
} // namespace engine

namespace tournament::TournamentViewParts {

class TrunkEntry;

// One slot of the trunk picker: empty, or filled with an item, from a list entry it took (its
// `reference`) or from the caller's selection (no reference).
//
//   slot.OnSelected = [this](const GeneralItem& a_item, std::size_t a_index) { … };
//   slot.SetSelected(entry);          // an entry of another kind goes to the slots of its kind instead
//   slot.ResetSlot();                 // empty again; its entry is released
//
// A tap empties it, an entry dropped on it fills it, and in PowerUp mode a filled slot dragged onto
// another exchanges their places; dragged anywhere else it empties. Main thread only.
class TrunkSlot final : public engine::CopyableComponent<TrunkSlot>,
                        public engine::ui::IDropHandler,
                        public engine::ui::IPointerClickHandler,
                        public engine::ui::IBeginDragHandler,
                        public engine::ui::IDragHandler,
                        public engine::ui::IEndDragHandler {
public:
    // The alpha of the picture of a slot being dragged.
    static constexpr float DRAG_COPY_ALPHA{0.6f};

    TrunkSlot() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("m_emptyImage", &TrunkSlot::m_emptyImage),
                                       Field("m_selectedImage", &TrunkSlot::m_selectedImage),
                                       Field("m_loadingSpinner", &TrunkSlot::m_loadingSpinner));
    }

    // Set by the picker.
    std::size_t m_index{};
    ItemSub Sub{ItemSub::None};
    engine::Transform* canvasTransform{};
    std::function<void(TrunkEntry&)> findSlot{};
    std::function<void(const GeneralItem&, std::size_t)> OnSelected{};
    std::function<void(std::size_t, int)> OnDeselected{};
    std::function<void(int, int)> ChangeOrder{};

    // Filling and emptying.
    void SetSelected(TrunkEntry& a_entry);
    // Filled from the caller's selection: no entry of the list holds the item.
    void SetPreselected(const GeneralItem& a_item);
    void ResetSlot();
    // Forgets the entry it took, as a new listing does, without releasing it.
    void ForgetReference() noexcept;
    void SetImage(const std::shared_ptr<engine::Sprite>& a_sprite);
    void SetLoading();

    [[nodiscard]] bool IsSelected() const noexcept { return isSelected; }
    [[nodiscard]] bool IsDragging() const noexcept { return isDraging; }
    [[nodiscard]] const std::optional<GeneralItem>& DTO() const noexcept { return m_dto; }
    [[nodiscard]] TrunkEntry* Reference() const noexcept;
    [[nodiscard]] engine::ui::Image* SelectedImage() const noexcept { return m_selectedImage.Get(); }

    // Pointer events
    void OnDrop(engine::ui::PointerEventData& a_data) override;
    void OnPointerClick(engine::ui::PointerEventData& a_data) override;
    void OnBeginDrag(engine::ui::PointerEventData& a_data) override;
    void OnDrag(engine::ui::PointerEventData& a_data) override;
    void OnEndDrag(engine::ui::PointerEventData& a_data) override;

private:
    engine::Ref<engine::ui::Image> m_emptyImage;
    engine::Ref<engine::ui::Image> m_selectedImage;
    engine::Ref<engine::ui::Image> m_loadingSpinner;

    bool isSelected{};
    bool isDraging{};
    std::optional<GeneralItem> m_dto{};
    engine::Ref<TrunkEntry> reference{};
    engine::Ref<engine::SceneObject> placeHolder{};
};

} // namespace tournament::TournamentViewParts
