/*
 * Turns the model's requests and the player's touches into bins and pieces on the screen.
 * GameSpecificStart subscribes to the model, which then asks for bins and rubbish through
 * GenerateCan and GenerateTrash, while ExtendedOnFrame reads the touch and steps the model during
 * OnGame. A press picks a piece by raycast, each frame pulls it to the finger, and the release
 * tests it against the bins in m_activeCans. A drop on a bin and a bin's time-out both end in
 * DestroyCan, which takes the bin out of the row later, when its leaving is done.
 */
#include "arcade/recycle/RecycleView.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "arcade/effects/VariedSound.h"
#include "arcade/minigames/EndBriefing.h"
#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/RectTransformUtility.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"

namespace arcade {
namespace {

constexpr const char* BIN_NAME_SUFFIX = "Bin";
constexpr float TRASH_SPREAD_DEGREES = 32.0f;
constexpr float DRAG_DEPTH_BEYOND_NEAR = 2.0f;
// Counted per frame, not per second: a piece 10 units from its target arrives in three frames, by
// steps of 4, 4 and 2.
constexpr float DRAG_STEP_PER_FRAME = 4.0f;
constexpr float BACK_UNDER_FINGER_SECONDS = 0.2f;

} // namespace

// Copies just the fields set in the template. The pool, the row of bins, the drag and the lifetime
// start fresh, so a copy shares no running game with its source. A new serialized field has to be
// added here as well as in SerializedFields.
RecycleView::RecycleView(const RecycleView& a_other)
    : CopyableComponent(a_other), m_trashBase(a_other.m_trashBase), m_trashCanBase(a_other.m_trashCanBase),
      m_endgameText(a_other.m_endgameText), m_recycleMusicCollection(a_other.m_recycleMusicCollection),
      m_recycleSoundCollection(a_other.m_recycleSoundCollection), m_gameStart(a_other.m_gameStart),
      m_startButton(a_other.m_startButton), m_meshPlastic(a_other.m_meshPlastic), m_meshBio(a_other.m_meshBio),
      m_meshGlass(a_other.m_meshGlass), m_meshPaper(a_other.m_meshPaper) {}

std::unique_ptr<tapgame::IGameCanvasConfiguration> RecycleView::CanvasConfiguration(tapgame::GameCommonGUI& a_gui) {
    return std::make_unique<tapgame::GameCanvasConfigurationTime>(a_gui, Model().Timer());
}

void RecycleView::GameSpecificStart() {
    // Notifying on subscribe runs OnStateChanged for the current state at once, so a model already
    // in Begin starts the briefing music here.
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().State().Subscribe(frame::Listener<RecycleGameState>::Bind<&RecycleView::OnStateChanged>(*this),
                                  frame::NotifyOnSubscribe::Yes),
        Disposables());
    frame::ZVKReactivePropertyExtensions::AddTo(Model().Score().Subscribe(frame::Listener<int>::FromClosure(
                                                    engine::BindToLifetime(m_lifetime,
                                                                           [this](int a_score) {
                                                                               // The HUD is looked up at each change of score
                                                                               // rather than kept, and a change without a HUD is
                                                                               // dropped.
                                                                               if (tapgame::GameCommonGUI* gui =
                                                                                       GetGameCommonGUI())
                                                                                   gui->PunchScore(a_score);
                                                                           }))),
                                                Disposables());
    Model().OnGenerateCan().Add(engine::Delegate<TrashType>::Bind<&RecycleView::GenerateCan>(*this));
    Model().OnGenerateTrash().Add(engine::Delegate<TrashType>::Bind<&RecycleView::GenerateTrash>(*this));

    // The bases are patterns for the pools and stay hidden; GenerateCan and GenerateTrash activate
    // the pieces they take out.
    if (m_trashBase) m_trashBase->Object().SetActive(false);
    if (m_endgameText) m_endgameText->SetActive(false);
    if (m_trashCanBase) {
        m_trashCanBase->Object().SetActive(false);
        // The width of a slot in the row comes from the base bin. Without a rect it stays 0, and
        // every bin is then sent to position 0.
        if (const engine::ui::RectTransform* rect = m_trashCanBase->RectTransform())
            m_trashCanSizeX = rect->GetRect().width;
    }
    if (m_gameStart) m_gameStart->Object().SetActive(true);
    // The button only tells the model; the screen itself changes in OnStateChanged once the
    // model's state does.
    if (m_startButton) (void)m_startButton->OnClick().AddListener(m_lifetime, [this] { Model().StartButtonClick(); });
}

void RecycleView::OnStateChanged(const RecycleGameState& a_stateChange) {
    switch (a_stateChange) {
    case RecycleGameState::Begin:
        // The source is kept because OnGame passes it to EndBriefing, which returns the one that
        // replaces it.
        if (m_recycleMusicCollection && AudioSources() != nullptr)
            m_musicAudioSource = AudioSources()->PlayMusic(m_recycleMusicCollection->BriefingTheme().Shared());
        return;
    case RecycleGameState::OnGame:
        if (m_startButton) m_startButton->Object().SetActive(false);
        m_musicAudioSource =
            EndBriefing(AudioSources(),
                        {m_musicAudioSource.Get(),
                         m_recycleMusicCollection ? m_recycleMusicCollection->MusicMain().Shared() : nullptr,
                         m_gameStart.Get(), m_gameStart ? &m_gameStart->Object() : nullptr},
                        m_lifetime);
        // Taken once, at the start of play, so that later pieces spread around this direction even
        // after the player has turned away.
        if (const engine::Camera* camera = ARCamera()) m_cameraDirectionOnStart = camera->GetTransform().Rotation();
        return;
    case RecycleGameState::EndGame:
        if (m_endgameText) m_endgameText->SetActive(true);
        return;
    default:
        throw std::out_of_range("a_stateChange");
    }
}

void RecycleView::ExtendedOnFrame() {
    // Outside OnGame the model is not updated either, so neither touches nor Update advance the
    // game during the briefing or after the end.
    if (Model().State().Value() != RecycleGameState::OnGame) return;
    if (engine::Input::IsInstalled()) {
        // A press and a release seen in the same frame are handled in that order, so the piece is
        // picked up and let go at once. The pull comes last and finds no piece after a release.
        if (engine::Input::GetMouseButtonDown(0) && !m_pressingButton) TrashDetectAndDrag();
        if (engine::Input::GetMouseButtonUp(0)) TrashRelease();
        if (m_draggingTrash) TrashComeToFront();
    }
    // Runs after the touches, so a drop made in this frame is judged before the model's own step,
    // and runs even when no input is installed.
    Model().Update();
}

void RecycleView::TrashDetectAndDrag() {
    // Set before the raycast, so a press that hits nothing also counts as held and picks up no
    // piece until the next release.
    m_pressingButton = true;
    const engine::Camera* camera = ARCamera();
    if (camera == nullptr) return;
    const auto hit = engine::Physics::World().Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()));
    if (!hit || !hit->m_collider) return;
    // The collider belongs to the mesh inside the piece.
    const engine::SceneObject* mesh = hit->m_collider->Object().Parent();
    // Two steps up, from collider to mesh to piece, match the way Trash::Initialize hangs the mesh
    // under the piece. A look's template therefore needs its collider on a direct child of its
    // root; at another depth the search for Trash starts from the wrong object.
    const engine::SceneObject* piece = mesh != nullptr ? mesh->Parent() : nullptr;
    if (piece == nullptr) return;
    if (Trash* trash = piece->GetComponent<Trash>()) m_draggingTrash = *trash;
}

// The touch supplies x and y and a_distance replaces its z as the depth from the camera. Without a
// camera the result is a default vector.
engine::Vector3 RecycleView::WorldPointUnderTouch(float a_distance) const {
    const engine::Camera* camera = ARCamera();
    if (camera == nullptr) return {};
    const engine::Vector3 touch = engine::Input::MousePosition();
    return camera->ScreenToWorldPoint({touch.x, touch.y, a_distance});
}

void RecycleView::TrashComeToFront() {
    const engine::Camera* camera = ARCamera();
    if (camera == nullptr) return;
    engine::Transform& piece = m_draggingTrash->GetTransform();
    // With a near plane at 0.3 the target lies at depth 2.3, well in front of the pieces floating
    // at 8, so the dragged one is not hidden behind them.
    const engine::Vector3 target = WorldPointUnderTouch(camera->NearClipPlane() + DRAG_DEPTH_BEYOND_NEAR);
    piece.SetPosition(engine::Vector3::MoveTowards(piece.Position(), target, DRAG_STEP_PER_FRAME));
}

void RecycleView::TrashRelease() {
    if (m_draggingTrash) {
        const engine::Vector3 touch = engine::Input::MousePosition();
        TrashCan* over = nullptr;
        for (const engine::Ref<TrashCan>& bin : m_activeCans) {
            // A bin judged already stays in m_activeCans until its leaving is done, so the state
            // has to be checked here or it could take a second piece.
            if (!bin || bin->State() != TrashCanState::Active || bin->RectTransform() == nullptr) continue;
            if (engine::ui::RectTransformUtility::RectangleContainsScreenPoint(*bin->RectTransform(),
                                                                               {touch.x, touch.y}, nullptr)) {
                // The first match in row order wins, so one drop never counts for two bins.
                over = bin.Get();
                break;
            }
        }
        if (over != nullptr) {
            // The model judges the pair while the piece is still held, and its answer picks the
            // sound and the way the bin leaves. DestroyTrash must come last, since it clears
            // m_draggingTrash.
            DestroyCan(*over, Model().OnThrowTrashToCan(*over, *m_draggingTrash));
            Model().CanDestroyed();
            DestroyTrash();
        } else {
            // The piece goes back to depth 8 under the finger, not to where it was picked up. The
            // drag ends at once, and the tween finishes the move over the next 0.2 s.
            engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
            (void)engine::tween::Move(tweens, m_draggingTrash->GetTransform(), WorldPointUnderTouch(OBJECT_DISTANCE),
                                      BACK_UNDER_FINGER_SECONDS);
            m_draggingTrash = nullptr;
        }
    }
    // Cleared on each release, with or without a piece, or the next press would be ignored.
    m_pressingButton = false;
}

void RecycleView::DestroyTrash() {
    Model().TrashDestroyed();
    // The piece is deactivated and not destroyed, because it belongs to the model's pool.
    if (m_draggingTrash) m_draggingTrash->Object().SetActive(false);
    m_draggingTrash = nullptr;
}

void RecycleView::GenerateCan(TrashType a_type) {
    if (!m_trashCanBase) return;
    TrashCan& bin = tapgame::Pooling::GetFromPool(m_trashCansPool, *m_trashCanBase);
    // Named by its kind, as its sprite shows it: "GlassBin".
    bin.Object().SetName(std::string(TrashTypeName(a_type)) + BIN_NAME_SUFFIX);
    bin.Object().SetActive(true);
    // The actions are set each time a bin comes out, as it may be a used one. Those that reach
    // into the view are bound to its lifetime; the exit action is static, touches no view and
    // needs no such binding.
    bin.SetOnMouseOverTrashCan(
        engine::BindToLifetime(m_lifetime, [this](TrashCan& a_bin) { OnMouseOverTrashCan(a_bin); }));
    bin.SetOnMouseExitTrashCan(&RecycleView::OnMouseExitTrashCan);
    bin.SetOnTimeIsRunningOut(
        engine::BindToLifetime(m_lifetime, [this](TrashCan& a_bin) { OnCanTimeIsRunningOut(a_bin); }));
    bin.SetOnTimeOut(engine::BindToLifetime(m_lifetime, [this](TrashCan& a_bin) { OnCanTimeOut(a_bin); }));
    const float width = m_trashCanSizeX;
    // The centre of the next free slot: with bins 200 wide and three in the row, 200 * 3 + 100 =
    // 700. CloseUpRow uses the same formula, and the two must stay alike or bins would shift when
    // the row closes up.
    const float destination = width * static_cast<float>(m_activeCans.size()) + width / 2.0f;
    const engine::ui::RectTransform* rect = bin.RectTransform();
    const float screenWidth = rect != nullptr ? rect->ParentRect().width : 0.0f;
    // The last argument lies half a bin past the parent's right edge, or at the slot itself if
    // that is farther. On a width of 1080 it is 1180 for the fourth bin, but 1300 for the seventh,
    // whose slot is beyond the edge.
    bin.Initialize(a_type, CAN_SECONDS, destination, std::max(screenWidth + width / 2.0f, destination));
    // Added after the destination is worked out, because the size of the row before this bin is
    // its slot number.
    m_activeCans.emplace_back(bin);
    if (!m_recycleSoundCollection || AudioSources() == nullptr) return;
    const RecycleSoundCollection& sounds = *m_recycleSoundCollection;
    switch (a_type) {
    case TrashType::Plastic:
        PlayVaried(AudioSources(), RandomClip(sounds.PlasticTrash()));
        return;
    case TrashType::Bio:
        PlayVaried(AudioSources(), RandomClip(sounds.BioTrash()));
        return;
    case TrashType::Glass:
        PlayVaried(AudioSources(), RandomClip(sounds.GlassTrash()));
        return;
    case TrashType::Paper:
        PlayVaried(AudioSources(), RandomClip(sounds.PaperTrash()));
        return;
    default:
        throw std::out_of_range("a_type");
    }
}

void RecycleView::OnMouseOverTrashCan(TrashCan& a_bin) {
    // A bin opens just for a held piece; a finger passing over it with nothing in hand leaves it
    // as it is.
    if (m_draggingTrash) a_bin.ChangeImageToOpening();
}

void RecycleView::OnMouseExitTrashCan(TrashCan& a_bin) {
    if (a_bin.IsOpened()) a_bin.ChangeImageToClosing();
}

void RecycleView::OnCanTimeIsRunningOut(TrashCan&) {
    if (m_recycleSoundCollection && AudioSources() != nullptr)
        (void)AudioSources()->PlaySound(m_recycleSoundCollection->Time().Shared());
}

void RecycleView::OnCanTimeOut(TrashCan& a_bin) {
    // A time-out counts as a wrong answer, so it plays the failure sound. As with a drop,
    // DestroyCan comes before CanDestroyed, and the model then hears of the time-out itself.
    DestroyCan(a_bin, false);
    Model().CanDestroyed();
    Model().OnCanTimeOut();
}

void RecycleView::DestroyCan(TrashCan& a_bin, bool a_correct) {
    if (m_recycleSoundCollection)
        PlayVaried(AudioSources(), a_correct ? m_recycleSoundCollection->Success().Shared()
                                             : m_recycleSoundCollection->Failure().Shared());
    // The closure runs later, so it holds a Ref it can test instead of the parameter's reference.
    // Until then the bin keeps its slot, and new bins line up behind it.
    a_bin.SetToDestroy(a_correct, engine::BindToLifetime(m_lifetime, [this, bin = engine::Ref<TrashCan>(a_bin)] {
                           // Erased before CloseUpRow, which numbers the slots by position in the
                           // vector; the other order would leave a gap.
                           std::erase(m_activeCans, bin);
                           if (bin) bin->Object().SetActive(false);
                           CloseUpRow();
                       }));
}

void RecycleView::CloseUpRow() {
    const float width = m_trashCanSizeX;
    // With bins 200 wide, losing the second of three sends the third from 500 to 300, while the
    // first stays at 100.
    for (std::size_t slot = 0; slot < m_activeCans.size(); ++slot)
        if (m_activeCans[slot]) m_activeCans[slot]->SetDestination(width * static_cast<float>(slot) + width / 2.0f);
}

const TrashTypeModel& RecycleView::GetTypeMesh(TrashType a_type) const {
    const std::vector<TrashTypeModel>* looks = nullptr;
    switch (a_type) {
    case TrashType::Plastic:
        looks = &m_meshPlastic;
        break;
    case TrashType::Bio:
        looks = &m_meshBio;
        break;
    case TrashType::Glass:
        looks = &m_meshGlass;
        break;
    case TrashType::Paper:
        looks = &m_meshPaper;
        break;
    default:
        throw std::out_of_range("a_type");
    }
    if (looks->empty()) throw std::out_of_range("RecycleView: the screen's template has no look for the kind");
    // Relies on Range leaving out its upper bound, so that three looks give indices 0 to 2. The
    // check above keeps an empty list from being indexed.
    return (*looks)[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(looks->size())))];
}

void RecycleView::GenerateTrash(TrashType a_type) {
    if (!m_trashBase) return;
    engine::Random& random = engine::Random::Shared();
    // The two angles are drawn separately, so a piece can be off centre both vertically and
    // sideways, by up to 32 degrees each.
    const float up = random.Range(-TRASH_SPREAD_DEGREES, TRASH_SPREAD_DEGREES);
    const float side = random.Range(-TRASH_SPREAD_DEGREES, TRASH_SPREAD_DEGREES);
    // The pieces' pool lives in the model, unlike the bins' pool, which this view owns.
    Trash& piece = tapgame::Pooling::GetFromPool(Model().TrashPool(), *m_trashBase);
    piece.Object().SetActive(true);
    piece.Initialize(a_type, GetTypeMesh(a_type));
    const engine::Camera* camera = ARCamera();
    const engine::Vector3 eye = camera != nullptr ? camera->GetTransform().Position() : engine::Vector3::Zero();
    piece.GetTransform().SetPosition(
        m_cameraDirectionOnStart *
        (eye + engine::Quaternion::Euler(up, side, 0.0f) * (engine::Vector3::Forward() * OBJECT_DISTANCE)));
}

} // namespace arcade
