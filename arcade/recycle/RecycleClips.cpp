/*
 * Lists the Recycle clips by name and hands the list to one asset source, which Install creates on
 * its first call.
 */
#include "arcade/recycle/RecycleClips.h"

#include <array>

#include "arcade/effects/ServedAssets.h"

namespace arcade {
namespace {

// The count is part of the type, so a twelfth entry does not compile until 11 is raised.
constexpr std::array<ClipEntry, 11> CLIP_ENTRIES{{{"Success", 0.8f},
                                                  {"Failure", 0.9f},
                                                  {"Time", 1.5f},
                                                  {"GlassTrash1", 0.6f},
                                                  {"GlassTrash2", 0.5f},
                                                  {"BioTrash1", 0.6f},
                                                  {"BioTrash2", 0.7f},
                                                  {"PaperTrash1", 0.5f},
                                                  {"PaperTrash2", 0.6f},
                                                  {"PlasticTrash1", 0.5f},
                                                  {"PlasticTrash2", 0.6f}}};

} // namespace

void RecycleClips::Install() {
    // A function-local static is initialised once, so a second call skips ServeClips and the
    // source lives until the process ends.
    static const engine::AssetSource s_clips = ServeClips(FOLDER, CLIP_ENTRIES);
}

} // namespace arcade
