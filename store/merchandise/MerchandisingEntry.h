#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/json/FieldList.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace store {

// One tile of the merchandise mosaic: it cycles through its product's photos with a cross-fade, each photo
// shown for 6, 8, 10 or 12 s, and shows its spinner while the photo on show has not arrived.
//
//   entry.SetImageCount(product.m_images.size());      // empty slots; the first change comes later
//   entry.AddImage(0, sprite);                          // fades the photo in when slot 0 is on show
//
// A product without photos shows the broken-image sprite and never changes. Times are the scaled game
// clock's. Main thread only.
class MerchandisingEntry final : public engine::CopyableComponent<MerchandisingEntry> {
public:
    static constexpr float FADE_SECONDS{1.0f};
    // Intervals are twice a whole number from MIN_HALF_INTERVAL to MAX_HALF_INTERVAL seconds.
    static constexpr int MIN_HALF_INTERVAL{3};
    static constexpr int MAX_HALF_INTERVAL{6};

    MerchandisingEntry() = default;
    MerchandisingEntry(const MerchandisingEntry& a_other);

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = MerchandisingEntry;
        return engine::json::FieldList(Field("m_button", &Self::m_button), Field("m_image", &Self::m_image),
                                       Field("m_spinner", &Self::m_spinner),
                                       Field("m_brokenImage", &Self::m_brokenImage));
    }

    // Photos
    void SetImageCount(std::size_t a_count);
    // Out-of-range slots are ignored.
    void AddImage(std::size_t a_slot, std::shared_ptr<engine::Sprite> a_sprite);
    void BrokenImage(std::size_t a_slot);
    // Fades the shown slot out and in again with its photo, or the spinner while it has none.
    void UpdateImage();
    // The next interval, from now.
    void CalculateNextTime();

    // Reading
    [[nodiscard]] engine::ui::Button* Button() const { return m_button.Get(); }
    [[nodiscard]] engine::ui::Image* Image() const { return m_image.Get(); }
    [[nodiscard]] std::size_t ShownSlot() const noexcept { return m_index; }
    [[nodiscard]] int TimeToNextChange() const noexcept { return m_timeToNextChange; }

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    void ShowSlot();
    void ShowSpinner(bool a_shown) const;

    engine::Ref<engine::ui::Button> m_button;
    engine::Ref<engine::ui::Image> m_image;
    engine::Ref<engine::SceneObject> m_spinner;
    engine::AssetRef<engine::Sprite> m_brokenImage;

    std::vector<std::shared_ptr<engine::Sprite>> m_images;
    std::size_t m_index{};
    float m_lastChange{};
    int m_timeToNextChange{};
    engine::tween::Sequence m_sequence{};
};

} // namespace store
