#pragma once
// Money as the embedded backend keeps it: whole euro cents, so that sums add up exactly. The wire carries
// euros as decimal numbers; they are turned into cents once, on the way in, and back on the way out.
//
//   const std::optional<Cents> donated = CentsOfEuros(2.5);    // 250
//   answer["moneyPending"] = EurosOf(account.m_moneyPendingCents);
//
// Pure functions; any thread.

#include <cstdint>
#include <optional>

namespace localbackend {

using Cents = std::int64_t;

// The nearest whole cent of an amount in euros; nothing for an amount that is not finite or beyond what a
// wallet could ever hold.
[[nodiscard]] std::optional<Cents> CentsOfEuros(double a_euros);
// The amount in euros, for the wire.
[[nodiscard]] double EurosOf(Cents a_cents);

} // namespace localbackend
