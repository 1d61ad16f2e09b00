/*
 * Checks how the manager passes preload, initialisation, frame step and lock on to the power-ups
 * in its slots, and when it supplies a default weapon of its own. Recording fakes write each call
 * into a shared list, so a test reads both which slots were reached and in what order. Initialize
 * comes before Update in every test, and it is also the point where the default weapon appears if
 * no slot holds a weapon.
 */
#include "tapgame/powerups/PowerUpManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKCompositeDisposable.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "tapgame/frame/InteractuableObject.h"
#include "tapgame/frame/RegularTapDetection.h"
#include "tests/tapgame/powerups/PowerUpTestSupport.h"

namespace tapgame {
namespace {

using test::Calls;

class PowerUpManagerTest : public test::PowerUpFixture {
protected:
    // Serves the fakes built from the call list, a name and an id. The name becomes the prefix of
    // each recorded call, such as "Sword.Update".
    template <typename Fake> std::shared_ptr<Fake> Make(const std::string& a_name, PowerUps a_id) {
        return std::make_shared<Fake>(m_calls, a_name, a_id);
    }
    // Separate from Make because this fake takes a recharge time as well, here 12 s for every one.
    std::shared_ptr<test::RecordingCooldown> Cooldown(const std::string& a_name, PowerUps a_id) {
        return std::make_shared<test::RecordingCooldown>(m_calls, a_name, a_id, 12.0f);
    }
    // Hands over the calls and empties the list, so each check sees only what happened since the
    // previous one.
    Calls Take() { return std::exchange(m_calls, {}); }

    // The managers under test are built in the tests and merely initialised with this game. They
    // are not the game's own, so the tests call their Update themselves.
    std::unique_ptr<MainGameModel> m_game{NewMainGame()};
};

TEST_F(PowerUpManagerTest, WithoutAChosenWeaponThePlainTapIsTheDefaultWeaponAndHitsAsUsual) {
    PowerUpManager manager(PowerUpGroup(PowerUps::None, PowerUps::None, PowerUps::None, PowerUps::None));
    EXPECT_EQ(manager.DefaultWeapon(), nullptr) << "it exists from the initialisation on";
    manager.Initialize(*m_game);
    // The cast gives null both for a missing weapon and for one of another type, so this one check
    // covers both.
    ASSERT_NE(dynamic_cast<RegularTapDetection*>(manager.DefaultWeapon()), nullptr);
    EXPECT_EQ(manager.DefaultWeapon()->WhatPowerUp(), PowerUps::None);

    engine::SceneObject& target = ActiveScene().CreateObject("Pimbo");
    target.GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
    // Takes the ball's registration and has to live until the tap has been played.
    frame::ZVKCompositeDisposable owner;
    int hits = 0;
    (void)InteractuableObject::Create(
        m_game->InteractuablesList(),
        [&hits](DamageType) {
            ++hits;
            return true;
        },
        target.AddComponent<engine::SphereCollider>(), owner);
    // The tap is aimed by projecting the target through the game's camera, so it lands on the
    // sphere whatever the screen size.
    const engine::Vector3 screen =
        m_game->ARManager().GetCamera()->WorldToScreenPoint(target.GetTransform().Position());
    Script().Tap(0, {screen.x, screen.y});
    // The manager is stepped after the engine in each frame, the same order a played game uses.
    // Three frames let the scripted tap run its course, and the count of exactly 1 shows that it
    // does not hit again in a later frame.
    for (int frame = 0; frame < 3; ++frame) {
        m_runtime.Step();
        manager.Update();
    }
    EXPECT_EQ(hits, 1);
}

TEST_F(PowerUpManagerTest, VisitsTheFilledSlotsInOrderAndGivesNoDefaultWeaponWhenOneIsChosen) {
    const auto sword = Make<test::RecordingWeapon>("Sword", PowerUps::PowerUpSword);
    const auto frozen = Cooldown("Frozen", PowerUps::PowerUpFrozenTime);
    const auto nuke = Make<test::RecordingSingleUse>("Nuke", PowerUps::PowerUpNuke);
    // Slot 2 is empty on purpose: the calls must skip it and still come in slot order.
    PowerUpManager manager(PowerUpGroup(sword, frozen, nullptr, nuke));
    services::AssetBundleManager loader;
    const std::shared_ptr<services::AssetBundleQuery> started = loader.LoadUncoordinated([] {});
    services::AssetBundleQuery& query = *started;
    // The same query comes back, so the caller can go on chaining on it.
    EXPECT_EQ(&manager.PreloadNeededAssets(query), &query);
    EXPECT_EQ(Take(), (Calls{"Sword.Preload", "Frozen.Preload", "Nuke.Preload"}));

    manager.Initialize(*m_game);
    EXPECT_EQ(Take(), (Calls{"Sword.Initialize", "Frozen.Initialize", "Nuke.Initialize"}));
    EXPECT_EQ(manager.DefaultWeapon(), nullptr) << "the sword alone reads the touches";
    EXPECT_EQ(sword->Model(), m_game.get());

    manager.Update();
    // The cooldown fake records its step as CustomUpdate, the other two as Update, though all
    // three are reached by the one call above.
    EXPECT_EQ(Take(), (Calls{"Sword.Update", "Frozen.CustomUpdate", "Nuke.Update"}));
    EXPECT_EQ(manager.PowerUps().PowerUp1(), frozen);
    EXPECT_EQ(manager.PowerUps().PowerUp3(), nuke);
}

TEST_F(PowerUpManagerTest, TwoChosenWeaponsBothRunEveryFrame) {
    const auto bazooka = Make<test::RecordingWeapon>("Bazooka", PowerUps::PowerUpBazooka);
    const auto sword = Make<test::RecordingWeapon>("Sword", PowerUps::PowerUpSword);
    PowerUpManager manager(PowerUpGroup(nullptr, bazooka, nullptr, sword));
    manager.Initialize(*m_game);
    (void)Take();
    // A paused weapon is still stepped and is told of the pause by its own state. The manager does
    // not filter it out, nor does it stop at the first weapon.
    sword->Pause(true);
    manager.Update();
    EXPECT_EQ(Take(), (Calls{"Bazooka.Update", "Sword.Update paused"}));
    EXPECT_EQ(manager.DefaultWeapon(), nullptr);
}

TEST_F(PowerUpManagerTest, LockingNotifiesEveryFilledSlotAndStopsNeitherItsStepNorItsUse) {
    const auto mines = Cooldown("Mines", PowerUps::PowerUpMines);
    const auto dance = Make<test::RecordingSingleUse>("Dance", PowerUps::PowerUpDance);
    PowerUpManager manager(PowerUpGroup(mines, nullptr, dance, nullptr));
    manager.Initialize(*m_game);
    std::vector<bool> minesLocks;
    // Subscribing does not deliver the current value, since the list checked below starts with the
    // first lock and holds no leading false.
    const auto subscription = mines->SetLocked().Subscribe(
        frame::Listener<bool>::FromClosure([&minesLocks](bool a_locked) { minesLocks.push_back(a_locked); }));
    (void)Take();

    // Locked twice with the same value to show that the second call is passed on as well.
    manager.LockPowerUps(true);
    manager.LockPowerUps(true);
    EXPECT_TRUE(dance->SetLocked().Value());
    EXPECT_EQ(minesLocks, (std::vector<bool>{true, true})) << "an unchanged value notifies too";
    // No weapon was chosen, so the manager has made its own. It stands outside the slots, and the
    // lock goes to the slots alone.
    EXPECT_FALSE(manager.DefaultWeapon()->SetLocked().Value()) << "the default weapon is never locked";

    // The lock is only a notice to whoever listens. Stepping and Activate go through while it is
    // on, so refusing a locked power-up is left to the caller.
    manager.Update();
    mines->Activate();
    EXPECT_EQ(Take(), (Calls{"Mines.CustomUpdate", "Dance.Update", "Mines.Activate"}));
    EXPECT_EQ(mines->GetCooldown().Value(), 0.0f);
    manager.LockPowerUps(false);
    EXPECT_EQ(minesLocks, (std::vector<bool>{true, true, false}));
}

} // namespace
} // namespace tapgame
