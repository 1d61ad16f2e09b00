/*
 * Shows a part by activating its object, without the constructed check that screens make.
 */
#include "frame/mvvm/ZVKViewPartBase.h"

#include "engine/core/SceneObject.h"

namespace frame {

void ZVKViewPartBase::Show() {
    Object().SetActive(true);
}

} // namespace frame
