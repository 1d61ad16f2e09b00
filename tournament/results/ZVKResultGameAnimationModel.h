#pragma once

#include <functional>
#include <memory>
#include <string>

#include "frame/mvvm/ZVKViewPartModel.h"
#include "frame/reactive/ZVKReactiveProperty.h"

namespace engine {
class Texture2D;
}

namespace services {
class IMediaManager;
}

namespace tournament {

// The model of the winner or loser photo animation: the logged player's big photo, and who hears that the
// animation is nearly over.
//
//   auto animation = resultModel.GetAnimationModel();
//   animation->Photo().Subscribe(…);            // null: no photo, the part shows its placeholder
//   animation->GetPhoto();
//   animation->SetOnAnimationFinished([this] { GoOn(); });
//
// A failed download leaves the photo as it is (the media manager logs it). The media manager outlives the
// model (the result screen's model keeps both). Main thread only.
class ZVKResultGameAnimationModel final : public frame::ZVKViewPartModel {
public:
    using Texture = std::shared_ptr<engine::Texture2D>;

    ZVKResultGameAnimationModel(std::string a_uploadId, services::IMediaManager& a_mediaManager);

    [[nodiscard]] frame::ZVKReactiveProperty<Texture>& Photo() noexcept { return m_photo; }
    void SetOnAnimationFinished(std::function<void()> a_onFinished) { m_onAnimationFinished = std::move(a_onFinished); }

    // No upload id sets no photo at once; otherwise the cached or downloaded photo, kept in the cache.
    void GetPhoto();
    void EndAnim() const;

private:
    std::string m_uploadId;
    services::IMediaManager& m_mediaManager;
    frame::ZVKReactiveProperty<Texture> m_photo{Texture{}};
    std::function<void()> m_onAnimationFinished{};
};

} // namespace tournament
