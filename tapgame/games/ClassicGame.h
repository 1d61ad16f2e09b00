#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "tapgame/frame/GameClipCollections.h"
#include "tapgame/frame/TapperView.h"
#include "tapgame/games/ClassicGameModel.h"

namespace tapgame {

// The classic game's screen: the briefing theme from the start, the main theme looping from the first
// tap. Main thread only.
class ClassicGame final : public engine::CopyableComponent<ClassicGame, TapperView<ClassicGameModel>> {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(TapperView<ClassicGameModel>::SerializedFields(),
                                       engine::json::Field("m_musicCollection", &ClassicGame::m_musicCollection));
    }

protected:
    void OnStart() override;
    void OnStartIntroAnimation() override {}
    void OnEndIntroAnimation() override {}
    void OnCustomChangeGameState(MainGameState a_state) override;

private:
    engine::Ref<MainMusicCollection> m_musicCollection{};
    engine::Ref<engine::AudioSource> m_briefing{};
};

} // namespace tapgame
