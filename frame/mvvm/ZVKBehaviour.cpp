#include "frame/mvvm/ZVKBehaviour.h"

#include "engine/core/SceneObject.h"
#include "frame/application/ZVKApplicationConfiguration.h"

namespace frame {

ZVKBehaviour::ZVKBehaviour() : m_navigator(ZVKApplicationConfiguration::Navigator()) {}

// A copy is a new component: it reads the navigator anew, tracks its own members when it is created and
// has never been enabled.
ZVKBehaviour::ZVKBehaviour(const ZVKBehaviour& a_other)
    : Component(a_other), ISubscribable(a_other), m_navigator(ZVKApplicationConfiguration::Navigator()) {}

void ZVKBehaviour::Subscribe() {
    if (m_subscriptor) m_subscriptor->Subscribe();
    SubscribeExtends();
}

void ZVKBehaviour::Unsubscribe() {
    if (m_subscriptor) m_subscriptor->Unsubscribe();
    UnsubscribeExtends();
}

void ZVKBehaviour::OnCreate() {
    m_subscriptor.emplace();
    TrackSubscribables();
    if (!m_initialized) Object().SetActive(false);
}

void ZVKBehaviour::OnEnable() {
    m_initialized = true;
    Subscribe();
}

void ZVKBehaviour::OnDisable() {
    if (m_initialized) Unsubscribe();
}

} // namespace frame
