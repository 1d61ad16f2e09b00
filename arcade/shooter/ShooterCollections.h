/*
 * Holds the Shooter's music and sound references as two components that a screen template fills in
 * through SerializedFields. Code then reads them through const accessors and passes them on, for
 * example to an enemy model's constructor. A Clip member is one fixed sound, while a ClipList
 * offers several to choose from. Nothing here plays audio or checks that a clip was set, so a
 * reference left empty reaches the caller as it is.
 */
#pragma once

#include "arcade/effects/ClipList.h"
#include "engine/core/Component.h"
#include "engine/json/FieldList.h"

namespace arcade {

// The Shooter's music and sounds, set in its screen template; a list is a set of which one clip plays.
//
//   audio.PlayMusic(music.MainTheme().Shared());
//   audio.PlaySound(RandomClip(sounds.SmallLaser()));
//
// Main thread only.
class ShooterMusicCollection final : public engine::CopyableComponent<ShooterMusicCollection> {
public:
    using Clip = engine::AssetRef<engine::AudioClip>;

    // Lists what the template may set; a member left out here would stay empty however the
    // template is written.
    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ShooterMusicCollection;
        return engine::json::FieldList(Field("m_preMusic", &Self::m_preMusic),
                                       Field("m_mainTheme", &Self::m_mainTheme));
    }

    // Looping before the game starts, and from its start.
    [[nodiscard]] const Clip& PreMusic() const noexcept { return m_preMusic; }
    // Returned by reference, like the other accessors here, so the result is valid while the
    // component lives. Copy the reference to keep a clip longer.
    [[nodiscard]] const Clip& MainTheme() const noexcept { return m_mainTheme; }

private:
    Clip m_preMusic{};
    Clip m_mainTheme{};
};

// The sound effects, grouped by who makes them: the player's shots, the player's ship and the
// enemies. The accessors follow the same grouping as the fields.
class ShooterSoundCollection final : public engine::CopyableComponent<ShooterSoundCollection> {
public:
    using Clip = engine::AssetRef<engine::AudioClip>;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ShooterSoundCollection;
        // The keys repeat the member names letter for letter, including the spelling of
        // m_inminentCollision. Correcting a key means changing the templates that use it too.
        return engine::json::FieldList(
            Field("m_smallLaser", &Self::m_smallLaser), Field("m_bigLaserCharging", &Self::m_bigLaserCharging),
            Field("m_bigLaserShoot", &Self::m_bigLaserShoot), Field("m_inminentCollision", &Self::m_inminentCollision),
            Field("m_playerImpact", &Self::m_playerImpact), Field("m_playerDestruction", &Self::m_playerDestruction),
            Field("m_robotVocalization", &Self::m_robotVocalization),
            Field("m_minorSpaceEnemyHeal", &Self::m_minorSpaceEnemyHeal), Field("m_enemyImpact", &Self::m_enemyImpact),
            Field("m_enemyDestruction", &Self::m_enemyDestruction));
    }

    // The player's shots.
    [[nodiscard]] const ClipList& SmallLaser() const noexcept { return m_smallLaser; }
    [[nodiscard]] const Clip& BigLaserCharging() const noexcept { return m_bigLaserCharging; }
    [[nodiscard]] const Clip& BigLaserShoot() const noexcept { return m_bigLaserShoot; }
    // The player's ship.
    [[nodiscard]] const Clip& InminentCollision() const noexcept { return m_inminentCollision; }
    [[nodiscard]] const Clip& PlayerImpact() const noexcept { return m_playerImpact; }
    [[nodiscard]] const Clip& PlayerDestruction() const noexcept { return m_playerDestruction; }
    // The enemies.
    [[nodiscard]] const ClipList& RobotVocalization() const noexcept { return m_robotVocalization; }
    // A single clip, unlike the vocalizations beside it, because the ordinary enemy's model takes
    // one heal clip and a list of robot sounds.
    [[nodiscard]] const Clip& MinorSpaceEnemyHeal() const noexcept { return m_minorSpaceEnemyHeal; }
    [[nodiscard]] const ClipList& EnemyImpact() const noexcept { return m_enemyImpact; }
    [[nodiscard]] const ClipList& EnemyDestruction() const noexcept { return m_enemyDestruction; }

private:
    // Changing a member between ClipList and Clip changes its accessor's type and the shape of the
    // data its key expects.
    ClipList m_smallLaser{};
    Clip m_bigLaserCharging{};
    Clip m_bigLaserShoot{};
    Clip m_inminentCollision{};
    Clip m_playerImpact{};
    Clip m_playerDestruction{};
    ClipList m_robotVocalization{};
    Clip m_minorSpaceEnemyHeal{};
    ClipList m_enemyImpact{};
    ClipList m_enemyDestruction{};
};

} // namespace arcade
