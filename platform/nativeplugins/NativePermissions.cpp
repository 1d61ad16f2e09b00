/*
 * Keeps one process-wide answer, a state plus an optional failure text, that the setters change
 * and CheckPermission reads.
 */
#include "platform/nativeplugins/NativePermissions.h"

#include <optional>
#include <stdexcept>

namespace platform::nativeplugins {
namespace {

struct Answer {
    PermissionState m_state{PermissionState::Granted};
    std::optional<std::string> m_failure{};
};

// Only the camera is asked about; one answer is enough.
Answer& CameraAnswer() {
    static Answer s_answer;
    return s_answer;
}

Answer& AnswerOf(NativePermission) {
    return CameraAnswer();
}

} // namespace

PermissionState NativePermissions::CheckPermission(NativePermission a_permission) {
    const Answer& answer = AnswerOf(a_permission);
    // A failure outranks the state, whichever of the two was set last.
    if (answer.m_failure) throw std::runtime_error(*answer.m_failure);
    return answer.m_state;
}

void NativePermissions::SetAnswer(NativePermission a_permission, PermissionState a_state) {
    AnswerOf(a_permission).m_state = a_state;
}

void NativePermissions::SetFailure(NativePermission a_permission, std::string_view a_error) {
    AnswerOf(a_permission).m_failure = std::string(a_error);
}

// The state was kept beneath the failure, so checks return the last one set by SetAnswer, or
// Granted if there was none.
void NativePermissions::ClearFailure(NativePermission a_permission) {
    AnswerOf(a_permission).m_failure.reset();
}

void NativePermissions::Reset() {
    CameraAnswer() = {};
}

} // namespace platform::nativeplugins
