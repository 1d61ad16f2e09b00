/*
 * Hands clip requests to a shared bundle loader under one fixed bundle name, tying each callback
 * to the model's lifetime.
 */
#include "frame/itembackground/ItemBackgroundModel.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Lifetime.h"

namespace frame {

ItemBackgroundModel::ItemBackgroundModel(std::shared_ptr<IAudioClipBundleLoader> a_manager, std::string a_audioBundle,
                                         bool a_playSound)
    : m_manager(std::move(a_manager)), m_audioBundle(std::move(a_audioBundle)), m_playSound(a_playSound) {
    // Tests the member because the move above has already emptied a_manager.
    if (!m_manager) throw std::invalid_argument("ItemBackgroundModel: no asset-bundle manager to load sounds with");
}

void ItemBackgroundModel::LoadAudio(const std::string& a_clipName, IAudioClipBundleLoader::OnClip a_onLoad) {
    // The loader may answer late; the lifetime binding keeps a_onLoad from running on a model that
    // is gone.
    m_manager->LoadAudioClip(m_audioBundle, a_clipName, engine::BindToLifetime(GetLifetime(), std::move(a_onLoad)));
}

} // namespace frame
