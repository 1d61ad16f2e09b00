#pragma once

#include <memory>
#include <optional>

#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/render/Camera.h"
#include "frame/mvvm/ARViewConfig.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "services/ar/IARManager.h"
#include "tapgame/frame/GameCanvasConfiguration.h"
#include "tapgame/frame/GameCommonGUI.h"
#include "tapgame/frame/TapperAudioSources.h"

namespace tapgame {

// The screen base of every arcade game: when the screen starts it builds the HUD and the audio pool from
// the templates the screen template names, takes the AR camera, and hands over to the game's own start.
//
//   class ShooterView final : public engine::CopyableComponent<ShooterView, CommonGameView<ZVKShooterGameModel>> {
//       std::unique_ptr<IGameCanvasConfiguration> CanvasConfiguration(GameCommonGUI& a_gui) override { … }
//       void GameSpecificStart() override { … }
//       void BackButtonAction() override {}
//   };
//
// The connection-lost overlay never covers a game. Main thread only; T is a ZVKCommonGameModel.
template <typename T> class CommonGameView : public frame::ZVKViewBase<T> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(
            Field("m_gameCommonGUITemplate", &CommonGameView::m_gameCommonGUITemplate),
            Field("m_tapperAudioSourcesTemplate", &CommonGameView::m_tapperAudioSourcesTemplate));
    }

    [[nodiscard]] bool ShowLostConection() const override { return false; }
    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override {
        frame::ARViewConfig config;
        config.SetAllowRotate(false);
        config.SetAudioListener(true);
        config.SetTestingRotate(true);
        return config;
    }

    // Null until the screen has started.
    [[nodiscard]] engine::Camera* ARCamera() const noexcept { return m_arCamera.Get(); }
    [[nodiscard]] GameCommonGUI* GetGameCommonGUI() const noexcept { return m_gameCommonGUI.Get(); }
    [[nodiscard]] TapperAudioSources* AudioSources() const noexcept { return m_audioSources.Get(); }

protected:
    CommonGameView() = default;
    CommonGameView(const CommonGameView& a_other)
        : frame::ZVKViewBase<T>(a_other), m_gameCommonGUITemplate(a_other.m_gameCommonGUITemplate),
          m_tapperAudioSourcesTemplate(a_other.m_tapperAudioSourcesTemplate) {}

    // The game's HUD configuration: the clock or the lives.
    [[nodiscard]] virtual std::unique_ptr<IGameCanvasConfiguration> CanvasConfiguration(GameCommonGUI& a_gui) = 0;
    // The game's own start, once the HUD, the audio pool and the camera are there.
    virtual void GameSpecificStart() = 0;

    void OnFirstRun() override {
        engine::SceneObject& screen = this->Object();
        GameCommonGUI& gui = InstantiateWith<GameCommonGUI>(m_gameCommonGUITemplate, screen, "HUD");
        m_gameCommonGUI = gui;
        gui.Initialize(CanvasConfiguration(gui));
        m_audioSources = InstantiateWith<TapperAudioSources>(m_tapperAudioSourcesTemplate, screen, "audio pool");
        m_arCamera = this->Model().ARManager().GetCamera();
        if (engine::ui::Canvas* canvas = gui.MainCanvas()) canvas->SetWorldCamera(m_arCamera.Get());
        GameSpecificStart();
    }

    // A copy of a template under a_parent and its component C; throws std::invalid_argument naming the
    // screen and the part when the screen template misses the template or the template the component.
    template <typename C>
    C& InstantiateWith(const engine::TemplateRef& a_template, engine::SceneObject& a_parent, const char* a_part) {
        if (!a_template)
            throw std::invalid_argument("CommonGameView: the screen '" + this->Object().Name() + "' names no " +
                                        a_part + " template");
        engine::SceneObject& copy = engine::Instantiate(a_template, &a_parent);
        C* component = copy.GetComponent<C>();
        if (component == nullptr)
            throw std::invalid_argument("CommonGameView: the " + std::string(a_part) + " template '" +
                                        a_template->Name() + "' of the screen '" + this->Object().Name() +
                                        "' has no component for it");
        return *component;
    }

private:
    engine::TemplateRef m_gameCommonGUITemplate{};
    engine::TemplateRef m_tapperAudioSourcesTemplate{};
    engine::Ref<engine::Camera> m_arCamera{};
    engine::Ref<GameCommonGUI> m_gameCommonGUI{};
    engine::Ref<TapperAudioSources> m_audioSources{};
};

} // namespace tapgame
