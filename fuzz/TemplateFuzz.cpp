// libFuzzer target for templates: the input as a template's JSON, read into an object tree against the
// engine's component registry, with every nested template missing.
//
//   cmake --build build-fuzz --target pimbo_fuzz_template && build-fuzz/pimbo_fuzz_template fuzz/corpus/template

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

#include "engine/core/EngineComponents.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateReader.h"
#include "engine/json/Json.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    static const bool s_registered = (engine::RegisterEngineComponents(), true);
    (void)s_registered;
    const fuzz::QuietLog quiet;
    try {
        const engine::json::Json description = engine::json::Parse(fuzz::Text(a_data, a_size));
        const std::unique_ptr<engine::SceneObject> root =
            engine::TemplateReader::Read(description, "Fuzz/Template", "Template",
                                         [](std::string_view) { return std::shared_ptr<const engine::Template>(); });
    } catch (const std::exception&) {
        // Refused templates throw TemplateError (or JsonError) by design.
    }
    return 0;
}
