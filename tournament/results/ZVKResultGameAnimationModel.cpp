/*
 * Fetches one photo by its upload id into a reactive property and passes on the end of the
 * animation. GetPhoto() and EndAnim() are independent of each other.
 */
#include "tournament/results/ZVKResultGameAnimationModel.h"

#include <utility>

#include "backend/media/Resource.h"
#include "engine/core/Lifetime.h"
#include "services/media/IMediaManager.h"

namespace tournament {

ZVKResultGameAnimationModel::ZVKResultGameAnimationModel(std::string a_uploadId,
                                                         services::IMediaManager& a_mediaManager)
    : m_uploadId(std::move(a_uploadId)), m_mediaManager(a_mediaManager) {}

void ZVKResultGameAnimationModel::GetPhoto() {
    if (m_uploadId.empty()) {
        m_photo.SetValue(nullptr);
        return;
    }
    // The answer may come later, and its callback writes through this, so it is bound to the
    // model's lifetime.
    m_mediaManager.GetResourceFromCacheOrDownload(
        m_uploadId, m_uploadId,
        engine::BindToLifetime(GetLifetime(),
                               [this](const backend::Resource& a_photo) { m_photo.SetValue(a_photo.ToTexture2D()); }),
        [](const std::string&) {}, backend::SaveIntoCache::Yes, backend::ForceDownload::No);
}

void ZVKResultGameAnimationModel::EndAnim() const {
    // Calling an empty std::function would throw, so with no listener set the end passes silently.
    if (m_onAnimationFinished) m_onAnimationFinished();
}

} // namespace tournament
