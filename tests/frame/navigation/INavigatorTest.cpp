/*
 * Checks the questions a navigator answers about its active screen, using a stub that is simply
 * handed a view. The component queries look only at the active view's own object, and they find
 * nothing when no screen is set or its object has been destroyed.
 */
#include "frame/navigation/INavigator.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "tests/engine/core/RecordingComponent.h"
#include "tests/frame/navigation/NavigatorStub.h"

namespace frame {
namespace {

class CongratulationsView final : public engine::CopyableComponent<CongratulationsView, ZVKViewBase<>> {
public:
    [[nodiscard]] std::optional<ARViewConfig> ARView() const override { return std::nullopt; }
    void BackButtonAction() override {}
};

class Confetti final : public engine::CopyableComponent<Confetti> {};

class INavigatorTest : public engine::test::RuntimeFixture {
protected:
    test::NavigatorStub m_navigator;
};

TEST_F(INavigatorTest, FindsComponentsOnTheActiveScreenOnly) {
    engine::SceneObject& screen = ActiveScene().CreateObject("CongratulationsUIView(Clone)");
    CongratulationsView& view = screen.AddComponent<CongratulationsView>();
    screen.AddComponent<Confetti>();
    // The view already exists in the scene here, so a search of the whole scene would wrongly find
    // it.
    EXPECT_FALSE(m_navigator.ActiveSceneIsListenerOf<CongratulationsView>());

    m_navigator.SetActiveView(&view);

    EXPECT_TRUE(m_navigator.ActiveSceneIsListenerOf<CongratulationsView>());
    EXPECT_NE(m_navigator.GetComponentFromActiveScene<Confetti>(), nullptr);
    // This type was never added to the screen, so the query has to give null rather than some
    // other component.
    EXPECT_EQ(m_navigator.GetComponentFromActiveScene<engine::test::RecordingComponent>(), nullptr);
}

TEST_F(INavigatorTest, ADestroyedActiveScreenCountsAsNone) {
    engine::SceneObject& screen = ActiveScene().CreateObject("CongratulationsUIView(Clone)");
    m_navigator.SetActiveView(&screen.AddComponent<CongratulationsView>());

    engine::Destroy(screen);

    // No frame is stepped after Destroy: the stub's reference to the view must read as null at
    // once.
    EXPECT_FALSE(m_navigator.ActiveSceneIsListenerOf<CongratulationsView>());
    EXPECT_EQ(m_navigator.ActiveSceneName(), std::nullopt);
}

} // namespace
} // namespace frame
