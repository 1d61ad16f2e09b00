#pragma once
// How templates give the UI's compound field values: a layout group's padding and a control's tints.
//
//   "m_padding": [10, 10, 20, 20]                    or {"left": 10, "right": 10, "top": 20, "bottom": 20}
//   "m_colors": {"normalColor": [1, 1, 1], "pressedColor": [0.6, 0.6, 0.6], "fadeDuration": 0.1}
//
// Keys left out keep their defaults; an unknown key, or a value of the wrong kind, fails the read with
// the field named (see FieldKind.h). Included where the UI's components are registered. Main thread only.

#include "engine/core/FieldKind.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/RectOffset.h"

template <> struct engine::FieldKind<engine::ui::RectOffset> {
    static void Read(const Json& a_json, ui::RectOffset& a_value, const JsonPath& a_path, FieldReadContext& a_context);
};

template <> struct engine::FieldKind<engine::ui::ColorBlock> {
    static void Read(const Json& a_json, ui::ColorBlock& a_value, const JsonPath& a_path, FieldReadContext& a_context);
};
