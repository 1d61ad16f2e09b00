/*
 * Checks that an instantiated end-of-game panel refers to the parts of its own copy, by comparing
 * its accessors with objects found by path.
 */
#include "frame/ui/ZVKInfoEndGameUIComponent.h"

#include <gtest/gtest.h>

#include "tests/frame/ui/PanelScene.h"

namespace frame {
namespace {

class ZVKInfoEndGameUIComponentTest : public test::PanelScene {};

TEST_F(ZVKInfoEndGameUIComponentTest, ItsCopyHoldsItsOwnParts) {
    engine::SceneObject& object = InstantiatePopUp("Presentation/Components/ZVKInfoEndGameUIComponent");
    const ZVKInfoEndGameUIComponent& holder = *object.GetComponent<ZVKInfoEndGameUIComponent>();

    EXPECT_EQ(holder.World(), 1);
    // These compare addresses, so a reference still pointing into the template or another copy
    // fails even if the names match.
    EXPECT_EQ(holder.Ore(), &FindIn(object, "Panel/Ore"));
    EXPECT_EQ(holder.Content3D(), &FindIn(object, "Content3D"));
    EXPECT_EQ(holder.MedalParent(), &FindIn(object, "Panel/Medals").GetTransform());
    EXPECT_EQ(&holder.BackToArcadeMapButton()->Object(), &FindIn(object, "Panel/BackToArcadeMap"));
    // No paths are checked for the labels, only that each is set and lies below this copy.
    for (engine::ui::Label* label :
         {holder.MaxScoreText(), holder.ScoreToBronze(), holder.LastScoreText(), holder.PrizeCountText()})
        EXPECT_TRUE(label != nullptr && label->Object().IsChildOf(object));
}

} // namespace
} // namespace frame
