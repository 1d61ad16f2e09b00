/*
 * Turns a picture chosen in the native gallery picker into a texture the size of the canvas's
 * reference resolution. Init stores the owner's callbacks and opens the picker, whose answer comes
 * back through a callback into PrintPickerResult. A usable first item goes into the preview, and
 * BtnNextOnClick then captures the canvas, either straight away or on the confirm button. Failures
 * and cancels meet in BtnCancelOnClick, which leaves the ending to the close callback, whereas a
 * capture destroys the object here before the owner receives the result.
 */
#include "home/photo/GalleryUIComponent.h"

#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/notices/PopUp.h"
#include "frame/utils/StringExtensions.h"
#include "platform/nativeplugins/NativeGallery.h"

namespace home {
namespace {

constexpr float NOTICE_SECONDS{7.0f};

} // namespace

void GalleryUIComponent::Init(SelectedHandler a_onSelected, CloseHandler a_onClose, Confirm a_withConfirm) {
    m_onSelectedPhotoHandler = std::move(a_onSelected);
    m_onCloseComponent = std::move(a_onClose);
    m_withConfirm = a_withConfirm;
    WireButtons();
    Object().SetActive(true);
    // Opening the picker comes last, so that an answer finds both callbacks and the confirm mode
    // already stored.
    BtnPhotoGalleryOnClick();
}

void GalleryUIComponent::WireButtons() {
    // A repeated Init replaces the callbacks but must not add the listeners again, or one press
    // would run its step twice.
    if (m_wired) return;
    m_wired = true;
    if (engine::ui::Button* confirm = m_confirm.Get())
        confirm->OnClick().AddListener(engine::Delegate<>::Bind<&GalleryUIComponent::BtnNextOnClick>(*this));
    if (engine::ui::Button* back = m_back.Get())
        back->OnClick().AddListener(engine::Delegate<>::Bind<&GalleryUIComponent::BtnCancelOnClick>(*this));
}

void GalleryUIComponent::BtnPhotoGalleryOnClick() {
    if (engine::SceneObject* postPhoto = m_postPhoto.Get()) postPhoto->SetActive(false);
    engine::Log::Message("MessageImage >>>>>>>>>>>>>>> GetImageFromGallery + ANDROID");
    // The picker may answer after the component is gone; the answer is then dropped.
    platform::nativeplugins::NativeGallery::GetImageFromGallery(
        [self = engine::Ref<GalleryUIComponent>(*this)](const platform::nativeplugins::PickerResult& a_result) {
            if (GalleryUIComponent* gallery = self.Get()) gallery->PrintPickerResult(a_result);
        },
        platform::nativeplugins::NativeMediaType::Image, MAX_PICTURE_SIZE);
}

// Every item is logged, but just the first one is used. A failed pick is not reported to the
// selection handler; the owner learns of it through the close callback.
void GalleryUIComponent::PrintPickerResult(const platform::nativeplugins::PickerResult& a_result) {
    if (!a_result.m_success) {
        engine::Log::Message("Picker Filed:  " + a_result.m_errorMessage);
        BtnCancelOnClick();
        return;
    }
    engine::Log::Message("Picked media count: " + std::to_string(a_result.m_media.size()));
    for (const platform::nativeplugins::PickedMedia& media : a_result.m_media) {
        engine::Log::Message("an_media.Type: " + media.m_type);
        engine::Log::Message("an_media.Path: " + media.m_path);
        engine::Log::Message("an_media.Thumbnail: " + media.m_thumbnail);
    }
    // A pick of nothing, or of an item the picker could not decode, leaves nothing to show: it ends as a
    // cancel does.
    if (a_result.m_media.empty() || !a_result.m_media.front().m_texture) {
        engine::Log::Message("Picker returned no image; the gallery closes");
        BtnCancelOnClick();
        return;
    }
    // Shares ownership of the texture, so the picture outlives the picker's result. The check
    // above guarantees that front() exists and that m_myTexture is not null in the next step.
    m_myTexture = a_result.m_media.front().m_texture;
    SelectedImageFromGallery();
}

void GalleryUIComponent::SelectedImageFromGallery() {
    if (engine::ui::RawImage* preview = m_rawImage.Get()) {
        preview->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
        preview->SetTexture(m_myTexture);
        preview->Object().SetActive(true);
        if (auto* fitter = preview->Object().GetComponent<engine::ui::AspectRatioFitter>()) {
            // Both sides are converted before the division: 1024 by 768 gives about 1.333, where
            // integer division would give 1.
            fitter->SetAspectRatio(static_cast<float>(m_myTexture->Width()) /
                                   static_cast<float>(m_myTexture->Height()));
            if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&fitter->Object().GetTransform()))
                engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
        // With Confirm::Without the capture follows within this same call, so the layout has to be
        // brought up to date now and cannot wait for the next frame.
        engine::ui::Canvas::ForceUpdateCanvases();
    }
    if (engine::SceneObject* postPhoto = m_postPhoto.Get()) postPhoto->SetActive(true);
    // This stays the last statement, because BtnNextOnClick destroys the object and runs the
    // owner's handler.
    if (m_withConfirm == Confirm::Without) BtnNextOnClick();
}

void GalleryUIComponent::BtnNextOnClick() {
    engine::ui::CanvasScaler* scaler = m_myCanvasScaler.Get();
    frame::ScreenRecorder* recorder = m_recorder.Get();
    engine::ui::Canvas* canvas = m_myCanvas.Get();
    // Checked before anything changes, so a template with a gap leaves the render mode alone and
    // the selection handler unspent.
    if (scaler == nullptr || recorder == nullptr || canvas == nullptr) {
        engine::Log::Error("GalleryUIComponent: the template lacks its recorder, canvas or scaler; the gallery closes");
        BtnCancelOnClick();
        return;
    }
    const auto width = static_cast<int>(scaler->ReferenceResolution().x);
    const auto height = static_cast<int>(scaler->ReferenceResolution().y);
    // The canvas is in camera mode just for the capture. Keep the two switches tight around
    // TakePhoto, with no return between them, or the canvas would stay in camera mode.
    canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
    std::shared_ptr<engine::Texture2D> photo = recorder->TakePhoto(width, height, nullptr, nullptr);
    canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
    engine::Log::Message("PhotoGalleryUIViewController >> BtnGoBackOnClick >>  TakePhoto");
    // The handler may destroy the owner; it runs from a moved-out copy.
    const SelectedHandler onSelected = std::move(m_onSelectedPhotoHandler);
    // From here on the code uses the locals photo and onSelected and no member, so it does not
    // matter how soon the object goes.
    engine::Destroy(Object());
    if (onSelected) onSelected(std::move(photo));
}

// Does not destroy anything itself: the close callback receives the object and decides. Without a
// callback the component simply stays. The callback may end the object, so nothing may follow the
// call.
void GalleryUIComponent::BtnCancelOnClick() {
    if (m_onCloseComponent) m_onCloseComponent(Object());
}

void GalleryUIComponent::OnError(const std::string& a_message) {
    engine::Log::Message("PhotoGalleryUIViewController >> OnImageLoad >> OnError:  " + a_message);
}

// Puts the size limit in place of "[0]" in the localized description; with the default fields the
// inserted text is "1024x1024". The template can set other limits.
void GalleryUIComponent::Notification() const {
    const std::string size = std::to_string(m_maxWidthTexture) + "x" + std::to_string(m_maxHeightTexture);
    frame::PopUp::CreatePopup(
        frame::PopUpUIComponent::TypeOfPopup::regular,
        frame::ZVKLocalizationService::GetTextByKey("Gallery_TooBigTitle"),
        frame::StringExtensions::Replace(frame::ZVKLocalizationService::GetTextByKey("Gallery_TooBigDescription"),
                                         "[0]", size),
        NOTICE_SECONDS, {}, nullptr, nullptr);
}

} // namespace home
