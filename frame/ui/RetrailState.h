#pragma once

namespace frame {

// Which message the retry pop-up shows: the player's own code accepted, a friend's acceptance of the
// player's invitation, or information on the retries (the Info* states share the invitation instead of
// closing).
enum class RetrailState {
    CodeAcepted = 0,
    CodeAceptedButFull = 1,
    InfoFull = 2,
    InfoNotHave = 3,
    InfoHave = 4,
    InvitationAcepted = 5,
    InvitationAceptedButFull = 6,
};

// The Info* states: the pop-up informs about retries, shows its bottom line and shares the invitation.
[[nodiscard]] constexpr bool IsInfoState(RetrailState a_state) noexcept {
    return a_state == RetrailState::InfoFull || a_state == RetrailState::InfoNotHave ||
           a_state == RetrailState::InfoHave;
}

// Which icon the retry pop-up shows; New is the default.
enum class RetrailImageState {
    New = 0,
    Retrail = 1,
    Contact = 2,
    NoLives = 3,
};

} // namespace frame
