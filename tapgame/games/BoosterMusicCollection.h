/*
 * Holds two audio clips that the screen template fills by field name and lends them to the view
 * that plays them.
 */
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/json/FieldList.h"

namespace tapgame {

// The Booster game's two themes, set in its screen template. Main thread only.
class BoosterMusicCollection final : public engine::CopyableComponent<BoosterMusicCollection> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        // The quoted names are the keys looked up in the template's data, so a renamed key no
        // longer matches templates written with the old one.
        return engine::json::FieldList(Field("m_briefingTheme", &BoosterMusicCollection::m_briefingTheme),
                                       Field("m_musicMain", &BoosterMusicCollection::m_musicMain));
    }

    // The caller gets a reference, not a share: copy the pointer to keep the clip longer than this
    // component.
    [[nodiscard]] const std::shared_ptr<engine::AudioClip>& BriefingTheme() const { return m_briefingTheme.Shared(); }
    [[nodiscard]] const std::shared_ptr<engine::AudioClip>& MusicMain() const { return m_musicMain.Shared(); }

private:
    engine::AssetRef<engine::AudioClip> m_briefingTheme{};
    engine::AssetRef<engine::AudioClip> m_musicMain{};
};

} // namespace tapgame
