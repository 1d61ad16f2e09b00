#pragma once
// Trigger contact hooks. A component that wants them implements this interface beside Component;
// the physics system calls them on every such component of a collider's object.
//
//   class LaserShoot : public engine::CopyableComponent<LaserShoot>, public engine::ITriggerListener {
//       void OnTriggerEnter(engine::Collider& a_other) override { m_view->Report(*this, a_other.Object()); }
//   };
//
// When a contact between two colliders (at least one of them a trigger) begins, continues or ends on a
// fixed step, both objects hear of it, each with the other collider. A contact also ends when one of the
// colliders is disabled, deactivated or destroyed: the other side then gets OnTriggerExit at once. As
// the engine does, the hooks reach disabled components too, on active objects. The collider passed
// in is valid for the call only: keep a Ref<Collider> to hold on to it. Main thread only.

namespace engine {

class Collider;

class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*a_other*/) {}
    virtual void OnTriggerStay(Collider& /*a_other*/) {}
    virtual void OnTriggerExit(Collider& /*a_other*/) {}

protected:
    ITriggerListener() = default;
    ITriggerListener(const ITriggerListener&) = default;
    ITriggerListener& operator=(const ITriggerListener&) = default;
    ~ITriggerListener() = default;
};

} // namespace engine
