#include "tapgame/defences/DefenseComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "tapgame/defences/TeethBiting.h"

namespace tapgame {

void RegisterDefenseComponents() {
    engine::ComponentRegistry::Register<TeethBiting>("TeethBiting");
}

} // namespace tapgame
