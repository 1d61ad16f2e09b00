#include "frame/FrameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "frame/audio/GenericAudioSources.h"
#include "frame/notices/PopUpUIComponent.h"

namespace frame {

void RegisterFrameComponents() {
    engine::ComponentRegistry::Register<GenericAudioSources>("GenericAudioSources");
    engine::ComponentRegistry::Register<PopUpUIComponent>("PopUpUIComponent");
}

} // namespace frame
