#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/Component.h"
#include "frame/subscription/ISubscribable.h"
#include "frame/subscription/Subscriptor.h"

namespace frame {

class INavigator;

// The base of scene components that are not screens but need the navigator, and whose subscribable
// members are subscribed while the component is enabled.
//
//   class GalleryUIComponent : public engine::CopyableComponent<GalleryUIComponent, ZVKBehaviour> {
//   protected:
//       void TrackSubscribables() override { TrackSubscribable(m_mediaManager); }
//       void SubscribeExtends() override { … }
//   private:
//       std::shared_ptr<IMediaManager> m_mediaManager;
//   };
//
// The navigator is read from ZVKApplicationConfiguration when the component is built. The members are
// tracked in the creation hook, on the component that lives in the scene, so that copies made from a
// template track their own. A component whose object is active when it is created hides its object at
// once and starts working only when its owner activates it: every enabling then subscribes (members,
// then SubscribeExtends) and every disabling unsubscribes (members, then UnsubscribeExtends); a disabling
// before the first enabling unsubscribes nothing. Main thread only.
class ZVKBehaviour : public engine::Component, public ISubscribable {
public:
    // Null when no navigator was set when the component was built.
    [[nodiscard]] INavigator* Navigator() const noexcept { return m_navigator; }

    // Subscriptions
    void Subscribe() override;
    void Unsubscribe() override;

protected:
    ZVKBehaviour();
    ZVKBehaviour(const ZVKBehaviour& a_other);

    // Hooks, empty by default.
    virtual void SubscribeExtends() {}
    virtual void UnsubscribeExtends() {}
    // Runs in the creation hook; track the subscribable members here.
    virtual void TrackSubscribables() {}

    // A member reached by every subscription, read anew each time; it takes part when its value is
    // subscribable. Throws std::logic_error outside TrackSubscribables.
    template <typename Pointer> void TrackSubscribable(const Pointer& a_member) {
        if (!m_subscriptor)
            throw std::logic_error(
                "ZVKBehaviour: TrackSubscribable is called from TrackSubscribables, in the creation hook");
        m_subscriptor->Track([&a_member] { return dynamic_cast<ISubscribable*>(a_member.get()); });
    }

    void OnCreate() final;
    void OnEnable() final;
    void OnDisable() final;

private:
    INavigator* m_navigator;
    std::optional<Subscriptor> m_subscriptor{};
    bool m_initialized{};
};

} // namespace frame
