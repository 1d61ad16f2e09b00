#pragma once

#include "engine/core/Event.h"

namespace account {

// An account form as its screen sees it: the event raised when the form clears its error styles, the
// submit, and resetting every field to Idle.
class ZVKIForm {
public:
    virtual ~ZVKIForm() = default;
    ZVKIForm(const ZVKIForm&) = delete;
    ZVKIForm& operator=(const ZVKIForm&) = delete;

    [[nodiscard]] virtual engine::EventSink<> OnRemoveErrorStyle() = 0;
    virtual void Submit() = 0;
    virtual void SetEveryoneToIdle() = 0;

protected:
    ZVKIForm() = default;
};

} // namespace account
