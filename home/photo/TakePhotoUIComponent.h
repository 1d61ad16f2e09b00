#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "frame/mvvm/ZVKBehaviour.h"

namespace engine {
class SceneObject;
class Texture2D;
} // namespace engine

namespace services {
class IPhotoManager;
}

namespace home {

// The live camera with a shutter, a torch toggle, a gallery shortcut and a back button. The shutter hands
// the owner a capture at the screen's pixel size and destroys the component; the shortcut opens the
// gallery component, whose picture goes to the owner the same way.
//
//   auto& camera = *engine::Instantiate(m_takePhotoTemplate, canvas).GetComponent<TakePhotoUIComponent>();
//   camera.Init(std::make_unique<services::PhotoManager>(arManager.ScreenRecorder()),
//               [this](auto a_photo) { Crop(a_photo); }, [](engine::SceneObject& a_self) { Destroy(a_self); });
//
// Without a close callback the back button is hidden. The torch is off once the shutter, back or the
// component's end have run. Main thread only.
class TakePhotoUIComponent final : public engine::CopyableComponent<TakePhotoUIComponent, frame::ZVKBehaviour> {
public:
    using SelectedHandler = std::function<void(std::shared_ptr<engine::Texture2D>)>;
    using CloseHandler = std::function<void(engine::SceneObject&)>;

    TakePhotoUIComponent();
    // A copy is a new camera view: the template's settings, no manager and no callbacks.
    TakePhotoUIComponent(const TakePhotoUIComponent& a_other);
    ~TakePhotoUIComponent() override;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = TakePhotoUIComponent;
        return engine::json::FieldList(
            Field("TakePhoButton", &Self::m_takePhoButton), Field("FlashButton", &Self::m_flashButton),
            Field("GalleryButton", &Self::m_galleryButton), Field("BackButton", &Self::m_backButton),
            Field("ConfirmButton", &Self::m_confirmButton), Field("MainUI", &Self::m_mainUI),
            Field("ImgFlash", &Self::m_imgFlash), Field("ImgNoFlash", &Self::m_imgNoFlash),
            Field("RawImage", &Self::m_rawImage), Field("PrePhoto", &Self::m_prePhoto),
            Field("GalleryComponent", &Self::m_galleryTemplate));
    }

    void Init(std::unique_ptr<services::IPhotoManager> a_photoManager, SelectedHandler a_onSelected,
              CloseHandler a_onClose);

    // Steps, as the buttons run them
    void PrePhotoLayout();
    void BtnCapturePhotoOnClick();
    void BtnFlash();
    void ChangeFlash(bool a_active);
    void BtnGallery();
    void BtnGoBackOnClick();

protected:
    void OnDestroy() override;

private:
    void OnConfirm();
    void DisposePhotoManager();

    engine::Ref<engine::ui::Button> m_takePhoButton;
    engine::Ref<engine::ui::Button> m_flashButton;
    engine::Ref<engine::ui::Button> m_galleryButton;
    engine::Ref<engine::ui::Button> m_backButton;
    engine::Ref<engine::ui::Button> m_confirmButton;
    engine::Ref<engine::SceneObject> m_mainUI;
    std::shared_ptr<engine::Sprite> m_imgFlash{};
    std::shared_ptr<engine::Sprite> m_imgNoFlash{};
    engine::Ref<engine::ui::RawImage> m_rawImage;
    engine::Ref<engine::SceneObject> m_prePhoto;
    engine::TemplateRef m_galleryTemplate;
    std::unique_ptr<services::IPhotoManager> m_photoManager{};
    SelectedHandler m_onSelectedPhotoHandler{};
    CloseHandler m_onClosePhotoHandler{};
};

} // namespace home
