#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "frame/mvvm/ZVKBehaviour.h"

namespace engine {
class CloneContext;
class SceneObject;
} // namespace engine

namespace frame {

// The overlay of a camera view: take, cancel, switch-camera and flash buttons, and the two flash images.
//
//   frame.AddOnTakePhoto(PhotoFrameUIComponent::TakePhoto::Bind<&PhotoView::Capture>(view));
//   frame.Init(canvas);                         // shown, flash off
//   // the take button: OnTakePhoto, then the frame hides itself
//
// The button handlers are bound in the template. Visible from Init until take or cancel. Main thread only.
class PhotoFrameUIComponent : public engine::CopyableComponent<PhotoFrameUIComponent, ZVKBehaviour> {
public:
    using TakePhoto = engine::Delegate<>;
    using CancelTakePhoto = engine::Delegate<>;
    using SwitchCamera = engine::Delegate<>;
    using ActivateFlash = engine::Delegate<bool>;

    PhotoFrameUIComponent() = default;
    // A copy is a frame of its own: the images, no listeners.
    PhotoFrameUIComponent(const PhotoFrameUIComponent& a_other);

    // Shows the frame under a_parent at its origin, with the flash off.
    void Init(engine::SceneObject& a_parent);

    // Button handlers.
    void BtnTakePhoto();
    void BtnCancel();
    void BtnSwitch();
    // Does nothing while nobody listens to OnActivateFlash; otherwise flips the flash and tells them.
    void BtnActivateFlash();

    void FireEventTakePhoto() { m_onTakePhoto.Raise(); }
    // The flash-on image while the flash is off, the flash-off image while it is on.
    void ChangeFlashImg();
    [[nodiscard]] bool FlashActivated() const noexcept { return flashActivated; }

    // Template settings.
    void SetFlashImages(engine::SceneObject* a_flashOn, engine::SceneObject* a_flashOff);

    // Events.
    void AddOnTakePhoto(TakePhoto a_handler) { m_onTakePhoto.Sink().Add(a_handler); }
    void RemoveOnTakePhoto(TakePhoto a_handler) { m_onTakePhoto.Sink().Remove(a_handler); }
    void AddOnCancelTakePhoto(CancelTakePhoto a_handler) { m_onCancelTakePhoto.Sink().Add(a_handler); }
    void RemoveOnCancelTakePhoto(CancelTakePhoto a_handler) { m_onCancelTakePhoto.Sink().Remove(a_handler); }
    void AddOnSwitchCamera(SwitchCamera a_handler) { m_onSwitchCamera.Sink().Add(a_handler); }
    void RemoveOnSwitchCamera(SwitchCamera a_handler) { m_onSwitchCamera.Sink().Remove(a_handler); }
    void AddOnActivateFlash(ActivateFlash a_handler) { m_onActivateFlash.Sink().Add(a_handler); }
    void RemoveOnActivateFlash(ActivateFlash a_handler) { m_onActivateFlash.Sink().Remove(a_handler); }

protected:
    void RemapReferences(const engine::CloneContext& a_context) override;

private:
    engine::Event<> m_onTakePhoto;
    engine::Event<> m_onCancelTakePhoto;
    engine::Event<> m_onSwitchCamera;
    engine::Event<bool> m_onActivateFlash;
    bool flashActivated{};
    engine::Ref<engine::SceneObject> flashOn{};
    engine::Ref<engine::SceneObject> flashOff{};
};

} // namespace frame
