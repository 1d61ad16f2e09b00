/*
 * Drives the whole merchandise screen by clicks and frames: the mosaic of tiles, the product page,
 * the cart and the way back out. Open() builds the view over the sample catalogue, and clicks then
 * go through the view to the shared shop manager, whose state the cart shows. Photos arrive over
 * real loopback downloads, so tests that need them pump frames until a condition holds and do not
 * count on a fixed number. Objects are found by path, and where several copies share a name the
 * path leads to the first.
 */
#include "store/merchandise/MerchandisingView.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AssetResolver.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Sprite.h"
#include "store/merchandise/MerchandisingViews.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/navigation/NavigateFrom.h"
#include "store/merchandise/MerchandisingEntry.h"
#include "tests/store/merchandise/MerchandisingScreen.h"

namespace store {
namespace {

class MerchandisingViewTest : public test::MerchandisingScreen {
protected:
    // The cast to a reference throws for an object without a rectangle, so a wrong object fails
    // the test at once.
    [[nodiscard]] const engine::ui::RectTransform& RectOf(const engine::SceneObject& a_object) const {
        return dynamic_cast<const engine::ui::RectTransform&>(a_object.GetTransform());
    }
};

TEST_F(MerchandisingViewTest, LaysTheTilesOutAsAMosaicWithTheSpinnerGone) {
    const MerchandisingView& view = Open();

    EXPECT_FALSE(IsShown("LoadSpinner"));
    // The tile in the template serves only as the pattern for the copies and must stay hidden.
    EXPECT_FALSE(IsShown("Mosaic/Content/Tile"));
    const std::vector<engine::SceneObject*> tiles = CopiesUnder(TILES, "Tile(Clone)");
    ASSERT_EQ(tiles.size(), 3u);
    ASSERT_EQ(view.Tiles().size(), 3u);
    // Top-left corner and width of each tile, with y running downwards as negative values. Across
    // the 620 units the row is 20 + 380 + 20 + 180 + 20. The two small tiles are stacked beside
    // the big one: 20 + 180 + 20 puts the second at 220.
    const std::vector<std::pair<engine::Vector2, float>> expected{
        {{20, -20}, 380}, {{420, -20}, 180}, {{420, -220}, 180}};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_FLOAT_EQ(RectOf(*tiles[i]).AnchoredPosition().x, expected[i].first.x) << i;
        EXPECT_FLOAT_EQ(RectOf(*tiles[i]).AnchoredPosition().y, expected[i].first.y) << i;
        EXPECT_FLOAT_EQ(RectOf(*tiles[i]).SizeDelta().x, expected[i].second) << i;
    }
    // Both columns end at the same depth: 20 + 380 on the left, 220 + 180 on the right.
    EXPECT_FLOAT_EQ(RectOf(At(TILES)).GetRect().height, 400.0f);
    for (const auto& tile : view.Tiles()) {
        // The interval differs from tile to tile and from run to run, so membership in the set is
        // checked instead of one value.
        const int interval = tile->TimeToNextChange();
        EXPECT_TRUE(interval == 6 || interval == 8 || interval == 10 || interval == 12) << interval;
    }
}

TEST_F(MerchandisingViewTest, AFailedCatalogueKeepsTheSpinnerTurning) {
    // Has to be set before Open(), since opening the screen is what sends the query.
    m_sdk.FailNextQuery();
    const MerchandisingView& view = Open();
    EXPECT_TRUE(IsShown("LoadSpinner"));
    EXPECT_TRUE(view.Tiles().empty());
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "Encountered an SDK Error"));
}

TEST_F(MerchandisingViewTest, PhotosComeOneAtATimeAndAFailedOneShowsTheBrokenImage) {
    const MerchandisingView& view = Open();
    // The shirt's back photo is missing from the server.
    std::size_t mostAtOnce = 0;
    ASSERT_TRUE(PumpUntil([&] {
        // Sampled each time the condition is tried. The final value of exactly 1 shows both that
        // downloads were seen and that two never ran together.
        mostAtOnce = std::max(mostAtOnce, WebImageLoading::DownloadsInFlight());
        // Both counts are needed: a photo may still be queued in the view while no download is
        // running, in the gap between two of them.
        return view.PendingLoads() == 0 && WebImageLoading::DownloadsInFlight() == 0;
    }));
    EXPECT_EQ(mostAtOnce, 1u);
    // The fade has swapped the first photo in.
    ASSERT_TRUE(PumpUntil([&] { return view.Tiles()[0]->Image()->GetSprite() != nullptr; }));
    EXPECT_FALSE(IsShown("Mosaic/Content/Tile(Clone)/Spinner"));
    // The missing photo is only a warning, and the queue goes on to the next one after it.
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Warning, "shirt-back.png could not be downloaded"));

    // The shirt's tile turns to its second slot after its interval, and fades the broken image in.
    const auto broken =
        engine::AssetResolver::Resolve<engine::Sprite>(std::string(MERCHANDISE_SPRITE_FOLDER) + "BrokenImage");
    // Game time ran on while the photos came over the network, so the turn is watched for: back to the first
    // slot if it has turned already, then on to the second, whose fade ends long before the next turn.
    const MerchandisingEntry& shirt = *view.Tiles()[0];
    // Moves the game clock in half-second steps, at most 30 seconds, until the tile shows the
    // wanted slot. That is longer than two turns at the longest interval of 12 seconds. The slot
    // is looked at before each step, so a tile already there costs no time.
    const auto turnTo = [&](std::size_t a_slot) {
        for (int step = 0; step < 60 && shirt.ShownSlot() != a_slot; ++step)
            m_runtime.AdvanceSeconds(0.5);
        return shirt.ShownSlot() == a_slot;
    };
    // Going to slot 0 first makes the following turn to slot 1 one that is caught within half a
    // second of happening, so the time left until the next turn is known to be long.
    ASSERT_TRUE(turnTo(0));
    ASSERT_TRUE(turnTo(1));
    // Swapping a photo takes two fades, and the extra tenth of a second puts the check safely
    // after both.
    m_runtime.AdvanceSeconds(2.0 * MerchandisingEntry::FADE_SECONDS + 0.1);
    EXPECT_EQ(shirt.Image()->GetSprite(), broken);
}

TEST_F(MerchandisingViewTest, AProductWithoutPhotosShowsTheBrokenImage) {
    const MerchandisingView& view = Open();
    const auto broken =
        engine::AssetResolver::Resolve<engine::Sprite>(std::string(MERCHANDISE_SPRITE_FOLDER) + "BrokenImage");
    // The third product has nothing to download, so its broken image is there from the first
    // frame, without waiting.
    EXPECT_EQ(view.Tiles()[2]->Image()->GetSprite(), broken);
}

TEST_F(MerchandisingViewTest, ATileWaitingForItsPhotoShowsItsSpinner) {
    const MerchandisingView& view = Open();
    // The cap's photo waits behind the shirt's two, each a frame at least.
    EXPECT_EQ(view.Tiles()[1]->Image()->GetSprite(), nullptr);
    // The tile's first child is its spinner; its own switch is read, whatever the state of its
    // parents.
    EXPECT_TRUE(view.Tiles()[1]->Object().GetChild(0).ActiveSelf());
    ASSERT_TRUE(PumpUntil([&] { return view.Tiles()[1]->Image()->GetSprite() != nullptr; }));
    EXPECT_FALSE(view.Tiles()[1]->Object().GetChild(0).ActiveSelf());
}

TEST_F(MerchandisingViewTest, TheProductPageShowsTheProductAndBuysOnlyAChosenVariant) {
    Open();
    // Several tiles bear this name and the path leads to the first, which is the shirt.
    ClickAt("Mosaic/Content/Tile(Clone)");

    EXPECT_TRUE(IsShown("Detail"));
    EXPECT_EQ(Text(std::string(BODY) + "Title"), "Camiseta");
    EXPECT_EQ(Text(std::string(BODY) + "Price"), "29.90 €");
    // Paragraphs, then the 2 × 3 table drawn as three columns of two.
    std::vector<std::string> paragraphs;
    for (engine::SceneObject* paragraph : CopiesUnder("Detail/Content/Description/Text", "Paragraph(Clone)"))
        if (paragraph->ActiveSelf()) paragraphs.push_back(paragraph->GetComponent<engine::ui::Label>()->Text());
    EXPECT_EQ(paragraphs, (std::vector<std::string>{"Talla M", "\u2022 Algodón 100"}));
    const std::vector<engine::SceneObject*> tables = CopiesUnder("Detail/Content/Description/Text", "table");
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0]->ChildCount(), 3u);
    // The table is stored by columns, so the third column's second cell is the last cell of the
    // second row.
    EXPECT_EQ(tables[0]->GetChild(2).GetChild(1).GetComponent<engine::ui::Label>()->Text(), "f");
    EXPECT_EQ(CopiesUnder(std::string(BODY) + "Variants", "SizeBtn(Clone)").size(), 3u);

    // Opening a product chooses no size by itself, and without one there is nothing definite to
    // put in the cart.
    EXPECT_FALSE(Interactable(std::string(BODY) + "Buy"));
    // The first of the three size buttons, S, which is why the cart row below reads "Camiseta -
    // S".
    ClickAt(std::string(BODY) + "Variants/SizeBtn(Clone)");
    EXPECT_TRUE(Interactable(std::string(BODY) + "Buy"));
    ClickAt(std::string(BODY) + "Buy");

    // One click on Buy does three things: it adds the line, closes the product page and opens the
    // cart.
    EXPECT_FALSE(IsShown("Detail"));
    EXPECT_TRUE(IsShown("Cart"));
    EXPECT_TRUE(IsShown("Header/Cart/Full"));
    EXPECT_EQ(Text(std::string(ROW) + "Name"), "Camiseta - S");
    EXPECT_EQ(Text(std::string(ROW) + "Amount"), "1");
    EXPECT_EQ(Text(std::string(ROW) + "Price"), "29.90");
    EXPECT_EQ(Text("Cart/Total"), "Total: <b>29.90€</b>");
}

TEST_F(MerchandisingViewTest, ASecondProductReusesWhatTheFirstMadeAndHidesTheRest) {
    MerchandisingView& view = Open();
    ClickAt("Mosaic/Content/Tile(Clone)");
    ClickAt("Header/Back");
    // Opened through the view and not by a tile, which picks the product by its place in the
    // catalogue.
    view.OpenDetail(m_shop->LoadedProducts()->at(1));
    // The shirt's table goes at the end of the frame.
    m_runtime.Step();

    // Counts only the copies that are switched on, since those left from the previous product stay
    // in the scene, hidden, for later use.
    const auto shown = [this](std::string_view a_parent, std::string_view a_name) {
        std::size_t count = 0;
        for (engine::SceneObject* copy : CopiesUnder(a_parent, a_name))
            count += copy->ActiveSelf() ? 1 : 0;
        return count;
    };
    // The shirt made three size buttons and the cap needs one, so two remain but are hidden.
    EXPECT_EQ(shown(std::string(BODY) + "Variants", "SizeBtn(Clone)"), 1u);
    EXPECT_EQ(shown("Detail/Content/Description/Text", "Paragraph(Clone)"), 1u);
    // Tables are not kept for reuse like paragraphs and buttons: the old one is destroyed, and so
    // no copy at all may be left.
    EXPECT_TRUE(CopiesUnder("Detail/Content/Description/Text", "table").empty());
    // The first photo uses the strip's own object and only further ones use copies, so a product
    // with a single photo shows no copy.
    EXPECT_TRUE(IsShown("Detail/Content/Images/Strip/Photo"));
    EXPECT_EQ(shown("Detail/Content/Images/Strip", "Photo(Clone)"), 0u);
    EXPECT_EQ(Text(std::string(BODY) + "Price"), "15.00 €");
    // The strong paragraph is in the bold font.
    const auto* paragraph =
        CopiesUnder("Detail/Content/Description/Text", "Paragraph(Clone)")[0]->GetComponent<engine::ui::Label>();
    EXPECT_EQ(paragraph->Text(), "Envío");
    EXPECT_EQ(paragraph->GetFont().Name(), "Bold");
    EXPECT_FALSE(Interactable(std::string(BODY) + "Buy"));
}

TEST_F(MerchandisingViewTest, AProductWithoutPhotosOrVariantsShowsTheBrokenImageAndNoPriceOrBuy) {
    MerchandisingView& view = Open();
    // The third product has neither photos nor variants. The price comes out empty rather than as
    // zero, and Buy has no size that could ever enable it.
    view.OpenDetail(m_shop->LoadedProducts()->at(2));

    const auto broken =
        engine::AssetResolver::Resolve<engine::Sprite>(std::string(MERCHANDISE_SPRITE_FOLDER) + "BrokenImage");
    EXPECT_EQ(At("Detail/Content/Images/Strip/Photo").GetComponent<engine::ui::Image>()->GetSprite(), broken);
    EXPECT_EQ(Text(std::string(BODY) + "Price"), "");
    EXPECT_TRUE(CopiesUnder(std::string(BODY) + "Variants", "SizeBtn(Clone)").empty());
    EXPECT_FALSE(Interactable(std::string(BODY) + "Buy"));
}

TEST_F(MerchandisingViewTest, PhotosOfAProductNoLongerOpenAreDropped) {
    MerchandisingView& view = Open();
    // The second product is opened with no frame in between, so the shirt's photos are still on
    // their way when its page is replaced.
    view.OpenDetail(m_shop->LoadedProducts()->at(0));
    view.OpenDetail(m_shop->LoadedProducts()->at(1));
    ASSERT_TRUE(PumpUntilPhotosArrived());
    ASSERT_TRUE(PumpUntil([&] { return view.PendingLoads() == 0 && WebImageLoading::DownloadsInFlight() == 0; }));

    const auto cap = WebImageLoading::Cached(m_shop->LoadedProducts()->at(1).m_images[0].m_transformedSrc);
    // Without this check, a missing photo would let the comparison below pass with null on both
    // sides.
    ASSERT_NE(cap, nullptr);
    // The first photo must be the cap's: a shirt photo arriving late for the replaced page must
    // not overwrite it.
    EXPECT_EQ(At("Detail/Content/Images/Strip/Photo").GetComponent<engine::ui::Image>()->GetSprite(), cap);
}

TEST_F(MerchandisingViewTest, TheCartCountsKeepsAtLeastOneAndEmptiesOnDelete) {
    Open();
    ClickAt("Mosaic/Content/Tile(Clone)");
    ClickAt(std::string(BODY) + "Variants/SizeBtn(Clone)");
    ClickAt(std::string(BODY) + "Buy");

    // The amount, the row's price and the total are separate labels, and all three have to follow
    // the change: 2 × 29.90 = 59.80.
    ClickAt(std::string(ROW) + "Plus");
    EXPECT_EQ(Text(std::string(ROW) + "Amount"), "2");
    EXPECT_EQ(Text(std::string(ROW) + "Price"), "59.80");
    EXPECT_EQ(Text("Cart/Total"), "Total: <b>59.80€</b>");
    ClickAt(std::string(ROW) + "Minus");
    // The second click would take the amount from 1 to 0; it stays at 1 and the row remains. Only
    // Delete removes a line.
    ClickAt(std::string(ROW) + "Minus");
    EXPECT_EQ(Text(std::string(ROW) + "Amount"), "1");
    EXPECT_FALSE(IsShown("Cart/Empty"));

    ClickAt(std::string(ROW) + "Delete");
    EXPECT_FALSE(IsShown("Cart/Rows/Row"));
    EXPECT_TRUE(IsShown("Cart/Empty"));
    // With the last line gone, the total gives way to the empty notice, and the header's cart
    // loses its filled mark.
    EXPECT_FALSE(IsShown("Cart/Total"));
    EXPECT_FALSE(IsShown("Header/Cart/Full"));
}

TEST_F(MerchandisingViewTest, AFinishedCheckoutEmptiesTheCartAndOthersKeepIt) {
    Open();
    ClickAt("Mosaic/Content/Tile(Clone)");
    ClickAt(std::string(BODY) + "Variants/SizeBtn(Clone)");
    ClickAt(std::string(BODY) + "Buy");

    ClickAt("Cart/Buy");
    // Each click on Buy opens one checkout, which has to be ended before the next click. The three
    // endings run in this order because only the last one empties the cart.
    ASSERT_TRUE(m_sdk.CancelCheckout());
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Log, "User cancelled out of the web checkout."));
    ClickAt("Cart/Buy");
    ASSERT_TRUE(m_sdk.FailCheckout("card declined"));
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Warning, "Something bad happened - Error: card declined"));
    EXPECT_TRUE(IsShown("Cart/Rows/Row"));
    EXPECT_TRUE(IsShown("Header/Cart/Full"));

    ClickAt("Cart/Buy");
    ASSERT_TRUE(m_sdk.FinishCheckout());
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Log, "User finished purchase/checkout!"));
    EXPECT_TRUE(m_shop->GetCartList().empty());
    // The rows and the header must follow without another click, as it is the manager and not the
    // user that emptied the cart.
    EXPECT_FALSE(IsShown("Cart/Rows/Row"));
    EXPECT_TRUE(IsShown("Cart/Empty"));
    EXPECT_FALSE(IsShown("Header/Cart/Full"));

    // An empty cart opens no checkout.
    ClickAt("Cart/Buy");
    EXPECT_FALSE(m_sdk.IsCheckoutOpen());
}

TEST_F(MerchandisingViewTest, BackClosesThePageThenTheCartThenLeaves) {
    Open();
    ClickAt("Mosaic/Content/Tile(Clone)");
    EXPECT_TRUE(IsShown("Detail"));
    // The header's Back closes one layer per click and leaves the screen only when neither the
    // page nor the cart is open.
    ClickAt("Header/Back");
    EXPECT_FALSE(IsShown("Detail"));

    ClickAt("Header/Cart");
    EXPECT_TRUE(IsShown("Cart"));
    ClickAt("Header/Back");
    EXPECT_FALSE(IsShown("Cart"));
    // Neither of the two clicks on Back may have reached the navigator yet.
    EXPECT_TRUE(m_navigator.Opened().empty());

    ClickAt("Header/Back");
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Home"});
    EXPECT_EQ(m_navigator.LastFrom(), frame::NavigateFrom::Merchandising);
}

// Escape stands for the device's back key. Unlike the header's Back it does not close the open
// product page first, but goes straight to Home.
TEST_F(MerchandisingViewTest, TheDeviceBackKeyLeavesWhateverIsOpen) {
    Open();
    ClickAt("Mosaic/Content/Tile(Clone)");
    m_systems.m_input.State().Script().PressKey(engine::KeyCode::Escape);
    // The scripted key press is only seen when frames run, so the navigator is read after them.
    m_runtime.RunFrames(2);
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Home"});
}

} // namespace
} // namespace store
