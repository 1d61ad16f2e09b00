/*
 * Opens the power-up canvas on a real panel and checks that its four buttons follow the state of
 * the power-ups behind them. Open builds the manager first, then the canvas, and connects the two
 * through Initialize, which also asks for one icon per filled slot. Icon requests are held back
 * until a test answers them, so the look before, after and without an icon can be checked. From
 * there clicks go to the power-ups, and changes of cooldown or lock come back to the buttons.
 */
#include "tapgame/powerups/PowerUpCanvas.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "tapgame/GameScreens.h"
#include "tapgame/powerups/PowerUpManager.h"
#include "tests/frame/ui/PanelScene.h"
#include "tests/tapgame/powerups/PowerUpTestSupport.h"

namespace tapgame {
namespace {

// Keeps the texture requests so that a test answers each when it likes; nothing else is asked of it.
class HeldTextures final : public services::IAssetBundleManager {
public:
    using TextureRequest = services::AssetBundleRequest<engine::Texture2D>;

    std::shared_ptr<services::AssetBundleQuery> LoadCoordinated(std::function<void()>) override { return nullptr; }
    std::shared_ptr<services::AssetBundleQuery> LoadUncoordinated(std::function<void()>) override { return nullptr; }
    void LoadSingleAsset(services::AssetBundleRequest<engine::Template>) override {}
    void LoadSingleAsset(services::AssetBundleRequest<engine::AudioClip>) override {}
    void LoadSingleAsset(services::AssetBundleRequest<engine::Sprite>) override {}
    void LoadSingleAsset(services::AssetBundleRequest<engine::Material>) override {}
    // The request is kept along with its callback, and calling Action() later plays the part of
    // the finished load. A null texture stands for a load that failed.
    void LoadSingleAsset(TextureRequest a_request) override { m_requests.push_back(std::move(a_request)); }

    std::vector<TextureRequest> m_requests;
};

class PowerUpCanvasTest : public frame::test::PanelScene {
protected:
    // The screens have to be registered before Open instantiates the canvas by its path.
    PowerUpCanvasTest() { RegisterGameScreens(); }

    PowerUpCanvas& Open(PowerUpGroup a_group) {
        // The manager is kept in a member because the canvas is given a reference to it and the
        // tests go on to lock it through the same object.
        m_manager = std::make_unique<PowerUpManager>(std::move(a_group));
        m_root = &InstantiatePopUp("Presentation/Components/PowerUpCanvas");
        m_root->SetActive(true);
        PowerUpCanvas& canvas = *m_root->GetComponent<PowerUpCanvas>();
        canvas.Initialize(*m_manager, m_textures);
        // One frame lets the freshly activated panel settle before a test looks at it or clicks on
        // it.
        m_runtime.Step();
        return canvas;
    }

    [[nodiscard]] const ButtonPowerUp& Button(int a_slot) const {
        // Needs Open to have run, since m_root is null until then. A slot outside the list throws
        // from at(), and so does a negative one, which the cast turns into a huge index.
        return m_root->GetComponent<PowerUpCanvas>()->Buttons().at(static_cast<std::size_t>(a_slot));
    }
    // Reads only the image's own active flag, so a hidden parent would not show up here.
    [[nodiscard]] static bool Shown(const engine::ui::Image* a_image) { return a_image->Object().ActiveSelf(); }
    void ClickButton(int a_slot) { Click(Button(a_slot).Button()->Object()); }

    std::shared_ptr<test::RecordingCooldown> Mines() {
        return std::make_shared<test::RecordingCooldown>(m_calls, "Mines", PowerUps::PowerUpMines, 12.0f);
    }

    test::Calls m_calls;
    HeldTextures m_textures;
    std::unique_ptr<PowerUpManager> m_manager;
    engine::SceneObject* m_root{};
};

TEST_F(PowerUpCanvasTest, EmptySlotsShowOnlyTheirSlotGraphicAndAskForNothing) {
    auto nuke = std::make_shared<test::RecordingSingleUse>(m_calls, "Nuke", PowerUps::PowerUpNuke);
    (void)Open(PowerUpGroup(nuke, nullptr, nullptr, nullptr));
    // The count is checked first because later tests take request 0 to be the icon of the only
    // filled slot.
    ASSERT_EQ(m_textures.m_requests.size(), 1u) << "one icon, for the one filled slot";
    for (int slot = 1; slot < 4; ++slot) {
        const ButtonPowerUp& button = Button(slot);
        EXPECT_TRUE(button.Slot()->ActiveSelf()) << slot;
        EXPECT_FALSE(Shown(button.Background())) << slot;
        EXPECT_FALSE(Shown(button.Image())) << slot;
        EXPECT_FALSE(Shown(button.PowerUpTypeImage())) << slot;
        // Clicking the empty slots as well shows that they have nothing behind them to activate.
        ClickButton(slot);
    }
    EXPECT_TRUE(m_calls.empty()) << "no click reaches a power-up";
}

TEST_F(PowerUpCanvasTest, TheIconComesFromTheIconBundleAndReplacesTheSlotGraphic) {
    (void)Open(PowerUpGroup(Mines(), nullptr, nullptr, nullptr));
    ASSERT_EQ(m_textures.m_requests.size(), 1u);
    const HeldTextures::TextureRequest& request = m_textures.m_requests[0];
    EXPECT_EQ(request.AssetBundleName(), "tb_c2_icons");
    EXPECT_EQ(request.AssetToLoadName(), "ta_c2_s7_i1_icon");
    EXPECT_TRUE(Button(0).Slot()->ActiveSelf()) << "until the icon arrives";

    // Answers the request as a finished load would. The texture is deliberately not square, so a
    // sprite with width and height swapped would be noticed.
    request.Action()(std::make_shared<engine::Texture2D>(64, 32));
    const ButtonPowerUp& button = Button(0);
    EXPECT_FALSE(button.Slot()->ActiveSelf());
    ASSERT_NE(button.Image()->GetSprite(), nullptr);
    // Both images share one sprite: the background stays whole while the fill of the front image
    // follows the cooldown.
    EXPECT_EQ(button.Image()->GetSprite(), button.Background()->GetSprite());
    EXPECT_EQ(button.Image()->GetSprite()->GetRect().width, 64.0f);
    EXPECT_EQ(button.Image()->GetSprite()->GetRect().height, 32.0f);
    EXPECT_EQ(button.Image()->GetSprite()->PixelsPerUnit(), 100.0f);
}

TEST_F(PowerUpCanvasTest, EachFilledSlotShowsTheMarkerOfItsPowerUpsKind) {
    auto nuke = std::make_shared<test::RecordingSingleUse>(m_calls, "Nuke", PowerUps::PowerUpNuke);
    auto sword = std::make_shared<test::RecordingWeapon>(m_calls, "Sword", PowerUps::PowerUpSword);
    (void)Open(PowerUpGroup(Mines(), nuke, sword, nullptr));
    const auto marker = [this](int a_slot) {
        const engine::Sprite* sprite = Button(a_slot).PowerUpTypeImage()->GetSprite().get();
        // A slot without a marker sprite gives "none", so a missing marker fails with a readable
        // name instead of a null access.
        return sprite != nullptr ? sprite->Name() : std::string("none");
    };
    EXPECT_EQ(marker(0), "Cooldown");
    EXPECT_EQ(marker(1), "SingleUse");
    EXPECT_EQ(marker(2), "Weapon");
    EXPECT_TRUE(Shown(Button(0).PowerUpTypeImage()));
}

TEST_F(PowerUpCanvasTest, AMissingIconLeavesTheSlotGraphic) {
    (void)Open(PowerUpGroup(Mines(), nullptr, nullptr, nullptr));
    // The null answer must neither hide the slot graphic nor build a sprite from nothing.
    m_textures.m_requests.at(0).Action()(nullptr);
    EXPECT_TRUE(Button(0).Slot()->ActiveSelf());
    EXPECT_EQ(Button(0).Image()->GetSprite(), nullptr);
}

TEST_F(PowerUpCanvasTest, ACooldownButtonIsClickableOnlyWhenItsFillIsExactlyFull) {
    auto mines = Mines();
    (void)Open(PowerUpGroup(mines, nullptr, nullptr, nullptr));
    const ButtonPowerUp& button = Button(0);
    EXPECT_TRUE(button.Button()->Interactable());
    EXPECT_EQ(button.Image()->FillAmount(), 1.0f);

    ClickButton(0);
    EXPECT_EQ(m_calls, (test::Calls{"Mines.Activate"}));
    EXPECT_FALSE(button.Button()->Interactable()) << "at once";
    EXPECT_EQ(button.Image()->FillAmount(), 0.0f);
    ClickButton(0);
    EXPECT_EQ(m_calls.size(), 1u) << "the second click finds the button disabled";

    // Setting the cooldown directly reaches the button without any Update. At 0.999 the fill looks
    // full, but only exactly 1 makes the button clickable.
    mines->GetCooldown().SetValue(0.999f);
    EXPECT_NEAR(button.Image()->FillAmount(), 0.999f, 1e-6f);
    EXPECT_FALSE(button.Button()->Interactable());
    mines->GetCooldown().SetValue(1.0f);
    EXPECT_TRUE(button.Button()->Interactable());
}

TEST_F(PowerUpCanvasTest, ASpentSingleUseButtonLooksLikeAnEmptySlot) {
    auto nuke = std::make_shared<test::RecordingSingleUse>(m_calls, "Nuke", PowerUps::PowerUpNuke);
    (void)Open(PowerUpGroup(nuke, nullptr, nullptr, nullptr));
    // The icon has to arrive first, because it hides the slot graphic. Otherwise the check after
    // the click would pass without anything having been brought back.
    m_textures.m_requests.at(0).Action()(std::make_shared<engine::Texture2D>(8, 8));
    const ButtonPowerUp& button = Button(0);
    EXPECT_TRUE(Shown(button.PowerUpTypeImage()));

    ClickButton(0);
    EXPECT_EQ(m_calls, (test::Calls{"Nuke.Activate"}));
    EXPECT_TRUE(button.Slot()->ActiveSelf());
    EXPECT_FALSE(Shown(button.Background()));
    EXPECT_FALSE(Shown(button.Image()));
    EXPECT_FALSE(Shown(button.PowerUpTypeImage()));
    EXPECT_FALSE(button.Button()->Interactable());
}

TEST_F(PowerUpCanvasTest, AWeaponShowsItsIconAtHalfAlphaWithTheInUseMarker) {
    auto sword = std::make_shared<test::RecordingWeapon>(m_calls, "Sword", PowerUps::PowerUpSword);
    (void)Open(PowerUpGroup(nullptr, sword, nullptr, nullptr));
    const ButtonPowerUp& button = Button(1);
    EXPECT_TRUE(button.PowerUpInUse()->ActiveSelf());
    // Only the alpha is halved, on both images. The background shows the same sprite, so at full
    // alpha it would hide the effect.
    EXPECT_EQ(button.Image()->GetColor().a, 0.5f);
    EXPECT_EQ(button.Background()->GetColor().a, 0.5f);
    EXPECT_EQ(button.Image()->GetColor().r, 1.0f) << "the colour itself is kept";
    EXPECT_FALSE(Button(0).PowerUpInUse()->ActiveSelf());
}

TEST_F(PowerUpCanvasTest, LockingShowsTheLockAndHidesTheKindMarkerWithoutDisablingTheButton) {
    auto mines = Mines();
    (void)Open(PowerUpGroup(mines, nullptr, nullptr, nullptr));
    const ButtonPowerUp& button = Button(0);
    EXPECT_FALSE(Shown(button.PowerUpLocked()));

    m_manager->LockPowerUps(true);
    EXPECT_TRUE(Shown(button.PowerUpLocked()));
    EXPECT_FALSE(Shown(button.PowerUpTypeImage()));
    // The lock is only a display here: the cooldown is full, so the button still counts as
    // interactable.
    EXPECT_TRUE(button.Button()->Interactable());

    // Unlocking has to restore the kind marker as well as remove the lock, so both directions of
    // the switch are checked.
    m_manager->LockPowerUps(false);
    EXPECT_FALSE(Shown(button.PowerUpLocked()));
    EXPECT_TRUE(Shown(button.PowerUpTypeImage()));
}

} // namespace
} // namespace tapgame
