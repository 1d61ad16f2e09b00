#include "frame/FrameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "frame/audio/GenericAudioSources.h"

namespace frame {

void RegisterFrameComponents() {
    engine::ComponentRegistry::Register<GenericAudioSources>("GenericAudioSources");
}

} // namespace frame
