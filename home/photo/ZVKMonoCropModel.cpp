/*
 * Holds the picture, the mode and the owner's two callbacks for the crop part, and forwards its
 * confirm or close to the matching callback.
 */
#include "home/photo/ZVKMonoCropModel.h"

#include <utility>

#include "engine/render/Texture2D.h"

namespace home {

ZVKMonoCropModel::ZVKMonoCropModel(CropMode a_cropMode, std::shared_ptr<engine::Texture2D> a_cameraPicture,
                                   SelectedHandler a_onSelected, CloseHandler a_onClose)
    : m_cameraPicture(std::move(a_cameraPicture)), m_cropMode(a_cropMode),
      m_onSelectedPhotoHandler(std::move(a_onSelected)), m_onClosePhotoHandler(std::move(a_onClose)) {}

void ZVKMonoCropModel::ConfirmClick(std::shared_ptr<engine::Texture2D> a_texture) const {
    // An empty std::function throws when called, so a missing handler is skipped and the cut is
    // dropped.
    if (m_onSelectedPhotoHandler) m_onSelectedPhotoHandler(std::move(a_texture));
}

void ZVKMonoCropModel::CloseClick() const {
    if (m_onClosePhotoHandler) m_onClosePhotoHandler();
}

} // namespace home
