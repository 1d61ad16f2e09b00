// The Recycle game from its shipped template: the briefing, the row of bins, dragging rubbish onto them
// through the real touch input, and the end.
#include "arcade/recycle/RecycleView.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "tapgame/frame/TapperAudioSources.h"
#include "tests/tapgame/games/TapGameScreenFixture.h"

namespace arcade {
namespace {

// Plays the Recycle screen built from its template by scripted touches, then reads the result from
// both the view and the model. Start opens the game and taps the briefing away; after that a test
// picks a piece with VisiblePiece, turns it into a screen point with ScreenPointOf and drags it to
// the centre of a bin. The touches take the same route as a player's, so a piece must really be
// the front one under the finger. Bins are reached by their slot in the row, and a slot can hold
// another bin later.
class RecycleViewTest : public tapgame::test::TapGameScreenFixture<RecycleView, ZVKRecycleGameModel> {
protected:
    // The scripted touches reach the screen through the UI system and an event system object, so
    // both are set up before any game opens.
    RecycleViewTest() {
        (void)engine::ui::UiSystem::Ensure(m_runtime);
        engine::CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
    }

    RecycleView& OpenGame() {
        return Open("Game-Recycle", std::make_unique<ZVKRecycleGameModel>(
                                        m_navigator, std::make_unique<services::ARManager>(), m_authentication));
    }
    // The result is dereferenced at once, so the path must exist in the template; use it only for
    // objects that are sure to be there.
    [[nodiscard]] engine::SceneObject& Find(const char* a_path) const { return *m_view->Object().Find(a_path); }
    // Works only for UI objects: the cast to a reference throws std::bad_cast when the transform
    // is not a RectTransform.
    [[nodiscard]] static engine::Vector2 CentreOf(const engine::SceneObject& a_object) {
        const auto& rect = dynamic_cast<const engine::ui::RectTransform&>(a_object.GetTransform());
        return engine::ui::RectTransformUtility::ScreenRectangle(rect, nullptr).Center();
    }
    void Start() {
        (void)OpenGame();
        Script().Tap(0, CentreOf(Find("Briefing/Start")));
        // Frames have to run before the scripted tap takes effect; only then has the game started.
        RunUntil(m_opened + 2 * STEP);
    }
    // Where the centre of a piece's mesh collider shows through the AR camera.
    [[nodiscard]] engine::Vector2 ScreenPointOf(const Trash& a_piece) const {
        // The piece must have a current mesh. The collider's centre is in local space, so it goes
        // through the collider's own transform before the camera projects it.
        const engine::SceneObject& mesh = *a_piece.CurrentTrashMesh();
        const engine::Collider& collider = *mesh.GetComponentInChildren<engine::Collider>();
        const engine::Vector3 centre = collider.GetTransform().TransformPoint(collider.Center());
        const engine::Vector3 screen = m_model->ARManager().GetCamera()->WorldToScreenPoint(centre);
        // A point behind the camera also projects to some x and y, so only a positive depth makes
        // the result a usable touch position.
        EXPECT_GT(screen.z, 0.0f);
        return {screen.x, screen.y};
    }
    // A piece of the kind that shows on the screen, in front of every other under its centre.
    [[nodiscard]] Trash& VisiblePiece(TrashType a_type) const {
        const engine::Camera& camera = *m_model->ARManager().GetCamera();
        // Two filters follow: a cheap one on the piece's own position within a part of the screen,
        // then a ray through its collider centre to see what a finger there would really hit.
        for (const engine::Ref<Trash>& piece : m_model->TrashPool()) {
            if (!ZVKRecycleGameModel::IsActiveAndOfType(*piece, a_type) || piece->CurrentTrashMesh() == nullptr)
                continue;
            const engine::Vector3 screen = camera.WorldToScreenPoint(piece->GetTransform().Position());
            if (screen.z <= 0.0f || screen.x < 0.0f || screen.y < 400.0f || screen.x > 1000.0f) continue;
            const engine::Vector2 point = ScreenPointOf(*piece);
            const auto hit = engine::Physics::World().Raycast(camera.ScreenPointToRay({point.x, point.y, 0.0f}));
            // Pieces can overlap, and the ray reports what lies in front. The collider sits on a
            // child of the mesh object, hence the comparison with its parent.
            if (hit && hit->m_collider->Object().Parent() == piece->CurrentTrashMesh()) return *piece;
        }
        // The function returns a reference and so cannot answer with nothing; the exception ends
        // the test with a readable message.
        throw std::logic_error("no piece of the kind on the screen");
    }
    // Scripts the whole drag and then runs the frames that play it, because the tests read the
    // outcome of the drop as soon as this returns.
    void Drag(engine::Vector2 a_from, engine::Vector2 a_to) {
        Script().Drag(0, a_from, a_to, 3);
        RunUntil(m_opened + 5 * STEP);
    }
    // An empty slot throws std::out_of_range. The row closes up when a bin leaves, so keep the
    // reference if the same bin is needed later.
    [[nodiscard]] TrashCan& Bin(std::size_t a_slot) const { return *m_view->ActiveCans().at(a_slot); }
    // Whether a sound source of the screen plays a clip of that name.
    [[nodiscard]] bool Plays(const std::string& a_clip) const {
        const auto* audio = m_view->Object().GetComponentInChildren<tapgame::TapperAudioSources>();
        if (audio == nullptr) return false;
        const auto& sources = audio->AmbientSoundSources();
        // Empty sources and sources without a clip are skipped, and a clip that has finished no
        // longer counts, so ask soon after the sound should start.
        return std::any_of(sources.begin(), sources.end(), [&](const engine::Ref<engine::AudioSource>& a_source) {
            return a_source && a_source->IsPlaying() && a_source->Clip() && a_source->Clip()->name == a_clip;
        });
    }
};

TEST_F(RecycleViewTest, TheBriefingShowsUntilStartThenTwentyFivePiecesFloatAndTheFirstBinSlidesIn) {
    (void)OpenGame();
    EXPECT_TRUE(Find("Briefing").ActiveSelf());
    EXPECT_FALSE(Find("Bins/TrashCanBase").ActiveSelf());
    EXPECT_FALSE(Find("World/TrashBase").ActiveSelf());
    EXPECT_FALSE(Find("EndText").ActiveSelf());
    EXPECT_FLOAT_EQ(m_view->TrashCanSizeX(), 200.0f);
    Start();
    // At least 25, not exactly: the model makes 25 on start, and the frames run since may already
    // have topped the supply up.
    EXPECT_GE(m_model->TrashPool().size(), 25u);
    ASSERT_EQ(m_view->ActiveCans().size(), 1u);
    // Half the bin width of 200, which puts the middle of the first bin at 100 and the second at
    // 300.
    EXPECT_FLOAT_EQ(Bin(0).Destination(), 100.0f);
    // Every piece floats on a sphere of radius 8 around the camera, whatever its direction.
    for (const engine::Ref<Trash>& piece : m_model->TrashPool())
        EXPECT_NEAR((piece->GetTransform().Position() - CameraTransform().Position()).Magnitude(), 8.0f, 0.01f);
    EXPECT_EQ(m_model->TrashPool().front()->CurrentTrashMesh()->Name(),
              TrashTypeName(m_model->TrashPool().front()->Type()))
        << "the screen names each piece by its kind";
    RunUntil(m_opened + 1.5);
    EXPECT_FALSE(Find("Briefing").ActiveSelf());
    EXPECT_FLOAT_EQ(Bin(0).RectTransform()->AnchoredPosition().x, 100.0f) << "in its slot";
}

TEST_F(RecycleViewTest, AWrongDropCostsTenSecondsAndTheLeavingBinTakesNoSecondDrop) {
    Start();
    RunUntil(m_opened + 1.0);
    // Held as a reference because the bin leaves the row during the test, after which slot 0 no
    // longer stands for it.
    TrashCan& bin = Bin(0);
    const int bins = m_model->ActiveCans();
    // Always differs from the bin's kind: Paper for every bin but a paper one, which gets Plastic.
    const TrashType wrong = bin.Type() == TrashType::Paper ? TrashType::Plastic : TrashType::Paper;
    const float before = m_model->Timer().GetTimeLeft();
    Drag(ScreenPointOf(VisiblePiece(wrong)), CentreOf(bin.Object()));
    // The half second of slack takes in the game time that the drag itself uses up.
    EXPECT_NEAR(m_model->Timer().GetTimeLeft() - before, -10.0f, 0.5f);
    EXPECT_EQ(bin.State(), TrashCanState::Deactivating);
    EXPECT_EQ(m_model->ActiveCans(), bins - 1);

    // This piece is of the right kind, so it would score if the leaving bin were still judged. A
    // score of zero proves the drop was ignored.
    Drag(ScreenPointOf(VisiblePiece(bin.Type())), CentreOf(bin.Object()));
    EXPECT_EQ(m_model->Score().Value(), 0) << "the bin on its way out is not judged again";
    EXPECT_EQ(m_model->ActiveCans(), bins - 1) << "nor counted out twice";
    RunUntil(m_opened + 0.5);
    EXPECT_FALSE(bin.Object().ActiveSelf());
}

TEST_F(RecycleViewTest, ARightDropScoresByTheBinsAgeAndADropOnNoBinSendsThePieceBack) {
    Start();
    RunUntil(m_opened + 1.0);
    TrashCan& bin = Bin(0);
    const float before = m_model->Timer().GetTimeLeft();
    Drag(ScreenPointOf(VisiblePiece(bin.Type())), CentreOf(bin.Object()));
    // The score falls as the bin ages, and the frames of the drag add to that age, so bounds are
    // checked rather than one number.
    EXPECT_GT(m_model->Score().Value(), 80);
    EXPECT_LT(m_model->Score().Value(), 100);
    EXPECT_NEAR(m_model->Timer().GetTimeLeft() - before, 3.0f, 0.5f);
    EXPECT_EQ(bin.State(), TrashCanState::Deactivating);

    const int score = m_model->Score().Value();
    Trash& piece = VisiblePiece(TrashType::Bio);
    Drag(ScreenPointOf(piece), {540.0f, 1200.0f});
    RunUntil(m_opened + 0.3);
    EXPECT_TRUE(piece.Object().ActiveSelf());
    EXPECT_EQ(m_view->DraggingTrash(), nullptr);
    // The dot product with the forward axis measures depth, not distance. A piece released away
    // from the middle is farther than 8 from the camera, yet still 8 deep.
    EXPECT_NEAR(engine::Vector3::Dot(piece.GetTransform().Position() - CameraTransform().Position(),
                                     CameraTransform().Forward()),
                8.0f, 0.05f)
        << "8 units deep under the finger";
    EXPECT_EQ(m_model->Score().Value(), score);
}

TEST_F(RecycleViewTest, ABinSoundsItsKindAsItComesInAndADropSoundsRightOrWrong) {
    Start();
    // Clip names are the kind's name followed by Trash1 or Trash2, and either may be played.
    const std::string kind(TrashTypeName(Bin(0).Type()));
    EXPECT_TRUE(Plays(kind + "Trash1") || Plays(kind + "Trash2")) << "one of the two clips of the bin's kind";
    RunUntil(m_opened + 1.0);
    Drag(ScreenPointOf(VisiblePiece(Bin(0).Type())), CentreOf(Bin(0).Object()));
    EXPECT_TRUE(Plays("Success"));
    EXPECT_FALSE(Plays("Failure"));
    RunUntil(m_opened + 4.0);
    // The first bin left after the right drop, so slot 0 is now a newer one. The assert stops the
    // test before Bin would throw on an empty row.
    ASSERT_FALSE(m_view->ActiveCans().empty()) << "the next bin came on the beat";
    TrashCan& next = Bin(0);
    const TrashType wrong = next.Type() == TrashType::Paper ? TrashType::Plastic : TrashType::Paper;
    Drag(ScreenPointOf(VisiblePiece(wrong)), CentreOf(next.Object()));
    EXPECT_TRUE(Plays("Failure"));
}

TEST_F(RecycleViewTest, ATouchOnEmptySpacePicksNothingAndDropsNothing) {
    Start();
    // The drag ends on a bin on purpose: had a piece been picked up, it would be judged there and
    // change the score or the bin's state.
    Drag({20.0f, 1900.0f}, CentreOf(Bin(0).Object()));
    EXPECT_EQ(m_view->DraggingTrash(), nullptr);
    EXPECT_FALSE(m_view->PressingButton());
    EXPECT_EQ(m_model->Score().Value(), 0);
    EXPECT_EQ(Bin(0).State(), TrashCanState::Active);
}

TEST_F(RecycleViewTest, ABinWarnsOnceAtEightyPercentTimesOutAtTheEndAndTheRowClosesUp) {
    Start();
    RunUntil(m_opened + 4.0);
    ASSERT_EQ(m_view->ActiveCans().size(), 2u);
    // Both bins are held by reference, since their slots change when the first one times out.
    TrashCan& first = Bin(0);
    TrashCan& second = Bin(1);
    EXPECT_FLOAT_EQ(second.Destination(), 300.0f);
    RunUntil(m_opened + 4.5);
    EXPECT_TRUE(first.TimeIsRunningOut());
    EXPECT_FALSE(second.TimeIsRunningOut());
    const float before = m_model->Timer().GetTimeLeft();
    RunUntil(m_opened + 2.0);
    EXPECT_EQ(first.State(), TrashCanState::Deactivating);
    // The loss covers the clock running on as well as the penalty for the bin that timed out, so
    // it is given as a bound.
    EXPECT_LT(m_model->Timer().GetTimeLeft() - before, -9.0f);
    RunUntil(m_opened + 0.6);
    // Comparing addresses shows that the same bin moved up a slot and was not replaced by a new
    // one.
    EXPECT_EQ(&Bin(0), &second) << "the timed-out bin left the row";
    EXPECT_FLOAT_EQ(second.Destination(), 100.0f) << "the row closes up";
}

TEST_F(RecycleViewTest, TheEndShowsItsTextAndOpensOneResultScreen) {
    Start();
    // The clock starts at 60 s, but nothing is dropped here, so bins that time out eat it up and
    // the end comes within this run.
    RunUntil(m_opened + 40.0);
    EXPECT_EQ(m_model->State().Value(), RecycleGameState::EndGame);
    EXPECT_TRUE(Find("EndText").ActiveSelf());
    // Runs well past the opening of the result, so that a second one would have time to show up in
    // the count.
    RunUntil(m_opened + 20.0);
    EXPECT_EQ(std::count(m_navigator.Opened().begin(), m_navigator.Opened().end(), "MinigameEnd"), 1);
    EXPECT_EQ(m_navigator.LastMinigameEnd()->m_game, tapgame::ZVKMiniGames::Recycle);
}

TEST_F(RecycleViewTest, AKindOutsidePlasticToPaperHasNoLook) {
    (void)OpenGame();
    EXPECT_THROW((void)m_view->GetTypeMesh(TrashType::None), std::out_of_range);
    // The value 9 names no kind at all; it must be refused like None instead of reading past the
    // looks.
    EXPECT_THROW((void)m_view->GetTypeMesh(static_cast<TrashType>(9)), std::out_of_range);
    EXPECT_NO_THROW((void)m_view->GetTypeMesh(TrashType::Glass));
}

} // namespace
} // namespace arcade
