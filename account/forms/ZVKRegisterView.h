#pragma once

#include "account/forms/ZVKUserForm.h"
#include "engine/tween/Sequence.h"

namespace account {

// The base of the registration steps: a form screen with an intro and an outro sequence (no step sets
// them, so they stay empty) and the move to the next step once the step's form succeeded.
//
//   void OnNameRegistered() { ContinueSucess(); }   // errors cleared, then AfterAnimation moves on
//
// The sequences die with the screen, without completing. Main thread only.
template <typename T> class ZVKRegisterView : public ZVKUserForm<T> {
public:
    // Clears the errors and the field styles, then runs the step's own continuation.
    void ContinueSucess() {
        this->RemoveViewErrorsAndSetFormToIdle();
        AfterAnimation();
    }
    [[nodiscard]] virtual bool SkipsIntro() const { return false; }

protected:
    ZVKRegisterView() = default;
    ZVKRegisterView(const ZVKRegisterView& a_other) : ZVKUserForm<T>(a_other) {}

    // What the step does next, at once.
    virtual void AfterAnimation() = 0;

    void ExtendedDispose() override {
        m_introSequence.Kill();
        m_outoSequence.Kill();
    }

    engine::tween::Sequence m_introSequence{};
    engine::tween::Sequence m_outoSequence{};
};

} // namespace account
