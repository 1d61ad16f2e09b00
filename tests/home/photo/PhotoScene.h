#pragma once
// Test helper: the home widgets' scene with no gallery pick left open by an earlier test, and a record of
// what a photo component hands its owner.
//
//   class MyPhotoTest : public home::test::PhotoScene {};
//   gallery.Init(m_owner.OnSelected(), m_owner.OnClose(), GalleryUIComponent::Confirm::Without);
//   EXPECT_EQ(m_owner.m_pictures.size(), 1U);

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "frame/FrameComponents.h"
#include "platform/nativeplugins/NativeGallery.h"
#include "tests/home/widgets/HomeWidgetScene.h"

namespace home::test {

// What the owner of a photo component received: pictures, and closes (whose objects it destroys).
struct PhotoOwner {
    std::vector<std::shared_ptr<engine::Texture2D>> m_pictures{};
    int m_closes{};

    [[nodiscard]] std::function<void(std::shared_ptr<engine::Texture2D>)> OnSelected() {
        return [this](std::shared_ptr<engine::Texture2D> a_picture) { m_pictures.push_back(std::move(a_picture)); };
    }
    [[nodiscard]] std::function<void(engine::SceneObject&)> OnClose() {
        return [this](engine::SceneObject& a_component) {
            ++m_closes;
            engine::Destroy(a_component);
        };
    }
};

class PhotoScene : public HomeWidgetScene {
protected:
    PhotoScene() {
        frame::RegisterFrameComponents();
        platform::nativeplugins::NativeGallery::Reset();
    }
    ~PhotoScene() override { platform::nativeplugins::NativeGallery::Reset(); }

    PhotoOwner m_owner;
};

} // namespace home::test
