/*
 * Checks the static slot that holds the installed instance of a service: the error when it is
 * empty, nested installations, and clearing when an instance ends. The slot is shared by all tests
 * here, so each has to leave it empty.
 */
#include "engine/core/ServiceSlot.h"

#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

// A service that leaves the slot when it ends, as the engine's installed services do.
struct Service {
    explicit Service(int a_value) : m_value(a_value) {}
    // Forget empties the slot only if this very object is installed, so the end of an uninstalled
    // Service changes nothing.
    ~Service() { ServiceSlot<Service>::Forget(*this); }
    int m_value{};
};

using Slot = ServiceSlot<Service>;

TEST(ServiceSlotTest, WithoutAnInstanceGetNamesTheFacade) {
    ASSERT_FALSE(Slot::IsInstalled());
    try {
        static_cast<void>(Slot::Get("engine::Example"));
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "engine::Example: nothing is installed; install an instance with "
                                             "engine::Example::Install or an Installation before using it");
    }
}

TEST(ServiceSlotTest, InstallationsNestAndRestoreTheOuterInstance) {
    Service outer{1};
    Service inner{2};
    const Slot::Installation outerInstalled(outer);
    {
        // When this guard ends, the slot goes back to outer, so the value read changes from 2 to
        // 1.
        const Slot::Installation innerInstalled(inner);
        EXPECT_EQ(Slot::Get("test").m_value, 2);
    }
    EXPECT_EQ(Slot::Get("test").m_value, 1);
}

TEST(ServiceSlotTest, AnInstanceThatEndsLeavesTheSlot) {
    std::optional<Service> service(std::in_place, 3);
    Slot::Install(*service);
    ASSERT_TRUE(Slot::IsInstalled());
    // Install returns no guard here. The reset runs the destructor, whose Forget clears the slot.
    service.reset();
    EXPECT_FALSE(Slot::IsInstalled());
}

TEST(ServiceSlotTest, ForgetLeavesAnotherInstalledInstanceAlone) {
    Service installed{4};
    const Slot::Installation installation(installed);
    { const Service other{5}; }
    EXPECT_EQ(Slot::Get("test").m_value, 4);
}

} // namespace
} // namespace engine
