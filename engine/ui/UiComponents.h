#pragma once
// Registers the UI's component types, with their serialised fields, for templates; and answers font
// asset paths, since fonts are names here.
//
//   engine::RegisterEngineComponents();       // calls RegisterUiComponents() among the engine's own
//   // a template: {"type": "Label", "fields": {"m_text": "PLAY", "m_font": "Fonts/Montserrat-Bold"}}
//
// A font path answers a Font named after the path's last part ("Montserrat-Bold"), the same font for
// the same path. Calling it again is harmless. Main thread only.

namespace engine::ui {

void RegisterUiComponents();

} // namespace engine::ui
