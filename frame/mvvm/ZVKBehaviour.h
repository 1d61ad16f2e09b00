#pragma once

#include "engine/core/Component.h"
#include "frame/subscriptions/Subscribable.h"

namespace frame {

class INavigator;

// The base of scene components that are not screens but need the navigator, and whose subscribable
// members are subscribed while the component is enabled (Subscribe and its hooks as Subscribable has them).
//
//   class GalleryUIComponent : public engine::CopyableComponent<GalleryUIComponent, ZVKBehaviour> {
//   protected:
//       void ListSubscribableMembers(SubscribableMembers& a_members) override { a_members.Add(m_mediaManager); }
//       void SubscribeExtends() override { … }
//   };
//
// The navigator is read from ZVKApplicationConfiguration when the component is built. A component whose
// object is active when it is created hides its object at once, so it starts working only when its owner
// activates it: every enabling then subscribes (members, then SubscribeExtends) and every disabling
// unsubscribes (members, then UnsubscribeExtends); a disabling before the first enabling unsubscribes
// nothing. Main thread only.
class ZVKBehaviour : public engine::Component, public Subscribable {
public:
    // Null when no navigator was set when the component was built.
    [[nodiscard]] INavigator* Navigator() const noexcept { return m_navigator; }

protected:
    ZVKBehaviour();
    ZVKBehaviour(const ZVKBehaviour& a_other);

    void OnCreate() final;
    void OnEnable() final;
    void OnDisable() final;

private:
    INavigator* m_navigator;
    bool m_initialized{};
};

} // namespace frame
