#pragma once
// Test helper: a runtime with every engine system, the engine's and the frame's components registered,
// and inline template descriptions made live in the scene.
//
//   engine::SceneObject& toggle = Live(R"({"components": [{"type": "Image"}, {"type": "LoadingSpinner"}]})");

#include <memory>
#include <string_view>

#include "engine/core/EngineComponents.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateReader.h"
#include "engine/json/Json.h"
#include "frame/FrameComponents.h"
#include "tests/support/EngineRuntimeFixture.h"

namespace frame::test {

class FrameComponentsFixture : public tests::EngineRuntimeFixture {
protected:
    FrameComponentsFixture() {
        engine::RegisterEngineComponents();
        RegisterFrameComponents();
    }

    engine::SceneObject& Live(std::string_view a_description) {
        const std::unique_ptr<engine::SceneObject> tree =
            engine::TemplateReader::Read(engine::json::Parse(a_description), "Tests/Inline", "Inline",
                                         [](std::string_view) { return std::shared_ptr<const engine::Template>(); });
        return engine::Instantiate(*tree);
    }
};

} // namespace frame::test
