#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "tapgame/defences/TimedDefense.h"

namespace engine {
class Camera;
class Material;
class SceneObject;
class Template;
class Texture2D;
} // namespace engine

namespace tapgame {

// Ink: from 10 s of play on, every 25 s the rival's Pimbo spits an ink ball at the screen, and when it
// lands one of three splashes covers the view. The player rubs the ink off: in every frame the finger
// is down, a brush-shaped patch of ink under it is cleared, with a cleaning sound. A hint explains the
// rubbing during the first three splashes on the device.
//
//   DefenseInk ink;        // its bundle loads in the game's query
//   ink.Mask();            // the 512 × 1024 mask the ink shows through; black shows no ink
//
// The ink is a plane in front of the AR camera that covers the view exactly, with no collider. Main
// thread, with a current runtime and the engine's input; identity type.
class DefenseInk final : public TimedDefense {
public:
    static constexpr float FIRST_ACTIVATION = 10.0f;
    static constexpr float TIME_TO_ACTIVATE = 25.0f;
    static constexpr int WIDTH = 512;
    static constexpr int HEIGHT = 1024;
    // The ball's flight from the character to the screen.
    static constexpr float THROW_TIME = 0.25f;

    DefenseInk();
    ~DefenseInk() override;

    [[nodiscard]] DefenseType WhatDefense() const override { return DefenseType::Ink; }
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override;
    // The plane and its mask go; the next splash builds them again.
    void KillAndRestart() override;

    // Null before the first splash and after a restart.
    [[nodiscard]] engine::SceneObject* InkPlane() const noexcept { return m_inkPlane.Get(); }
    [[nodiscard]] const std::shared_ptr<engine::Texture2D>& Mask() const noexcept { return m_inkTexture; }
    // The hint on show, or null.
    [[nodiscard]] engine::SceneObject* InfoClean() const noexcept { return m_infoClean.Get(); }

protected:
    void OnActivate() override;
    void OnDeactivate() override {}
    // Rubs while the finger is down on the ink.
    void AfterTimedStep() override;

private:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    void CreateInk();
    void DrawInk();
    void Throw3DInk();
    void CleanInk();
    void FitToView(engine::Camera& a_camera);
    void DestroyHint();
    [[nodiscard]] engine::Camera* ARCamera();

    std::shared_ptr<engine::Material> m_ink{};
    std::shared_ptr<engine::Texture2D> m_cleanTexture{};
    std::shared_ptr<const engine::Template> m_3DInk{};
    std::shared_ptr<const engine::Template> m_infoCleanTemplate{};
    engine::Ref<engine::SceneObject> m_infoClean{};
    engine::Ref<engine::SceneObject> m_inkPlane{};
    std::shared_ptr<engine::Texture2D> m_inkTexture{};
    std::array<std::shared_ptr<engine::Texture2D>, 3> m_inkScreens{};
    std::vector<std::vector<engine::Color>> m_inkAdaptedInkScreens{};
    std::array<Clip, 4> m_cleanAudioClips{};
    std::array<Clip, 2> m_splashInkAudioClips{};
    Clip m_currentSplashInkAudioClip{};
    engine::Ref<engine::Camera> m_camera{};
    // The brush's texels, read once from the brush texture they are of, for every rub.
    std::vector<engine::Color> m_brushPixels{};
    std::shared_ptr<const engine::Texture2D> m_brushPixelsOf{};
};

} // namespace tapgame
