// The store's accessory detail panel over the store screen's template: what each accessory state shows,
// stepping together with the viewer, and pictures of an accessory the panel has already left.
#include "store/items/detail/ItemDetail.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "frame/reactive/Listener.h"
#include "store/items/detail/ItemDetailModel.h"
#include "tests/store/items/StoreScreenScene.h"

namespace store {
namespace {

using backend::StoreItemAccessory;
using test::Accessory;
using State = StoreItemAccessoryState;

// Each test opens the panel from the viewer over four accessories, one for each state, and moves
// through them with the panel's right arrow. OpenDetail stops at the first, so the number of steps
// to the right picks the state to look at. Panel and viewer have to show the same accessory
// throughout, and once the panel closes the viewer's ItemDetailModel pointer must be null again.
class ItemDetailTest : public test::StoreScreenScene {
protected:
    // Has to stay between the prices 200 and 500, or the affordable and the too dear accessory
    // would no longer differ.
    static constexpr int BALANCE{400};

    // Four pets in the order the store shows them: worn, affordable, too dear, locked.
    void OpenDetail() {
        OpenStore();
        AnswerProfile(BALANCE);
        Click(Find("Info/Window/Ok"));
        Click(Find("Categories/Accessories"));
        Player().AnswerDressed({});
        // The accessories are handed over as 4, 1, 3, 2 but shown as 1, 2, 3, 4, so the step
        // counts used below rely on the store's sorting.
        ShowPage<StoreItemAccessory>({Accessory(1, 4, 300, State::Locked), Accessory(1, 1, 0, State::Equiped),
                                      Accessory(1, 3, 500, State::Available), Accessory(1, 2, 200, State::Available)});
        Click(Find("Viewer/Content/Detail"));
        m_runtime.RunFrames(LOADING_FRAMES);
    }
    // Returns a reference and so serves only while the panel is open. Tests that expect it gone
    // use the scene object's own Find, which gives null.
    [[nodiscard]] engine::SceneObject& Panel() const { return Find("CanvasScaler/StoreItemDetail(Clone)"); }
    [[nodiscard]] engine::SceneObject& InPanel(std::string_view a_path) const { return FindIn(Panel(), a_path); }
    [[nodiscard]] std::string PanelText(std::string_view a_path) const {
        return InPanel(a_path).GetComponent<engine::ui::Label>()->Text();
    }
    // The clicks follow each other without a frame in between, so pictures of the accessories
    // passed are still under way; frames run only after the last step.
    void StepRight(int a_steps) {
        for (int step = 0; step < a_steps; ++step)
            Click(InPanel("Window/Right"));
        m_runtime.RunFrames(LOADING_FRAMES);
    }
};

struct StateCase {
    std::string_view m_name;
    // Taps on the right arrow, counted from the first accessory.
    int m_steps{};
    // Empty when no price is shown.
    std::string m_price;
    bool m_currency{};
    engine::Color m_tint;
    std::string m_button;
    engine::Color m_buttonText;
    // Set only when an accessory that can be bought costs more than the balance.
    bool m_priceRed{};
};

class ItemDetailStateTest : public ItemDetailTest, public testing::WithParamInterface<StateCase> {};

TEST_P(ItemDetailStateTest, ThePanelDrawsTheAccessoryByItsState) {
    const StateCase& row = GetParam();
    OpenDetail();
    StepRight(row.m_steps);
    EXPECT_EQ(PanelText("Window/PriceRow/Price"), row.m_price);
    EXPECT_EQ(InPanel("Window/PriceRow/Currency").ActiveSelf(), row.m_currency);
    EXPECT_EQ(InPanel("Window/Header").GetComponent<engine::ui::Image>()->GetColor(), row.m_tint);
    EXPECT_EQ(InPanel("Window/Bottom").GetComponent<engine::ui::Image>()->GetColor(), row.m_tint);
    EXPECT_TRUE(InPanel("Window/Header").ActiveSelf()) << "both pictures arrived";
    EXPECT_EQ(PanelText("Window/State/Text"), row.m_button);
    EXPECT_EQ(InPanel("Window/State/Text").GetComponent<engine::ui::Label>()->GetColor(), row.m_buttonText);
    // Comparing the outcome with the flag checks both directions: red where expected and not red
    // elsewhere.
    EXPECT_EQ(InPanel("Window/PriceRow/Price").GetComponent<engine::ui::Label>()->GetColor() == engine::Color::Red(),
              row.m_priceRed);
    EXPECT_EQ(PanelText("Window/Name"), TextOf("Viewer/Content/Title")) << "the panel follows the viewer";
}

// The price turns red at 500 because the balance is 400, yet the button still reads Buy. The
// locked accessory costs 300, which the balance covers, so its price keeps its usual colour while
// both pictures turn black. The worn one has neither price nor currency sign.
INSTANTIATE_TEST_SUITE_P(
    Table, ItemDetailStateTest,
    testing::Values(
        StateCase{"Worn", 0, "", false, engine::Color::White(), "You have it", engine::Color::Black(), false},
        StateCase{"Affordable", 1, "200", true, engine::Color::White(), "Buy", engine::Color::White(), false},
        StateCase{"TooDear", 2, "500", true, engine::Color::White(), "Buy", engine::Color::White(), true},
        StateCase{"Locked", 3, "300", true, engine::Color::Black(), "Locked", engine::Color::White(), false}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(ItemDetailTest, BuyingFromThePanelOpensTheDialogAndClosesThePanel) {
    OpenDetail();
    StepRight(1);
    Click(InPanel("Window/State"));
    EXPECT_TRUE(Shown("BuyAccessories"));
    EXPECT_EQ(Find("CanvasScaler").Find("StoreItemDetail(Clone)"), nullptr);
    // The pointer is a plain one, so if it were kept the viewer would go on using a panel that has
    // been closed.
    EXPECT_EQ(View().ItemViewer().ItemDetailModel, nullptr) << "the viewer no longer follows a panel";
}

TEST_F(ItemDetailTest, ALockedAccessoryShowsTheLockNotice) {
    OpenDetail();
    StepRight(3);
    // The same button that buys an available accessory opens a notice for a locked one.
    Click(InPanel("Window/State"));
    EXPECT_NE(Find("CanvasScaler").Find("Notice(Clone)"), nullptr);
}

TEST_F(ItemDetailTest, SteppingRightFromTheLastAccessoryShowsTheFirstInBoth) {
    OpenDetail();
    const std::string first = PanelText("Window/Name");
    // With four accessories the fourth step wraps round: 0, 1, 2, 3, 0.
    StepRight(4);
    EXPECT_EQ(PanelText("Window/Name"), first);
    EXPECT_EQ(TextOf("Viewer/Content/Title"), first);
}

TEST_F(ItemDetailTest, PicturesOfAnAccessoryLeftMeanwhileAreNotShown) {
    OpenDetail();
    Store::ItemDetailModel* detail = View().ItemViewer().ItemDetailModel;
    ASSERT_NE(detail, nullptr);
    std::vector<std::string> pictured;
    // Records the name only when the header picture is present, so updates carrying just texts are
    // left out.
    const auto subscription =
        detail->Info().Subscribe(frame::Listener<Store::ItemDetailModel::DetailStruct>::FromClosure(
            [&pictured](const Store::ItemDetailModel::DetailStruct& a_record) {
                if (a_record.HeaderImage) pictured.push_back(a_record.Name);
            }));
    // Both steps are taken before any frame runs, so the accessory at position 1 is left before
    // its picture can arrive and only the one at position 2 remains on show.
    detail->OnClickRight();
    detail->OnClickRight();
    m_runtime.RunFrames(LOADING_FRAMES);
    // The closure refers to the local vector, so the subscription is ended before the vector goes
    // away.
    subscription->Dispose();
    ASSERT_FALSE(pictured.empty());
    // Exactly one entry is allowed: a late picture of the accessory passed would add a second
    // name.
    EXPECT_EQ(pictured, std::vector<std::string>{PanelText("Window/Name")});
    EXPECT_EQ(PanelText("Window/PriceRow/Price"), "500");
}

TEST_F(ItemDetailTest, TheExitButtonClosesThePanel) {
    OpenDetail();
    Click(InPanel("Window/Exit"));
    EXPECT_EQ(Find("CanvasScaler").Find("StoreItemDetail(Clone)"), nullptr);
    EXPECT_EQ(View().ItemViewer().ItemDetailModel, nullptr);
}

} // namespace
} // namespace store
