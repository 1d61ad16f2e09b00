/*
 * Copies a template under a parent and returns the wanted component of the copy. The fixture's
 * template has one component and one child, so a complete copy can be told from a bare object.
 * When the component is absent, the result is null, an error is logged and the copy is destroyed.
 */
#include "engine/core/InstantiatePart.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "tests/engine/core/RecordingComponent.h"

namespace engine {
namespace {

class PanelPart : public CopyableComponent<PanelPart> {};
// Never added to the template, so asking for it forces the failure.
class OtherPart : public CopyableComponent<OtherPart> {};

class InstantiatePartTest : public test::RuntimeFixture {
protected:
    InstantiatePartTest() {
        m_original.AddComponent<PanelPart>();
        m_original.CreateChild("Title");
    }

    SceneObject& m_original{ActiveScene().CreateObject("Panel")};
    SceneObject& m_canvas{ActiveScene().CreateObject("Canvas")};
};

TEST_F(InstantiatePartTest, GivesTheCopysComponentUnderTheParent) {
    PanelPart* part = InstantiatePart<PanelPart>(m_original, &m_canvas, "HomeView", "Dudid panel");

    ASSERT_NE(part, nullptr);
    EXPECT_NE(&part->Object(), &m_original);
    EXPECT_EQ(part->Object().Parent(), &m_canvas);
    // The child shows that the template's whole tree was copied.
    EXPECT_EQ(part->Object().ChildCount(), 1u);
}

TEST_F(InstantiatePartTest, ATemplateWithoutTheComponentIsLoggedAndLeavesNoCopy) {
    LogCapture expectedErrors;

    OtherPart* part = InstantiatePart<OtherPart>(m_original, &m_canvas, "HomeView", "Dudid panel");

    EXPECT_EQ(part, nullptr);
    EXPECT_TRUE(expectedErrors.Contains(LogLevel::Error, "HomeView: the Dudid panel's template has no OtherPart"));
    // Destruction is deferred: the copy stays in the canvas's child list until the next step,
    // although a reference to it already reads as null.
    ASSERT_EQ(m_canvas.ChildCount(), 1u);
    const Ref<SceneObject> copy(m_canvas.GetChild(0));
    EXPECT_EQ(copy.Get(), nullptr);
    m_runtime.Step();
    EXPECT_EQ(m_canvas.ChildCount(), 0u);
}

} // namespace
} // namespace engine
