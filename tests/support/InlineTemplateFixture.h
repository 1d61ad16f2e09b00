#pragma once
// A current runtime with the engine's components registered, and a reader of template descriptions given
// inline: for tests of the serialised fields of engine components.
//
//   const auto tree = Read(R"({"components":[{"type":"AudioSource","fields":{"m_loop":true}}]})");
//   AudioSource& live = *Instantiate(*tree).GetComponent<AudioSource>();
//
// The description is read as the template "Tests/Inline"; it may not nest other templates.

#include <memory>
#include <string_view>

#include "engine/core/EngineComponents.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateReader.h"
#include "engine/json/Json.h"
#include "tests/engine/core/RecordingComponent.h"

namespace engine::test {

class InlineTemplateFixture : public RuntimeFixture {
protected:
    InlineTemplateFixture() { RegisterEngineComponents(); }

    static std::unique_ptr<SceneObject> Read(std::string_view a_description) {
        return TemplateReader::Read(json::Parse(a_description), "Tests/Inline", "Inline",
                                    [](std::string_view) { return std::shared_ptr<const Template>(); });
    }
};

} // namespace engine::test
