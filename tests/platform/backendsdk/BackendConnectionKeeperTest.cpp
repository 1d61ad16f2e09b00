/*
 * Checks that a connection keeper connects and disconnects the SDK as the device's network comes
 * and goes. The keeper is a component that works while frames run, so each change of the network
 * is followed by frames before the result is read. The availability listener gathers the reports
 * in m_reports.
 */
#include "platform/backendsdk/BackendConnectionKeeper.h"

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/device/DeviceSystem.h"
#include "platform/backendsdk/BackendSdkSystem.h"
#include "platform/backendsdk/ScriptedBackendService.h"
#include "tests/support/DeviceRuntimeFixture.h"

namespace platform::backendsdk {
namespace {

class BackendConnectionKeeperTest : public tests::DeviceRuntimeFixture {
protected:
    BackendConnectionKeeperTest() {
        (void)m_sdk.AddAvailabilityListener([this](bool a_available) { m_reports.push_back(a_available); });
    }

    // The order of the next three members matters: m_backend must be bound while m_owned still
    // holds the service, because m_sdk's initialiser moves it into the system.
    std::unique_ptr<ScriptedBackendService> m_owned{std::make_unique<ScriptedBackendService>()};
    ScriptedBackendService& m_backend{*m_owned};
    BackendSdk& m_sdk{BackendSdkSystem::AddTo(m_runtime, std::move(m_owned)).Sdk()};
    std::vector<bool> m_reports;
};

TEST_F(BackendConnectionKeeperTest, TheConnectionFollowsTheDevicesNetwork) {
    engine::CreateObject("BackendManager").AddComponent<BackendConnectionKeeper>().Keep(m_sdk);
    m_runtime.RunFrames(2);
    EXPECT_TRUE(m_sdk.IsAvailable());

    m_device.SetInternetReachability(engine::NetworkReachability::NotReachable);
    m_runtime.RunFrames(2);
    EXPECT_FALSE(m_sdk.IsAvailable());
    EXPECT_FALSE(m_backend.IsConnected());

    // A carrier connection counts as a network just as any other reachable state.
    m_device.SetInternetReachability(engine::NetworkReachability::ViaCarrier);
    m_runtime.RunFrames(2);
    EXPECT_TRUE(m_sdk.IsAvailable());
    EXPECT_EQ(m_reports, (std::vector<bool>{true, false, true})) << "one report per change";
}

TEST_F(BackendConnectionKeeperTest, AKeeperWithoutAnSdkDoesNothing) {
    // Keep is never called, so no SDK is connected and no report arrives.
    engine::CreateObject("BackendManager").AddComponent<BackendConnectionKeeper>();
    m_runtime.RunFrames(2);
    EXPECT_FALSE(m_sdk.IsAvailable());
    EXPECT_TRUE(m_reports.empty());
}

} // namespace
} // namespace platform::backendsdk
