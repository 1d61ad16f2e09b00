/*
 * Ties the names used in screen templates to the component classes they stand for, after
 * installing the clips that those templates may refer to.
 */
#include "tapgame/frame/TapGameFrameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "tapgame/frame/GameClipCollections.h"
#include "tapgame/frame/GameCommonGUI.h"
#include "tapgame/frame/GameFlyers.h"
#include "tapgame/frame/GameHudParts.h"
#include "tapgame/frame/TapGameClips.h"
#include "tapgame/frame/TapperAudioSources.h"

namespace tapgame {

void RegisterTapGameFrameComponents() {
    using engine::ComponentRegistry;
    // Comes first so that the clip source is in place before the components are registered.
    TapGameClips::Install();
    // The string is the key, independent of the class's C++ name, so changing one breaks templates
    // that still use the old text.
    ComponentRegistry::Register<TapperAudioSources>("TapperAudioSources");
    ComponentRegistry::Register<MainMusicCollection>("MainMusicCollection");
    ComponentRegistry::Register<MainSoundCollection>("MainSoundCollection");
    ComponentRegistry::Register<TutorialMusicCollection>("TutorialMusicCollection");
    ComponentRegistry::Register<GameCommonGUI>("GameCommonGUI");
    ComponentRegistry::Register<ExtraScore>("ExtraScore");
    ComponentRegistry::Register<ExtraTime>("ExtraTime");
    ComponentRegistry::Register<TapperCommonGUI>("TapperCommonGUI");
    ComponentRegistry::Register<CameraCanvas>("CameraCanvas");
}

} // namespace tapgame
