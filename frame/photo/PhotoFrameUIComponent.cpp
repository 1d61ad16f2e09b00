/*
 * Turns button presses into events and keeps the flash flag and its two images in step. The camera
 * work is left to the listeners; the frame itself only shows, hides and flips its flash state.
 */
#include "frame/photo/PhotoFrameUIComponent.h"

#include "engine/core/CloneContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace frame {

// The flash flag is not copied either, so a copy starts with the flash off.
PhotoFrameUIComponent::PhotoFrameUIComponent(const PhotoFrameUIComponent& a_other)
    : CopyableComponent(a_other), flashOn(a_other.flashOn), flashOff(a_other.flashOff) {}

void PhotoFrameUIComponent::RemapReferences(const engine::CloneContext& a_context) {
    // The copy constructor took over the source's image references, so they are passed through the
    // clone context here.
    a_context.Remap(flashOn);
    a_context.Remap(flashOff);
}

void PhotoFrameUIComponent::Init(engine::SceneObject& a_parent) {
    Object().SetParent(&a_parent);
    GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    flashActivated = false;
    ChangeFlashImg();
    Object().SetActive(true);
}

void PhotoFrameUIComponent::BtnTakePhoto() {
    // Listeners run while the frame is still active, and it is hidden after them even if one
    // showed it again; BtnCancel hides first.
    m_onTakePhoto.Raise();
    Object().SetActive(false);
}

void PhotoFrameUIComponent::BtnCancel() {
    Object().SetActive(false);
    m_onCancelTakePhoto.Raise();
}

void PhotoFrameUIComponent::BtnSwitch() {
    m_onSwitchCamera.Raise();
}

void PhotoFrameUIComponent::BtnActivateFlash() {
    if (m_onActivateFlash.Count() == 0) return;
    flashActivated = !flashActivated;
    ChangeFlashImg();
    // Raised last, so listeners find the flag and the images already changed.
    m_onActivateFlash.Raise(flashActivated);
}

void PhotoFrameUIComponent::ChangeFlashImg() {
    if (flashOn) flashOn->SetActive(!flashActivated);
    if (flashOff) flashOff->SetActive(flashActivated);
}

void PhotoFrameUIComponent::SetFlashImages(engine::SceneObject* a_flashOn, engine::SceneObject* a_flashOff) {
    flashOn = a_flashOn;
    flashOff = a_flashOff;
}

} // namespace frame
