#pragma once

#include <memory>
#include <vector>

#include "arcade/recycle/RecycleCollections.h"
#include "arcade/recycle/Trash.h"
#include "arcade/recycle/TrashCan.h"
#include "arcade/recycle/ZVKRecycleGameModel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tapgame/frame/CommonGameView.h"
#include "tapgame/frame/Pooling.h"

namespace arcade {

// The Recycle game's screen: after the briefing, rubbish floats 8 units around where the player looked
// when pressing start, bins of the four kinds slide into a row at the bottom of the screen, and the player
// drags a piece onto a bin; a drop on no bin sends the piece back under the finger. The HUD counts the
// model's clock down.
//
// Only bins still in play take a drop: a leaving bin is not judged again. Main thread only.
class RecycleView final : public engine::CopyableComponent<RecycleView, tapgame::CommonGameView<ZVKRecycleGameModel>> {
public:
    static constexpr float OBJECT_DISTANCE = 8.0f;
    static constexpr float CAN_SECONDS = 10.0f;

    static auto SerializedFields() {
        using engine::json::Field;
        using V = RecycleView;
        return engine::json::FieldList(
            tapgame::CommonGameView<ZVKRecycleGameModel>::SerializedFields(), Field("m_trashBase", &V::m_trashBase),
            Field("m_trashCanBase", &V::m_trashCanBase), Field("m_endgameText", &V::m_endgameText),
            Field("m_recycleMusicCollection", &V::m_recycleMusicCollection),
            Field("m_recycleSoundCollection", &V::m_recycleSoundCollection), Field("m_gameStart", &V::m_gameStart),
            Field("m_startButton", &V::m_startButton), Field("m_meshPlastic", &V::m_meshPlastic),
            Field("m_meshBio", &V::m_meshBio), Field("m_meshGlass", &V::m_meshGlass),
            Field("m_meshPaper", &V::m_meshPaper));
    }

    RecycleView() = default;
    RecycleView(const RecycleView& a_other);

    void BackButtonAction() override {}

    // A look of the kind drawn at random; throws std::out_of_range outside Plastic to Paper, and for a
    // kind without looks.
    [[nodiscard]] const TrashTypeModel& GetTypeMesh(TrashType a_type) const;

    // Reading, for tests.
    [[nodiscard]] const std::vector<engine::Ref<TrashCan>>& ActiveCans() const noexcept { return m_activeCans; }
    [[nodiscard]] Trash* DraggingTrash() const noexcept { return m_draggingTrash.Get(); }
    [[nodiscard]] bool PressingButton() const noexcept { return m_pressingButton; }
    [[nodiscard]] float TrashCanSizeX() const noexcept { return m_trashCanSizeX; }

    // The model's requests and the bins' actions.
    void GenerateCan(TrashType a_type);
    void GenerateTrash(TrashType a_type);
    void OnMouseOverTrashCan(TrashCan& a_bin);
    static void OnMouseExitTrashCan(TrashCan& a_bin);
    void OnCanTimeIsRunningOut(TrashCan& a_bin);
    void OnCanTimeOut(TrashCan& a_bin);

protected:
    std::unique_ptr<tapgame::IGameCanvasConfiguration> CanvasConfiguration(tapgame::GameCommonGUI& a_gui) override;
    void GameSpecificStart() override;
    void ExtendedOnFrame() override;

private:
    void OnStateChanged(const RecycleGameState& a_stateChange);
    void TrashDetectAndDrag();
    void TrashRelease();
    void TrashComeToFront();
    void DestroyCan(TrashCan& a_bin, bool a_correct);
    void DestroyTrash();
    void CloseUpRow();
    [[nodiscard]] engine::Vector3 WorldPointUnderTouch(float a_distance) const;

    engine::Ref<Trash> m_trashBase{};
    engine::Ref<TrashCan> m_trashCanBase{};
    engine::Ref<engine::SceneObject> m_endgameText{};
    engine::Ref<RecycleMusicCollection> m_recycleMusicCollection{};
    engine::Ref<RecycleSoundCollection> m_recycleSoundCollection{};
    engine::Ref<engine::ui::Image> m_gameStart{};
    engine::Ref<engine::ui::Button> m_startButton{};
    std::vector<TrashTypeModel> m_meshPlastic{};
    std::vector<TrashTypeModel> m_meshBio{};
    std::vector<TrashTypeModel> m_meshGlass{};
    std::vector<TrashTypeModel> m_meshPaper{};

    tapgame::Pooling::ComponentPool<TrashCan> m_trashCansPool{};
    std::vector<engine::Ref<TrashCan>> m_activeCans{};
    bool m_pressingButton{};
    engine::Ref<Trash> m_draggingTrash{};
    engine::Quaternion m_cameraDirectionOnStart{};
    float m_trashCanSizeX{};
    engine::Ref<engine::AudioSource> m_musicAudioSource{};
    engine::Lifetime m_lifetime;
};

} // namespace arcade
