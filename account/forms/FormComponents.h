#pragma once

namespace account {

// Registers the account forms' widgets, so that templates may name them.
void RegisterFormComponents();

} // namespace account
