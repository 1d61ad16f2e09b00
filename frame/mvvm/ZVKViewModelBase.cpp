/*
 * Ends a screen model's subscriptions first, so ExtendedDispose runs after they are disposed.
 */
#include "frame/mvvm/ZVKViewModelBase.h"

namespace frame {

void ZVKViewModelBase::Dispose() {
    m_disposables.Dispose();
    ExtendedDispose();
}

} // namespace frame
