#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "account/forms/ZVKFormBase.h"
#include "backend/errors/ZVKException.h"
#include "engine/core/Lifetime.h"

namespace account {

// A form whose backend step succeeds with a value of type T, or with none for ZVKForm<>. The success
// handler stops the waiting animation and then runs the screen's own handler; the failure handler is
// ProcessError. Both are skipped once the form is gone.
//
//   class ZVKCodeInvitationForm final : public ZVKForm<backend::InvitationCodeDTO> {
//       void FormSpecificValidation(OnSuccess a_success, OnFailure a_failure) override {
//           m_players.ValidateInvitation(code, std::move(a_success), std::move(a_failure));
//       }
//   };
namespace detail {
template <typename T> struct FormSuccess { using Type = std::function<void(const T&)>; };
template <> struct FormSuccess<void> { using Type = std::function<void()>; };
} // namespace detail

template <typename T = void> class ZVKForm : public ZVKFormBase {
public:
    using OnSuccess = typename detail::FormSuccess<T>::Type;
    using OnFailure = std::function<void(const backend::ZVKException&)>;

protected:
    ZVKForm(ZVKIFormButtonUI& a_button, OnSuccess a_onSuccess, FailureCallback a_onFailure)
        : ZVKFormBase(a_button, std::move(a_onFailure)), m_onSucess(std::move(a_onSuccess)) {}

    virtual void FormSpecificValidation(OnSuccess a_success, OnFailure a_failure) = 0;

    void Validation() final {
        OnFailure failure = engine::BindToLifetime(
            GetLifetime(), [this](const backend::ZVKException& a_error) { ProcessError(a_error); });
        if constexpr (std::is_void_v<T>) {
            FormSpecificValidation(engine::BindToLifetime(GetLifetime(),
                                                          [this] {
                                                              ShowWaitingForBackend(false);
                                                              if (m_onSucess) m_onSucess();
                                                          }),
                                   std::move(failure));
        } else {
            FormSpecificValidation(engine::BindToLifetime(GetLifetime(),
                                                          [this](const T& a_value) {
                                                              ShowWaitingForBackend(false);
                                                              if (m_onSucess) m_onSucess(a_value);
                                                          }),
                                   std::move(failure));
        }
    }

private:
    OnSuccess m_onSucess;
};

} // namespace account
