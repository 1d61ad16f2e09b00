#pragma once

#include <functional>
#include <vector>

namespace platform {

// The social-network SDK stand-in: initialisation with a completion callback and the report of the
// app's activation. It talks to nothing; it records the calls so that tests and the player can show them.
//
//   SocialSdk sdk;
//   sdk.Init([&sdk] { sdk.ActivateApp(); });
//   sdk.Calls();   // {Init, ActivateApp}
//
// By default initialisation completes inside Init; with InitCompletion::Manual it completes when
// CompleteInit is called, as a real SDK completes later. Main thread only.
class SocialSdk {
public:
    enum class InitCompletion { Immediate, Manual };
    enum class Call { Init, ActivateApp };

    explicit SocialSdk(InitCompletion a_completion = InitCompletion::Immediate) : m_completion(a_completion) {}
    SocialSdk(const SocialSdk&) = delete;
    SocialSdk& operator=(const SocialSdk&) = delete;

    // Initialisation
    [[nodiscard]] bool IsInitialized() const noexcept { return m_initialized; }
    // Starts initialising; a_onInitComplete runs once it is done. A call while an initialisation is
    // pending, or after one completed, is ignored with a warning and its callback does not run.
    void Init(std::function<void()> a_onInitComplete);
    // Completes a pending manual initialisation; does nothing when none is pending.
    void CompleteInit();

    // Activation
    // Records the app's activation; before the SDK is initialised it is ignored with a warning.
    void ActivateApp();

    // Recording
    [[nodiscard]] const std::vector<Call>& Calls() const noexcept { return m_calls; }

private:
    InitCompletion m_completion{InitCompletion::Immediate};
    bool m_initialized{};
    bool m_initPending{};
    std::function<void()> m_onInitComplete{};
    std::vector<Call> m_calls{};
};

} // namespace platform
