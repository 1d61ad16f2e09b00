/*
 * Ties the frame's shared component types to the names under which templates refer to them, with
 * one registry call per type. It keeps no state of its own, so the registry holds the whole
 * result.
 */
#include "frame/FrameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "frame/audio/GenericAudioSources.h"
#include "frame/components/ActivableChangingColorAndSonTypography.h"
#include "frame/components/ActivableChangingColorResource.h"
#include "frame/components/ActivableChangingImageResource.h"
#include "frame/components/DotAnimation.h"
#include "frame/components/LoadingSpinner.h"
#include "frame/components/LookAt.h"
#include "frame/components/MainCameraControllerComponent.h"
#include "frame/components/StoreViewerBounds.h"
#include "frame/components/StoryComicViewPart.h"
#include "frame/components/ZVKBounds.h"
#include "frame/components/spriteAssign.h"
#include "frame/components/testScript.h"
#include "frame/itembackground/ItemBackground.h"
#include "frame/notices/PopUpUIComponent.h"
#include "frame/photo/ScreenRecorder.h"

namespace frame {

// The compiler does not compare a name with its type: after a class is renamed the string still
// compiles unchanged, and templates that carry the old name depend on it staying so. A new
// component needs its header included above as well as a line here, because the type is passed as
// a template argument.
void RegisterFrameComponents() {
    engine::ComponentRegistry::Register<GenericAudioSources>("GenericAudioSources");
    engine::ComponentRegistry::Register<PopUpUIComponent>("PopUpUIComponent");
    engine::ComponentRegistry::Register<ActivableChangingColorResource>("ActivableChangingColorResource");
    engine::ComponentRegistry::Register<ActivableChangingImageResource>("ActivableChangingImageResource");
    engine::ComponentRegistry::Register<ActivableChangingColorAndSonTypography>(
        "ActivableChangingColorAndSonTypography");
    engine::ComponentRegistry::Register<ZVKBounds>("ZVKBounds");
    engine::ComponentRegistry::Register<StoreViewerBounds>("StoreViewerBounds");
    engine::ComponentRegistry::Register<DotAnimation>("DotAnimation");
    engine::ComponentRegistry::Register<LoadingSpinner>("LoadingSpinner");
    engine::ComponentRegistry::Register<LookAt>("LookAt");
    engine::ComponentRegistry::Register<MainCameraControllerComponent>("MainCameraControllerComponent");
    // This name and the next start in lower case like their classes; the string has to match what
    // templates spell.
    engine::ComponentRegistry::Register<testScript>("testScript");
    engine::ComponentRegistry::Register<spriteAssign>("spriteAssign");
    engine::ComponentRegistry::Register<StoryComicViewPart>("StoryComicViewPart");
    engine::ComponentRegistry::Register<ScreenRecorder>("ScreenRecorder");
    engine::ComponentRegistry::Register<ItemBackground>("ItemBackground");
}

} // namespace frame
