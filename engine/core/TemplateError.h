#pragma once
// A template that cannot be built: bad JSON, or a description the component registry does not accept.
//
//   try { auto home = Resources::Load("Presentation/Views/HomeUIView"); }
//   catch (const TemplateError& error) { Log::Error(error.what()); }
//   // Template "Presentation/Views/HomeUIView", object "HomeUIView/Panel/Play", component "Button": JSON field
//   'm_target': ...
//
// Its text names the template, the object's path from the template root, and the component and field
// where they apply.

#include <stdexcept>

namespace engine {

class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
