/*
 * Runs the camera view's buttons and passes one picture to the owner, from the camera or from a
 * gallery it opens. Init takes ownership of the photo manager, stores the callbacks and wires the
 * buttons, so it has to run before a press can do anything. The shutter and the confirm button
 * destroy the view and then call the selection handler, while a gallery picture reaches the same
 * handler with the view left alive. The manager is disposed of by the shutter, by back and again
 * when the component ends.
 */
#include "home/photo/TakePhotoUIComponent.h"

#include <utility>
#include <variant>

#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "home/photo/GalleryUIComponent.h"
#include "services/media/IPhotoManager.h"

namespace home {
namespace {

// Taking the method as a template argument lets one helper bind each button. A button that the
// template does not set is skipped.
template <auto Method> void Wire(const engine::Ref<engine::ui::Button>& a_button, TakePhotoUIComponent& a_camera) {
    if (engine::ui::Button* button = a_button.Get())
        button->OnClick().AddListener(engine::Delegate<>::Bind<Method>(a_camera));
}

} // namespace

// Defined here, like the destructor, because the header just forward-declares IPhotoManager and
// std::unique_ptr needs the full type to delete it.
TakePhotoUIComponent::TakePhotoUIComponent() = default;

// The list is written by hand because the manager's unique_ptr cannot be copied. A new template
// field has to be added here too, or copies will start with its default.
TakePhotoUIComponent::TakePhotoUIComponent(const TakePhotoUIComponent& a_other)
    : CopyableComponent(a_other), m_takePhoButton(a_other.m_takePhoButton), m_flashButton(a_other.m_flashButton),
      m_galleryButton(a_other.m_galleryButton), m_backButton(a_other.m_backButton),
      m_confirmButton(a_other.m_confirmButton), m_mainUI(a_other.m_mainUI), m_imgFlash(a_other.m_imgFlash),
      m_imgNoFlash(a_other.m_imgNoFlash), m_rawImage(a_other.m_rawImage), m_prePhoto(a_other.m_prePhoto),
      m_galleryTemplate(a_other.m_galleryTemplate) {}

TakePhotoUIComponent::~TakePhotoUIComponent() = default;

// Meant to be called once per instance, since each call adds the button listeners again. A null
// manager is accepted: the view still opens, but its shutter delivers a null picture.
void TakePhotoUIComponent::Init(std::unique_ptr<services::IPhotoManager> a_photoManager, SelectedHandler a_onSelected,
                                CloseHandler a_onClose) {
    Object().SetActive(true);
    m_photoManager = std::move(a_photoManager);
    m_onSelectedPhotoHandler = std::move(a_onSelected);
    if (a_onClose)
        m_onClosePhotoHandler = std::move(a_onClose);
    else if (engine::ui::Button* back = m_backButton.Get())
        back->Object().SetActive(false);
    if (m_photoManager) m_photoManager->SetAutoFocus();
    PrePhotoLayout();
    using Self = TakePhotoUIComponent;
    Wire<&Self::BtnCapturePhotoOnClick>(m_takePhoButton, *this);
    Wire<&Self::BtnFlash>(m_flashButton, *this);
    Wire<&Self::BtnGallery>(m_galleryButton, *this);
    Wire<&Self::BtnGoBackOnClick>(m_backButton, *this);
    Wire<&Self::OnConfirm>(m_confirmButton, *this);
}

// Sets the live state, with the pre-photo object visible and the still hidden; the shutter swaps
// the two.
void TakePhotoUIComponent::PrePhotoLayout() {
    if (engine::SceneObject* prePhoto = m_prePhoto.Get()) prePhoto->SetActive(true);
    if (engine::ui::RawImage* still = m_rawImage.Get()) still->Object().SetActive(false);
}

// The picture must be taken before the manager is disposed of. Without a manager the sequence
// still runs to its end, and the handler receives null.
void TakePhotoUIComponent::BtnCapturePhotoOnClick() {
    std::shared_ptr<engine::Texture2D> photo =
        m_photoManager ? m_photoManager->TakePhoto(engine::Screen::Width(), engine::Screen::Height()) : nullptr;
    if (engine::ui::RawImage* still = m_rawImage.Get()) {
        // With no new picture the still keeps the texture it had, so a null is not put on screen.
        if (photo) still->SetTexture(photo);
        still->Object().SetActive(true);
    }
    if (engine::SceneObject* prePhoto = m_prePhoto.Get()) prePhoto->SetActive(false);
    DisposePhotoManager();
    // The handler may destroy the owner; it runs from a moved-out copy.
    const SelectedHandler onSelected = std::move(m_onSelectedPhotoHandler);
    engine::Destroy(Object());
    if (onSelected) onSelected(std::move(photo));
}

void TakePhotoUIComponent::OnConfirm() {
    std::shared_ptr<engine::Texture2D> still{};
    // The image's texture is a variant. If it holds another kind of texture, or there is no image,
    // the handler gets null.
    if (const engine::ui::RawImage* image = m_rawImage.Get())
        if (const auto* texture = std::get_if<std::shared_ptr<engine::Texture2D>>(&image->Texture())) still = *texture;
    const SelectedHandler onSelected = std::move(m_onSelectedPhotoHandler);
    // The manager is not disposed of here; OnDestroy does that when the object goes.
    engine::Destroy(Object());
    if (onSelected) onSelected(std::move(still));
}

void TakePhotoUIComponent::BtnFlash() {
    // Asks the manager for the current state and keeps no flag of its own, so the two cannot drift
    // apart. Without a manager the flash counts as off, and the request is to turn it on.
    ChangeFlash(!(m_photoManager && m_photoManager->IsFlashOn()));
}

void TakePhotoUIComponent::ChangeFlash(bool a_active) {
    if (m_photoManager) m_photoManager->SetFlashCamera(a_active);
    const engine::ui::Button* flash = m_flashButton.Get();
    // The icon is an Image on the button's parent, not on the button. If there is no parent or no
    // Image, the flash has still been switched and just the icon step is left out.
    engine::SceneObject* parent = flash != nullptr ? flash->Object().Parent() : nullptr;
    if (parent == nullptr) return;
    if (auto* icon = parent->GetComponent<engine::ui::Image>()) {
        icon->SetSprite(a_active ? m_imgFlash : m_imgNoFlash);
        // Follows SetSprite so that the size is that of the new sprite; the two icons need not be
        // equally large.
        icon->SetNativeSize();
    }
}

void TakePhotoUIComponent::BtnGallery() {
    if (!m_galleryTemplate) return;
    if (engine::SceneObject* mainUI = m_mainUI.Get()) mainUI->SetActive(false);
    auto* gallery = engine::Instantiate(m_galleryTemplate).GetComponent<GalleryUIComponent>();
    if (gallery == nullptr) return;
    // The gallery's picture goes where a shot would; the camera view stays, its controls hidden, until
    // its owner ends it.
    gallery->Init(
        [self = engine::Ref<TakePhotoUIComponent>(*this)](std::shared_ptr<engine::Texture2D> a_picture) {
            TakePhotoUIComponent* camera = self.Get();
            // The handler is called in place and not moved out, so it stays set for a further
            // gallery picture while the camera view lives on.
            if (camera != nullptr && camera->m_onSelectedPhotoHandler)
                camera->m_onSelectedPhotoHandler(std::move(a_picture));
        },
        [self = engine::Ref<TakePhotoUIComponent>(*this)](engine::SceneObject& a_gallery) {
            if (TakePhotoUIComponent* camera = self.Get())
                if (engine::SceneObject* mainUI = camera->m_mainUI.Get()) mainUI->SetActive(true);
            // Runs even when the camera is gone, because a cancelled gallery relies on this
            // callback to destroy it.
            engine::Destroy(a_gallery);
        },
        GalleryUIComponent::Confirm::Without);
}

void TakePhotoUIComponent::BtnGoBackOnClick() {
    // Comes before the callback, which may destroy this object.
    DisposePhotoManager();
    if (m_onClosePhotoHandler) m_onClosePhotoHandler(Object());
}

void TakePhotoUIComponent::OnDestroy() {
    // Covers the endings that pass through neither the shutter nor back, such as OnConfirm or an
    // owner that destroys the view itself.
    DisposePhotoManager();
}

void TakePhotoUIComponent::DisposePhotoManager() {
    // The pointer is kept, so Dispose can run more than once on one manager, for example at the
    // shutter and then in OnDestroy. An IPhotoManager has to accept the repeat.
    if (m_photoManager) m_photoManager->Dispose();
}

} // namespace home
