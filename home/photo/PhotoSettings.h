#pragma once

#include <memory>
#include <set>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "frame/photo/ScreenRecorder.h"
#include "home/photo/CropMode.h"

namespace engine {
class SceneObject;
class Texture2D;
} // namespace engine

namespace home {

// One crop mode's layout and rules: the picture fitted to the canvas, panned with one finger by the scroll
// view, pinch-zoomed with two (never below a shorter side of MIN_SHORTER_SIDE units), and the cut.
//
//   settings.SetActive(CropMode::ProfilePicture);     // shows this mode's layout
//   settings.Init(picture);                           // fits the picture
//   const std::shared_ptr<engine::Texture2D> cut = settings.Crop();
//
// The pinch reference (scale and finger distance) is taken anew at the start of every pinch. Main thread
// only; one concrete class per mode.
class PhotoSettings : public engine::Component,
                      public engine::ui::IBeginDragHandler,
                      public engine::ui::IDragHandler,
                      public engine::ui::IEndDragHandler {
public:
    // The shorter side the picture keeps at least, in canvas units.
    static constexpr float MIN_SHORTER_SIDE{512.0f};

    // Mode and picture
    void SetActive(CropMode a_mode);
    void Init(const std::shared_ptr<engine::Texture2D>& a_texture);
    [[nodiscard]] virtual std::shared_ptr<engine::Texture2D> Crop() = 0;

    // The scroll view does the panning; these only take the events.
    void OnDrag(engine::ui::PointerEventData& /*a_data*/) override {}
    void OnBeginDrag(engine::ui::PointerEventData& /*a_data*/) override {}
    void OnEndDrag(engine::ui::PointerEventData& /*a_data*/) override {}

    [[nodiscard]] engine::SceneObject* Root() const noexcept { return m_root.Get(); }
    [[nodiscard]] engine::ui::RectTransform* RectTransform() const noexcept { return m_rectTransform.Get(); }
    [[nodiscard]] engine::ui::RectTransform* RawRectTransform() const noexcept { return m_rawRectTransform.Get(); }
    [[nodiscard]] engine::ui::Image* BorderImage() const noexcept { return m_borderImage.Get(); }

protected:
    PhotoSettings() = default;
    PhotoSettings(const PhotoSettings& a_other);

    void OnCreate() override { m_touchIds.clear(); }
    void OnFrame() override;

    // The fields every mode's template gives, for the concrete class's field list.
    template <typename Self> static auto SettingsFields() {
        using engine::json::Field;
        return engine::json::FieldList(
            Field("m_root", &Self::m_root), Field("m_scrollRect", &Self::m_scrollRect),
            Field("m_rectTransform", &Self::m_rectTransform), Field("m_rawRectTransform", &Self::m_rawRectTransform),
            Field("m_rawImage", &Self::m_rawImage), Field("m_borderImage", &Self::m_borderImage),
            Field("m_recorder", &Self::m_recorder), Field("m_canvas", &Self::m_canvas),
            Field("m_canvasScaler", &Self::m_canvasScaler), Field("m_cropMode", &Self::m_cropMode));
    }

    engine::Ref<engine::SceneObject> m_root;
    engine::Ref<engine::ui::ScrollRect> m_scrollRect;
    engine::Ref<engine::ui::RectTransform> m_rectTransform;
    engine::Ref<engine::ui::RectTransform> m_rawRectTransform;
    engine::Ref<engine::ui::RawImage> m_rawImage;
    engine::Ref<engine::ui::Image> m_borderImage;
    engine::Ref<frame::ScreenRecorder> m_recorder;
    engine::Ref<engine::ui::Canvas> m_canvas;
    engine::Ref<engine::ui::CanvasScaler> m_canvasScaler;
    CropMode m_cropMode{CropMode::ProfilePicture};

private:
    void Scale();

    std::set<int> m_touchIds{};
    float m_initScale{1.0f};
    float m_initDistance{};
};

// The profile picture's mode: the cut is the frame's rectangle, centred in a capture of the crop canvas
// at its reference resolution.
class PhotoSettingsProfileCrop final : public engine::CopyableComponent<PhotoSettingsProfileCrop, PhotoSettings> {
public:
    PhotoSettingsProfileCrop() = default;

    static auto SerializedFields() { return SettingsFields<PhotoSettingsProfileCrop>(); }

    [[nodiscard]] std::shared_ptr<engine::Texture2D> Crop() override;
};

} // namespace home
