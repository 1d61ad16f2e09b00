#pragma once

#include <memory>

#include "tapgame/defences/Defense.h"
#include "tapgame/pimbo/BehaviourGroup.h"

namespace tapgame {

// A defence with no timer: in the first frame of play it hands every live character one behaviour of
// its kind, and stays on for the whole game. When the characters are replaced (the Nuke, the end of the
// game) it hands a fresh group out at once, so the new characters carry it too.
//
//   class DefenseZigZag final : public AlwaysOnDefense<ZigZagBehaviour> {
//       std::shared_ptr<ZigZagBehaviour> NewBehaviour() override { return std::make_shared<ZigZagBehaviour>(); }
//   };
//
// Main thread only; identity type.
template <typename Behaviour> class AlwaysOnDefense : public Defense {
public:
    using Group = BehaviourGroup<Behaviour>;

    // The switch-on step: the first call after Initialize hands the group out; later ones do nothing.
    void Update() final {
        if (!Initialized() || m_active) return;
        m_active = true;
        HandOutNew();
    }
    void KillAndRestart() final { HandOutNew(); }

    [[nodiscard]] bool Active() const noexcept { return m_active; }
    // The latest group handed out; null before the first.
    [[nodiscard]] const Group* BehaviourGroupHandedOut() const noexcept { return m_group.get(); }

protected:
    AlwaysOnDefense() = default;

    // One behaviour of the defence's kind, for one character.
    [[nodiscard]] virtual std::shared_ptr<Behaviour> NewBehaviour() = 0;

private:
    void HandOutNew() {
        // The group lives in this defence, so its generation function may call back into it.
        HandOut(m_group, [this] { return NewBehaviour(); });
    }

    std::shared_ptr<Group> m_group{};
    bool m_active{};
};

} // namespace tapgame
