#pragma once

#include <functional>

#include "frame/reactive/InmutableList.h"

namespace tapgame {

// What holds a defence's timer: any of the conditions that power-ups add to it (the Dance, while its
// dance runs). A defence made without conditions is never paused.
//
//   defence.GetPauseConditions().AddCondition([&dance] { return dance.IsDancing(); });
//   if (!conditions.Paused()) Count(dt);
//
// Main thread only; identity type.
class PauseConditions {
public:
    using Condition = std::function<bool()>;

    PauseConditions() = default;
    PauseConditions(const PauseConditions&) = delete;
    PauseConditions& operator=(const PauseConditions&) = delete;

    // An empty function is not added.
    void AddCondition(Condition a_condition);
    // True when a condition holds; conditions are asked in the order they were added, up to the first
    // that holds.
    [[nodiscard]] bool Paused() const;

private:
    frame::InmutableList<Condition> m_conditions{};
};

} // namespace tapgame
