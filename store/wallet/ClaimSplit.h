#pragma once

#include <string>

#include "store/money/MoneyCents.h"

namespace store {

// How a claim splits the pending money between the charity and the player, in whole cents, so that the
// panel, the confirmation and the request all carry the same two amounts and they add up to the balance.
//
//   const ClaimSplit split = ClaimSplit::Of(12.5f, 0.2f);   // donated 250, claimed 1000
//   label.SetText(ClaimSplit::EurosText(split.m_donatedCents));   // "2.5€"
//
// The donation is the pending cents times the fraction, rounded half to even; the claim is the rest.
struct ClaimSplit {
    MoneyCents::Cents m_claimedCents{};
    MoneyCents::Cents m_donatedCents{};

    // a_fraction is clamped to 0..1 (not a number counts as 0); a negative balance splits as nothing.
    [[nodiscard]] static ClaimSplit Of(double a_pendingEuros, float a_fraction) noexcept;

    [[nodiscard]] float DonatedEuros() const noexcept { return static_cast<float>(m_donatedCents) / 100.0f; }
    [[nodiscard]] float ClaimedEuros() const noexcept { return static_cast<float>(m_claimedCents) / 100.0f; }

    // The amount as the wallet writes money: the shortest number in the device's culture and "€" ("10€").
    [[nodiscard]] static std::string EurosText(MoneyCents::Cents a_cents);

    bool operator==(const ClaimSplit&) const = default;
};

} // namespace store
