#pragma once

#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace home {

// The editor settings of a screen without content: its back button.
struct PlaceholderSettings {
    engine::Ref<engine::ui::Button> Back;
};

} // namespace home

// Templates give the settings as {"Back": path}.
template <> struct engine::FieldKind<home::PlaceholderSettings> {
    static void Read(const Json& a_json, home::PlaceholderSettings& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(home::PlaceholderSettings& a_value, const CloneContext& a_context);
};
