/*
 * Drives the SDK's connection from the device's reachability, polled anew on each frame step.
 */
#include "platform/backendsdk/BackendConnectionKeeper.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/device/Device.h"
#include "platform/backendsdk/BackendSdk.h"

namespace platform::backendsdk {

void BackendConnectionKeeper::OnFrame() {
    // Stays null until Keep is called, and a copied component starts out null again.
    if (m_sdk == nullptr) return;
    if (engine::Device::InternetReachability() == engine::NetworkReachability::NotReachable)
        m_sdk->Disconnect();
    else
        m_sdk->Connect();
}

void RegisterBackendSdkComponents() {
    engine::ComponentRegistry::Register<BackendConnectionKeeper>("BackendConnectionKeeper");
}

} // namespace platform::backendsdk
