/*
 * Wires the crop part's three buttons, chooses the settings object for the model's crop mode and
 * gives it the picture to fit. Rotate turns that object's picture in place; confirm asks it for
 * the cut and passes the result to the model, which calls the owner back. m_currentSettings links
 * these steps: SelectPhotoSettings() sets it during construction, and the rotate and confirm
 * handlers look it up again on each click and cope with null.
 */
#include "home/photo/ZVKCropUIComponent.h"

#include <stdexcept>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "frame/ui/ReferenceRecordKind.h"

namespace home {

void ZVKCropUIComponent::OnConstruct() {
    using Self = ZVKCropUIComponent;
    if (engine::ui::Button* rotate = m_btnRotate.Get())
        rotate->OnClick().AddListener(engine::Delegate<>::Bind<&Self::OnRotateImage>(*this));
    if (engine::ui::Button* confirm = m_btnConfirm.Get())
        confirm->OnClick().AddListener(engine::Delegate<>::Bind<&Self::OnConfirmCropClick>(*this));
    if (engine::ui::Button* close = m_btnClose.Get())
        close->OnClick().AddListener(engine::Delegate<>::Bind<&Self::OnConfirmCloseClick>(*this));
    Object().SetActive(true);
    // Selection has to come before Init(): m_currentSettings is empty until then, and the null
    // check below would quietly skip fitting the picture.
    SelectPhotoSettings(Model().GetCropMode());
    if (PhotoSettings* settings = m_currentSettings.Get()) settings->Init(Model().CameraPicture());
}

// ProfilePicture is the one mode with settings. For another value the switch falls through to the
// throw, which carries the mode's number and leaves m_currentSettings as it was.
void ZVKCropUIComponent::SelectPhotoSettings(CropMode a_cropMode) {
    switch (a_cropMode) {
    case CropMode::ProfilePicture:
        m_currentSettings = m_photoSettingsProfile;
        if (PhotoSettings* settings = m_currentSettings.Get()) settings->SetActive(CropMode::ProfilePicture);
        return;
    }
    throw std::out_of_range("a_cropMode: no crop settings for mode " + std::to_string(static_cast<int>(a_cropMode)));
}

void ZVKCropUIComponent::OnRotateImage() {
    PhotoSettings* settings = m_currentSettings.Get();
    engine::ui::RectTransform* picture = settings != nullptr ? settings->RawRectTransform() : nullptr;
    if (picture == nullptr) return;
    // The turn is composed with the current rotation, so clicks add up: two give -180 degrees
    // about z, four a full turn.
    picture->SetLocalRotation(picture->LocalRotation() * engine::Quaternion::Euler(ZVKMonoCropModel::RotateImage()));
}

void ZVKCropUIComponent::OnConfirmCropClick() {
    PhotoSettings* settings = m_currentSettings.Get();
    // The shade and the frame's border go off before Crop() is called, so neither is showing while
    // the cut is made.
    if (engine::SceneObject* shade = m_invertBorder.Get()) shade->SetActive(false);
    if (settings != nullptr)
        if (engine::ui::Image* border = settings->BorderImage()) border->SetEnabled(false);
    // Without settings the cut is null and is still passed on, so the owner's handler has to
    // accept a null texture.
    std::shared_ptr<engine::Texture2D> cut = settings != nullptr ? settings->Crop() : nullptr;
    engine::Destroy(Object());
    Model().ConfirmClick(std::move(cut));
}

void ZVKCropUIComponent::OnConfirmCloseClick() {
    engine::Destroy(Object());
    Model().CloseClick();
}

} // namespace home

void engine::FieldKind<home::ZVKCropUIComponent::CanvasSettings>::Read(
    const Json& a_json, home::ZVKCropUIComponent::CanvasSettings& a_value, const JsonPath& a_path,
    FieldReadContext& a_context) {
    using frame::ReferenceMember;
    frame::ReadReferenceRecord(a_json, a_path, a_context, "the crop's canvas settings",
                               ReferenceMember<ui::Canvas>{"Canvas", a_value.Canvas},
                               ReferenceMember<ui::CanvasScaler>{"Scaler", a_value.Scaler});
}

void engine::FieldKind<home::ZVKCropUIComponent::CanvasSettings>::Remap(
    home::ZVKCropUIComponent::CanvasSettings& a_value, const CloneContext& a_context) {
    frame::RemapReferenceRecord(a_context, a_value.Canvas, a_value.Scaler);
}
