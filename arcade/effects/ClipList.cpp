/*
 * Picks one clip reference of a list at random and returns the clip it shares.
 */
#include "arcade/effects/ClipList.h"

#include "frame/utils/ZVKListExtensions.h"

namespace arcade {

std::shared_ptr<engine::AudioClip> RandomClip(const ClipList& a_clips) {
    if (a_clips.empty()) return nullptr;
    return frame::ZVKListExtensions::RandomElement(a_clips).Shared();
}

} // namespace arcade
