/*
 * Runs the tracked members before the hook in both directions, without reversing.
 */
#include "frame/subscription/Subscribable.h"

namespace frame {

void Subscribable::Subscribe() {
    m_subscriptor.Subscribe();
    SubscribeExtends();
}

void Subscribable::Unsubscribe() {
    m_subscriptor.Unsubscribe();
    UnsubscribeExtends();
}

} // namespace frame
