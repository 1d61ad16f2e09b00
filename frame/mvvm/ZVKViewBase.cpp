#include "frame/mvvm/ZVKViewBase.h"

namespace frame {

void ZVKViewBase<void>::Show() {
    if (!m_constructed)
        throw InvalidOperationError("The view must be Constructed before being showed, Have you call Construct / Init ?");
    Object().SetActive(true);
}

} // namespace frame
