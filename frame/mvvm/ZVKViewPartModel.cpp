/*
 * Ends a part model's subscriptions before UniqueDisposing releases what the derived model holds.
 */
#include "frame/mvvm/ZVKViewPartModel.h"

namespace frame {

void ZVKViewPartModel::Dispose() {
    m_disposables.Dispose();
    UniqueDisposing();
}

} // namespace frame
