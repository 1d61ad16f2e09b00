#include "tapgame/frame/TapGameFrameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "tapgame/frame/GameClipCollections.h"
#include "tapgame/frame/TapperAudioSources.h"

namespace tapgame {

void RegisterTapGameFrameComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<TapperAudioSources>("TapperAudioSources");
    ComponentRegistry::Register<MainMusicCollection>("MainMusicCollection");
    ComponentRegistry::Register<MainSoundCollection>("MainSoundCollection");
    ComponentRegistry::Register<TutorialMusicCollection>("TutorialMusicCollection");
}

} // namespace tapgame
