/*
 * Fits a picture to the crop canvas, lets two fingers zoom it and cuts the framed part out of a
 * capture. Init sets the picture's size, while OnFrame watches the touch count and hands each
 * two-finger frame to Scale, which changes the local scale and not the size. The scroll view's
 * enabled flag doubles as the pinch state: disabled means that a pinch is under way and its
 * reference values hold. Crop in the derived class reads the result back from the screen layout,
 * so what the canvas shows is what gets cut.
 */
#include "home/photo/PhotoSettings.h"

#include <algorithm>
#include <string>

#include "engine/core/Concatenate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Texture2D.h"
#include "frame/graphics/Texture2DExtensions.h"

namespace home {
namespace {

// Joined in one piece: g++ 12 at -O3 takes the chain of "(" + … for overlapping copies.
std::string Text(engine::Vector3 a_vector) {
    return engine::Concatenate("(", std::to_string(a_vector.x), ", ", std::to_string(a_vector.y), ", ",
                               std::to_string(a_vector.z), ")");
}

} // namespace

// A copy is a new mode's layout: the template's references, no pinch under way.
PhotoSettings::PhotoSettings(const PhotoSettings& a_other)
    : Component(a_other), IBeginDragHandler(a_other), IDragHandler(a_other), IEndDragHandler(a_other),
      m_root(a_other.m_root), m_scrollRect(a_other.m_scrollRect), m_rectTransform(a_other.m_rectTransform),
      m_rawRectTransform(a_other.m_rawRectTransform), m_rawImage(a_other.m_rawImage),
      m_borderImage(a_other.m_borderImage), m_recorder(a_other.m_recorder), m_canvas(a_other.m_canvas),
      m_canvasScaler(a_other.m_canvasScaler), m_cropMode(a_other.m_cropMode) {}

// Hides the layout as well as showing it, so an owner can pass one mode to several settings
// objects and just the matching ones stay visible.
void PhotoSettings::SetActive(CropMode a_mode) {
    if (engine::SceneObject* root = m_root.Get()) root->SetActive(a_mode == m_cropMode);
}

void PhotoSettings::Init(const std::shared_ptr<engine::Texture2D>& a_texture) {
    engine::ui::RawImage* image = m_rawImage.Get();
    engine::ui::RectTransform* picture = m_rawRectTransform.Get();
    const engine::ui::CanvasScaler* scaler = m_canvasScaler.Get();
    const engine::ui::Canvas* canvas = m_canvas.Get();
    // Tested before the first change, so a failed Init leaves the earlier picture and its size in
    // place.
    if (image == nullptr || picture == nullptr || scaler == nullptr || canvas == nullptr || !a_texture) {
        engine::Log::Error("PhotoSettings: the crop template lacks its picture, canvas or scaler, or there is no "
                           "picture; nothing is fitted");
        return;
    }
    // The canvas takes its scaled size from the scaler, which may not have run yet on a new part.
    engine::ui::Canvas::ForceUpdateCanvases();
    image->SetTexture(a_texture);
    // Has to follow SetTexture and come before the two reads below: it gives the rectangle the new
    // picture's own size, from which w and h take the proportions.
    image->SetNativeSize();
    const float w = picture->GetRect().width;
    const float h = picture->GetRect().height;
    const engine::Vector2 reference = scaler->ReferenceResolution();
    const auto* canvasRect = dynamic_cast<const engine::ui::RectTransform*>(&canvas->Object().GetTransform());
    // The canvas's actual rectangle is preferred; the reference resolution stands in when the
    // canvas has no RectTransform.
    const float cw = canvasRect != nullptr ? canvasRect->GetRect().width : reference.x;
    const float ch = canvasRect != nullptr ? canvasRect->GetRect().height : reference.y;
    // A picture wider, for its height, than the reference is tall for its width fills the width.
    if (reference.y / reference.x < w / h)
        picture->SetSizeDelta({cw, h * cw / w});
    else
        picture->SetSizeDelta({w * ch / h, ch});
}

// Any touch count other than two ends the pinch by enabling the scroll view again, which also
// makes the next pinch take a fresh reference.
void PhotoSettings::OnFrame() {
    engine::ui::ScrollRect* scroll = m_scrollRect.Get();
    if (engine::Input::TouchCount() == 2) {
        Scale();
    } else if (scroll != nullptr && !scroll->IsEnabled()) {
        scroll->SetEnabled(true);
    }
}

void PhotoSettings::Scale() {
    engine::ui::RectTransform* picture = m_rawRectTransform.Get();
    if (picture == nullptr) return;
    const engine::Vector2 p0 = engine::Input::GetTouch(0).m_position;
    const engine::Vector2 p1 = engine::Input::GetTouch(1).m_position;
    const float distance = (p0 - p1).Magnitude();
    engine::ui::ScrollRect* scroll = m_scrollRect.Get();
    // The first frame of a pinch takes its reference; the scroll view waits until a finger lifts.
    if (scroll == nullptr || scroll->IsEnabled()) {
        if (scroll != nullptr) scroll->SetEnabled(false);
        // Starting from the current scale makes the first frame's ratio 1, so the picture does not
        // jump when the second finger lands.
        m_initScale = picture->LocalScale().x;
        m_initDistance = distance;
    }
    const float shorter = std::min(picture->GetRect().width, picture->GetRect().height);
    // A picture whose shorter side is 1080 may shrink to 512 / 1080, about 0.474. An empty
    // rectangle gets 1 as its minimum, which avoids a division by zero.
    const float minScale = shorter > 0.0f ? MIN_SHORTER_SIDE / shorter : 1.0f;
    // Measured against the start of the pinch and not the previous frame, so rounding does not
    // build up. Fingers going from 200 to 300 apart at a starting scale of 1 give 1.5. Two fingers
    // that started on one point keep the starting scale. There is no upper limit.
    const float pinched = m_initDistance > 0.0f ? distance / m_initDistance * m_initScale : m_initScale;
    const float scale = std::max(pinched, minScale);
    const engine::Vector3 before = picture->LocalScale();
    picture->SetLocalScale({scale, scale, scale});
    engine::Log::Message(std::to_string(minScale) + " " + std::to_string(scale));
    engine::Log::Message(Text(before) + " " + Text(picture->LocalScale()));
}

std::shared_ptr<engine::Texture2D> PhotoSettingsProfileCrop::Crop() {
    frame::ScreenRecorder* recorder = m_recorder.Get();
    engine::ui::Canvas* canvas = m_canvas.Get();
    const engine::ui::CanvasScaler* scaler = m_canvasScaler.Get();
    const engine::ui::Image* border = m_borderImage.Get();
    if (recorder == nullptr || canvas == nullptr || scaler == nullptr || border == nullptr) {
        engine::Log::Error("PhotoSettingsProfileCrop: the crop template lacks its recorder, canvas, scaler or frame; "
                           "there is no cut");
        return nullptr;
    }
    const auto width = static_cast<int>(scaler->ReferenceResolution().x);
    const auto height = static_cast<int>(scaler->ReferenceResolution().y);
    canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
    const std::shared_ptr<engine::Texture2D> source = recorder->TakePhoto(width, height, nullptr, nullptr);
    canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
    // Tested after the canvas is back in overlay mode, so a failed capture does not leave it in
    // camera mode.
    if (!source) return nullptr;
    // A cast to a reference throws std::bad_cast on a mismatch, unlike the pointer casts above, so
    // the frame must sit on a RectTransform.
    const auto& frame = dynamic_cast<const engine::ui::RectTransform&>(border->Object().GetTransform());
    // A frame larger than the capture is cut to it, so that the cut stays inside the picture.
    const int dx = std::clamp(static_cast<int>(frame.GetRect().width), 1, width);
    // The lower bound of 1 keeps the cut from being empty. std::clamp needs its upper bound to be
    // no smaller, so the reference resolution must be at least 1 each way.
    const int dy = std::clamp(static_cast<int>(frame.GetRect().height), 1, height);
    // The frame gives its size but not its position; the cut is centred. A width of 1080 and a
    // frame of 600 give 540 - 300 = 240, so the cut spans 240 to 840. As dx is at most width, the
    // start cannot be negative.
    const auto x0 = static_cast<int>(static_cast<float>(width) * 0.5f - static_cast<float>(dx) * 0.5f);
    const auto y0 = static_cast<int>(static_cast<float>(height) * 0.5f - static_cast<float>(dy) * 0.5f);
    return frame::Texture2DExtensions::Crop(*source, x0, y0, dx, dy);
}

} // namespace home
