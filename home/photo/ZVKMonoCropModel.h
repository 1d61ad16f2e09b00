#pragma once

#include <functional>
#include <memory>

#include "engine/math/Vector3.h"
#include "frame/mvvm/ZVKViewPartModel.h"
#include "home/photo/CropMode.h"

namespace engine {
class Texture2D;
}

namespace home {

// The crop part's model: the picture to frame, the mode, and where the cut goes.
//
//   auto model = std::make_shared<ZVKMonoCropModel>(CropMode::ProfilePicture, picture,
//                                                   [this](auto a_cut) { Keep(a_cut); }, [this] { Back(); });
//
// Main thread only.
class ZVKMonoCropModel final : public frame::ZVKViewPartModel {
public:
    using SelectedHandler = std::function<void(std::shared_ptr<engine::Texture2D>)>;
    using CloseHandler = std::function<void()>;

    ZVKMonoCropModel(CropMode a_cropMode, std::shared_ptr<engine::Texture2D> a_cameraPicture,
                     SelectedHandler a_onSelected, CloseHandler a_onClose);

    [[nodiscard]] CropMode GetCropMode() const noexcept { return m_cropMode; }
    [[nodiscard]] const std::shared_ptr<engine::Texture2D>& CameraPicture() const noexcept { return m_cameraPicture; }

    void ConfirmClick(std::shared_ptr<engine::Texture2D> a_texture) const;
    void CloseClick() const;
    // One quarter turn, always the same way.
    [[nodiscard]] static engine::Vector3 RotateImage() { return {0.0f, 0.0f, -90.0f}; }

private:
    std::shared_ptr<engine::Texture2D> m_cameraPicture;
    CropMode m_cropMode;
    SelectedHandler m_onSelectedPhotoHandler;
    CloseHandler m_onClosePhotoHandler;
};

} // namespace home
