#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "tapgame/frame/CommonGameView.h"
#include "tapgame/frame/GameClipCollections.h"
#include "tapgame/frame/GameHudParts.h"
#include "tapgame/frame/IntroAnimationBehaviour.h"
#include "tapgame/frame/MainGameState.h"
#include "tapgame/pimbo/MainGamePimboModel.h"
#include "tapgame/pimbo/Pimbo.h"

namespace tapgame {

// The screen base of the tap games: it binds the model's hooks, drives the model every frame and stages
// its states. In Intro it creates the character under the AR camera and flies it in; when the intro ends
// it builds the intro camera, puts the HUD under it and waits; at the first tap it hands the character
// back to the world, bursts clouds and shows the HUD over the screen.
//
//   class ClassicGame final : public engine::CopyableComponent<ClassicGame, TapperView<ClassicGameModel>> {
//       void OnStart() override { … }                                   // the game's own start
//       void OnCustomChangeGameState(MainGameState a_state) override { … }   // after the base staging
//   };
//
// The bindings live as long as the model. The device back key does nothing in a tap game. Main thread
// only; T is a TapperModel.
template <typename T> class TapperView : public CommonGameView<T> {
public:
    static constexpr const char* INTRO_CAMERA_NAME = "IntroCamera";
    static constexpr float INTRO_CAMERA_DEPTH = 20.0f;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(CommonGameView<T>::SerializedFields(),
                                       Field("m_tapperCommonGUITemplate", &TapperView::m_tapperCommonGUITemplate),
                                       Field("m_pimboTemplate", &TapperView::m_pimboTemplate),
                                       Field("m_cloudsScape", &TapperView::m_cloudsScape),
                                       Field("m_mainSoundCollection", &TapperView::m_mainSoundCollection));
    }

    void BackButtonAction() override {}

    // Reading, for the game views and their tests.
    [[nodiscard]] engine::Camera* IntroCamera() const noexcept { return m_introCamera.Get(); }
    [[nodiscard]] TapperCommonGUI* WaitingCanvas() const noexcept { return m_tapperCommonGUI.Get(); }

protected:
    TapperView() = default;
    TapperView(const TapperView& a_other)
        : CommonGameView<T>(a_other), m_tapperCommonGUITemplate(a_other.m_tapperCommonGUITemplate),
          m_pimboTemplate(a_other.m_pimboTemplate), m_cloudsScape(a_other.m_cloudsScape),
          m_mainSoundCollection(a_other.m_mainSoundCollection) {}

    // The game view's own hooks.
    virtual void OnStart() = 0;
    virtual void OnStartIntroAnimation() = 0;
    virtual void OnEndIntroAnimation() = 0;
    virtual void OnCustomChangeGameState(MainGameState a_state) = 0;

    [[nodiscard]] std::unique_ptr<IGameCanvasConfiguration> CanvasConfiguration(GameCommonGUI& a_gui) override {
        return std::make_unique<GameCanvasConfigurationTime>(a_gui, this->Model().Timer());
    }

    void GameSpecificStart() override {
        T& model = this->Model();
        GameCommonGUI& gui = *this->GetGameCommonGUI();
        model.Timer().OnFreezedTime().Add(engine::Delegate<float>::Bind<&GameCommonGUI::FreezedClock>(gui));
        const engine::Lifetime& lifetime = this->GetLifetime();
        model.GeneratePimbo().Bind(lifetime, [this] { return GeneratePimbo(); });
        model.PlaySound().Bind(lifetime, [this](std::shared_ptr<const engine::AudioClip> a_clip) {
            return &this->AudioSources()->PlaySound(std::move(a_clip));
        });
        model.PlayMusic().Bind(lifetime, [this](std::shared_ptr<const engine::AudioClip> a_clip) {
            return &this->AudioSources()->PlayMusic(std::move(a_clip));
        });
        model.TimerTenSecondsLeft().Add(engine::Delegate<>::Bind<&TapperView::OnTimeTenSecondsLeft>(*this));
        model.TimerThreeSecondsLeft().Add(engine::Delegate<>::Bind<&TapperView::OnTimeThreeSecondsLeft>(*this));
        this->Disposables().Add(model.Score().Subscribe(frame::Listener<int>::Bind<&GameCommonGUI::PunchScore>(gui)));
        this->Disposables().Add(
            model.GameState().Subscribe(frame::Listener<MainGameState>::Bind<&TapperView::OnChangeGameState>(*this),
                                        frame::NotifyOnSubscribe::Yes));
        OnStart();
    }

    void ExtendedOnFrame() override { this->Model().Update(); }

    // The intro camera hangs under the shared AR camera, which outlives every screen: a screen left during
    // its intro or its wait for the first tap takes it along. A game view extending this calls it first.
    void ExtendedDispose() override {
        if (m_introCamera) engine::Destroy(m_introCamera->Object());
    }

    // The sound hooks of the countdown.
    void OnTimeTenSecondsLeft() { PlayCollectionSound(&MainSoundCollection::ClockTenSeconds); }
    void OnTimeThreeSecondsLeft() { PlayCollectionSound(&MainSoundCollection::ThreeLastSeconds); }
    void OnInitTournament() { PlayCollectionSound(&MainSoundCollection::InitGameAlarm); }
    void OnEndTournament() { PlayCollectionSound(&MainSoundCollection::EndGameClosingDoors); }

    // The first character of the game; null before Intro and once it is gone.
    [[nodiscard]] MainGamePimboModel* FirstPimbo() {
        const auto pimbos = this->Model().PimboList().GetList();
        return pimbos.Count() > 0 ? pimbos[0].get() : nullptr;
    }

private:
    using ClipGetter = const std::shared_ptr<engine::AudioClip>& (MainSoundCollection::*)() const;

    void PlayCollectionSound(ClipGetter a_clip) {
        if (m_mainSoundCollection && this->AudioSources() != nullptr)
            (void)this->AudioSources()->PlaySound(((*m_mainSoundCollection).*a_clip)());
    }

    // Creates a character at the world origin under the screen and answers its model; every character
    // after the screen's first brings a cloud burst at every live character.
    std::shared_ptr<MainGamePimboModel> GeneratePimbo() {
        engine::SceneObject& object = engine::Instantiate(m_pimboTemplate, &this->Object());
        engine::Transform& transform = object.GetTransform();
        transform.SetPosition(engine::Vector3::Zero());
        transform.SetRotation(engine::Quaternion::Identity());
        Pimbo* pimbo = object.GetComponent<Pimbo>();
        if (pimbo == nullptr)
            throw std::invalid_argument("TapperView: the character template '" + object.Name() + "' has no Pimbo part");
        std::shared_ptr<MainGamePimboModel> model = this->Model().PimboModel(*pimbo);
        pimbo->Construct(model);
        if (m_bCloud)
            GenerateCloudScape();
        else
            m_bCloud = true;
        return model;
    }

    void GenerateCloudScape() {
        if (!m_cloudsScape) return;
        for (const std::shared_ptr<MainGamePimboModel>& pimbo : this->Model().PimboList().GetList()) {
            engine::Transform* hit = pimbo->Transform();
            if (hit == nullptr) continue;
            engine::SceneObject& burst = engine::Instantiate(m_cloudsScape, &hit->Object());
            burst.GetTransform().SetPosition(hit->Position());
            burst.GetTransform().SetRotation(engine::Quaternion::Identity());
            if (burst.ChildCount() == 0) continue;
            if (auto* particles = burst.GetChild(0).GetComponent<engine::ParticleSystem>()) particles->Play();
        }
    }

    void GenerateIntroCamera() {
        engine::Camera* arCamera = this->ARCamera();
        if (arCamera == nullptr) return;
        engine::SceneObject& object = arCamera->Object().CreateChild(INTRO_CAMERA_NAME);
        engine::Camera& camera = object.AddComponent<engine::Camera>();
        object.GetTransform().SetLocalPosition(engine::Vector3::Zero());
        object.GetTransform().SetLocalRotation(
            this->Model().ARManager().TranslateRotation(engine::Quaternion::Identity()));
        camera.SetClearFlags(engine::CameraClearFlags::Depth);
        camera.SetDepth(INTRO_CAMERA_DEPTH);
        camera.SetNearClipPlane(arCamera->NearClipPlane());
        camera.SetFarClipPlane(arCamera->FarClipPlane());
        camera.SetNormalizedRect(arCamera->NormalizedRect());
        camera.SetAspect(arCamera->Aspect());
        m_introCamera = camera;
    }

    void OnChangeGameState(const MainGameState& a_state) {
        switch (a_state) {
        case MainGameState::Preloading:
        case MainGameState::End:
            break;
        case MainGameState::Intro:
            StageIntro();
            break;
        case MainGameState::WaitingForStart:
            StageWaitingForStart();
            break;
        case MainGameState::Game:
            StageGame();
            break;
        default:
            throw std::out_of_range("a_state");
        }
        OnCustomChangeGameState(a_state);
    }

    void StageIntro() {
        this->Model().GeneratePimbo()();
        MainGamePimboModel* pimbo = FirstPimbo();
        if (pimbo == nullptr) return;
        if (engine::Transform* transform = pimbo->Transform(); transform != nullptr && this->ARCamera() != nullptr)
            transform->SetParent(&this->ARCamera()->GetTransform());
        pimbo->EnableTap(false);
        const engine::Lifetime& lifetime = this->GetLifetime();
        m_introAnimationBehaviour = std::make_shared<IntroAnimationBehaviour>(
            engine::BindToLifetime(lifetime, [this] { OnStartIntroAnimation(); }),
            engine::BindToLifetime(lifetime, [this] { OnIntroEnd(); }), &this->Model().ARManager());
        pimbo->AddBehaviour(m_introAnimationBehaviour);
    }

    void OnIntroEnd() {
        GenerateIntroCamera();
        if (engine::ui::Canvas* canvas = this->GetGameCommonGUI()->MainCanvas()) {
            canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
            canvas->SetWorldCamera(m_introCamera.Get());
        }
        OnEndIntroAnimation();
        this->Model().GameState().SetValue(MainGameState::WaitingForStart);
    }

    void StageWaitingForStart() {
        if (m_tapperCommonGUITemplate) {
            engine::SceneObject& canvas = engine::Instantiate(m_tapperCommonGUITemplate, &this->Object());
            m_tapperCommonGUI = canvas.GetComponent<TapperCommonGUI>();
            if (m_tapperCommonGUI && m_tapperCommonGUI->Canvas() != nullptr)
                m_tapperCommonGUI->Canvas()->SetWorldCamera(m_introCamera.Get());
        }
        if (MainGamePimboModel* pimbo = FirstPimbo()) pimbo->EnableTap(true);
    }

    void StageGame() {
        if (m_introAnimationBehaviour) m_introAnimationBehaviour->Kill();
        if (MainGamePimboModel* pimbo = FirstPimbo())
            if (engine::Transform* transform = pimbo->Transform()) transform->SetParent(&this->GetTransform());
        GenerateCloudScape();
        if (engine::ui::Canvas* canvas = this->GetGameCommonGUI()->MainCanvas())
            canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
        if (m_tapperCommonGUI) engine::Destroy(m_tapperCommonGUI->Object());
        if (m_introCamera) engine::Destroy(m_introCamera->Object());
    }

    engine::TemplateRef m_tapperCommonGUITemplate{};
    engine::TemplateRef m_pimboTemplate{};
    engine::TemplateRef m_cloudsScape{};
    engine::Ref<MainSoundCollection> m_mainSoundCollection{};
    engine::Ref<engine::Camera> m_introCamera{};
    std::shared_ptr<IntroAnimationBehaviour> m_introAnimationBehaviour{};
    engine::Ref<TapperCommonGUI> m_tapperCommonGUI{};
    bool m_bCloud{};
};

} // namespace tapgame
