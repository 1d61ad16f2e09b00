#pragma once
// The backend SDK's own scene object: it keeps the SDK's connection following the device's network, as
// the SDK's socket would: the connection drops while the device reaches no network and is made again
// once it does.
//
//   SceneObject& manager = engine::Instantiate(*backendManagerTemplate);     // carries a keeper
//   manager.GetComponentInChildren<BackendConnectionKeeper>()->Keep(sdk);
//   device.SetInternetReachability(engine::NetworkReachability::NotReachable);   // next frame: Disconnect
//
// Each frame step connects or disconnects; both are no-ops in the state asked for, and the SDK reports
// the change through its availability listeners at its next dispatch. A keeper with no SDK does
// nothing. The SDK must outlive the keeper's scene object (the SDK's system outlives the scene). Main
// thread only; reads engine::Device.

#include "engine/core/Component.h"

namespace platform::backendsdk {

class BackendSdk;

class BackendConnectionKeeper final : public engine::CopyableComponent<BackendConnectionKeeper> {
public:
    BackendConnectionKeeper() = default;
    // A copy keeps no SDK: the object that made it hands one over.
    BackendConnectionKeeper(const BackendConnectionKeeper& a_other) : CopyableComponent(a_other) {}

    void Keep(BackendSdk& a_sdk) noexcept { m_sdk = &a_sdk; }

protected:
    void OnFrame() override;

private:
    BackendSdk* m_sdk{};
};

// Registers the SDK's scene components, so that templates can name them. Called once at start with the
// other registrations.
void RegisterBackendSdkComponents();

} // namespace platform::backendsdk
