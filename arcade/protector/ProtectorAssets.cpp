#include "arcade/protector/ProtectorAssets.h"

#include <array>

#include "arcade/effects/ServedAssets.h"

namespace arcade {
namespace {

constexpr std::array<ClipEntry, 8> CLIP_ENTRIES{{{"CanThrown1", 0.6f},
                                                 {"CanThrown2", 0.7f},
                                                 {"DestroyElement1", 0.5f},
                                                 {"DestroyElement2", 0.45f},
                                                 {"OilRelease1", 1.2f},
                                                 {"OilRelease2", 1.4f},
                                                 {"TurtleDamage1", 0.8f},
                                                 {"TurtleDamage2", 0.9f}}};

// The turtle swims until "Damaged", hides in its shell, and clears "Damaged" as it leaves the state in which
// it comes out again, so that the next hit hides it anew.
constexpr std::array<ControllerEntry, 1> CONTROLLER_ENTRIES{{
    {"TurtleController", R"({
  "name": "TurtleController",
  "parameters": [{"name": "Damaged", "type": 2}],
  "layers": [{"name": "Base", "states": [
    {"name": "Swim", "length": 2.0, "loop": true,
     "transitions": [{"destination": "Hide", "conditions": [{"mode": 0, "parameter": "Damaged"}], "duration": 0}]},
    {"name": "Hide", "length": 0.5,
     "transitions": [{"destination": "Unhide", "hasExitTime": true, "exitTime": 1.0, "duration": 0}]},
    {"name": "Unhide", "length": 0.75, "behaviours": ["TortugaUnhideBehaviour"],
     "transitions": [{"destination": "Swim", "hasExitTime": true, "exitTime": 1.0, "duration": 0}]}
  ]}]
})"},
}};

} // namespace

void ProtectorAssets::Install() {
    static const engine::AssetSource s_clips = ServeClips(CLIPS, CLIP_ENTRIES);
    static const engine::AssetSource s_controllers = ServeControllers(CONTROLLERS, CONTROLLER_ENTRIES);
}

} // namespace arcade
