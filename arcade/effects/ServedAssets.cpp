/*
 * Turns tables of clip and controller entries into asset sources: each Serve function gives the
 * engine's folder server its folder, its entries and the function that builds one asset from one
 * entry.
 */
#include "arcade/effects/ServedAssets.h"

#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetFolder.h"

namespace arcade {
namespace {

std::shared_ptr<engine::AudioClip> MakeClip(const ClipEntry& a_clip) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{std::string(a_clip.m_name), a_clip.m_seconds});
}

// Parses the JSON only when called, so the state behaviours it names need to be registered by
// then, not earlier.
std::shared_ptr<engine::AnimatorController> MakeController(const ControllerEntry& a_controller) {
    return engine::AnimatorController::Parse(a_controller.m_json);
}

} // namespace

engine::AssetSource ServeClips(std::string_view a_folder, std::span<const ClipEntry> a_entries) {
    return engine::ServeAssetFolder<engine::AudioClip>(a_folder, a_entries, &MakeClip);
}

engine::AssetSource ServeControllers(std::string_view a_folder, std::span<const ControllerEntry> a_entries) {
    return engine::ServeAssetFolder<engine::AnimatorController>(a_folder, a_entries, &MakeController);
}

} // namespace arcade
