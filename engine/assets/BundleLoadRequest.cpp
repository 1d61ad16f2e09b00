/*
 * Ends a bundle load: both methods set m_done, and Fail leaves m_bundle untouched, so a waiter
 * must test the bundle, not just completion.
 */
#include "engine/assets/BundleLoadRequest.h"

#include <utility>

#include "engine/assets/AssetBundle.h"

namespace engine {

void BundleLoadRequest::Complete(std::shared_ptr<AssetBundle> a_bundle) {
    m_bundle = std::move(a_bundle);
    m_done = true;
}

void BundleLoadRequest::Fail(std::string a_reason, LogLevel a_level) {
    m_error = "Asset bundle \"" + m_bundleName + "\" was not loaded: " + std::move(a_reason);
    m_done = true;
    Log::Write(a_level, m_error);
}

} // namespace engine
