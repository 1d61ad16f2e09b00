#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace frame {

// The one service an item backdrop needs of the asset-bundle manager: an audio clip loaded by name from a
// bundle, delivered later on the main thread (null when the bundle has no such clip).
//
//   loader.LoadAudioClip("itemsounds", "Sparkle", [](std::shared_ptr<const engine::AudioClip> a_clip) { ... });
//
// The asset-bundle manager's single-asset load serves it; tests use a scripted loader.
class IAudioClipBundleLoader {
public:
    using OnClip = std::function<void(std::shared_ptr<const engine::AudioClip>)>;

    virtual ~IAudioClipBundleLoader() = default;

    virtual void LoadAudioClip(const std::string& a_bundleName, const std::string& a_clipName, OnClip a_onLoad) = 0;
};

} // namespace frame
