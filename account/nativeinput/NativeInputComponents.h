#pragma once

namespace account {

// Registers the native text-input bridge's components, so that templates may name them.
void RegisterNativeInputComponents();

} // namespace account
