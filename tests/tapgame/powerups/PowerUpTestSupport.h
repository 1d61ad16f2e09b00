#pragma once
// Test helper: a power-up of each kind that writes what the game asks of it into a shared record
// ("Mines.Update", "Sword.Initialize", …), and a main game model over the tap-game fixture.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/ar/ARManager.h"
#include "services/assetbundles/AssetBundleQuery.h"
#include "tapgame/powerups/CooldownPowerUp.h"
#include "tapgame/powerups/PowerUp.h"
#include "tapgame/games/MainGameModel.h"
#include "tests/tapgame/frame/TapGameTestSupport.h"

namespace tapgame::test {

using Calls = std::vector<std::string>;

template <typename Kind> class RecordingPowerUp : public Kind {
public:
    template <typename... KindArguments>
    RecordingPowerUp(Calls& a_calls, std::string a_name, PowerUps a_id, KindArguments... a_kindArguments)
        : Kind(a_kindArguments...), m_calls(a_calls), m_name(std::move(a_name)), m_id(a_id) {}

    [[nodiscard]] PowerUps WhatPowerUp() const override { return m_id; }
    // Returns the query as it came, so a recorder asks for no assets and needs no bundle.
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override {
        Record("Preload");
        return a_query;
    }
    void Initialize(MainGameModel& a_model) override {
        m_model = &a_model;
        Record("Initialize");
    }
    // Notes the call and changes nothing, so a spent cooldown stays spent.
    void KillAndRestart() override { Record("KillAndRestart"); }
    [[nodiscard]] MainGameModel* Model() const noexcept { return m_model; }

protected:
    void Record(const std::string& a_call) { m_calls.push_back(m_name + "." + a_call); }

private:
    Calls& m_calls;
    std::string m_name;
    PowerUps m_id;
    MainGameModel* m_model{};
};

class RecordingWeapon final : public RecordingPowerUp<WeaponPowerUp> {
public:
    using RecordingPowerUp::RecordingPowerUp;
    // The pause is written into the entry, which lets a test see that a paused weapon is still
    // updated.
    void Update() override { Record(IsPaused() ? "Update paused" : "Update"); }
};

class RecordingSingleUse final : public RecordingPowerUp<SingleUsePowerUp> {
public:
    using RecordingPowerUp::RecordingPowerUp;
    void Activate() override {
        // Spends the cooldown as a real use would, so whatever reads its value sees 0.
        GetCooldown().SetValue(0.0f);
        Record("Activate");
    }
    void Update() override { Record("Update"); }
};

class RecordingCooldown final : public RecordingPowerUp<CooldownPowerUp> {
public:
    using RecordingPowerUp::RecordingPowerUp;
    void Activate() override {
        GetCooldown().SetValue(0.0f);
        Record("Activate");
    }

protected:
    // Overrides the custom step and not Update, unlike the other two, so its entries read
    // "CustomUpdate".
    void CustomUpdate() override { Record("CustomUpdate"); }
};

class PowerUpFixture : public TapGameFixture {
protected:
    std::unique_ptr<MainGameModel> NewMainGame() {
        // Gives the model a fresh ARManager and null for its last six arguments, so tests using it
        // must not depend on those.
        return std::make_unique<MainGameModel>(m_navigator, std::make_unique<services::ARManager>(), m_authentication,
                                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }

    Calls m_calls;
};

} // namespace tapgame::test
