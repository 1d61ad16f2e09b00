#pragma once

#include <memory>
#include <string>

#include "frame/itembackground/IAudioClipBundleLoader.h"
#include "frame/mvvm/ZVKViewPartModel.h"

namespace frame {

// The model of an item backdrop: where its sounds come from and whether to play one.
//
//   auto model = std::make_shared<ItemBackgroundModel>(loader, "itemsounds", true);
//   background.Construct(model);
//
// Main thread only.
class ItemBackgroundModel : public ZVKViewPartModel {
public:
    // Throws std::invalid_argument for no loader.
    ItemBackgroundModel(std::shared_ptr<IAudioClipBundleLoader> a_manager, std::string a_audioBundle, bool a_playSound);

    [[nodiscard]] bool PlaySound() const noexcept { return m_playSound; }
    // Loads a clip of the model's audio bundle; a_onLoad gets it, or null when it is missing, and is
    // skipped once the model has been disposed.
    void LoadAudio(const std::string& a_clipName, IAudioClipBundleLoader::OnClip a_onLoad);

private:
    std::shared_ptr<IAudioClipBundleLoader> m_manager;
    std::string m_audioBundle;
    bool m_playSound{};
};

} // namespace frame
