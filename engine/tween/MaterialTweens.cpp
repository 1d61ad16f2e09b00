/*
 * Builds colour, alpha and float tweens on a shared material, addressing the property by name.
 * Each shortcut gives OnMaterial a function that makes the tween; OnMaterial rejects a null
 * pointer, runs the function and ties the result to the material's life.
 */
#include "engine/tween/MaterialTweens.h"

#include <stdexcept>
#include <string>

#include "engine/tween/PropertyTweens.h"

namespace engine::tween {
namespace {

// Makes the tween with a_make on the material and binds it to the material's life.
template <typename Make>
Tween OnMaterial(const std::shared_ptr<Material>& a_material, const char* a_operation, Make&& a_make) {
    if (!a_material) throw std::invalid_argument(std::string("tween::") + a_operation + " needs a material");
    // Liveness is set here because a_make receives only a reference and not the shared pointer.
    return a_make(*a_material).SetLiveness(a_material);
}

// A named colour property, read and written.
struct ColorGetter {
    // An owned copy, since the tween calls the getter on later steps, when the text behind the
    // caller's view may be gone.
    std::string m_name;
    Color operator()(const Material& a_material) const { return a_material.GetColor(m_name); }
};
struct ColorSetter {
    std::string m_name;
    void operator()(Material& a_material, Color a_color) const { a_material.SetColor(m_name, a_color); }
};

} // namespace

Tween ChangeColor(TweenEngine& a_engine, const std::shared_ptr<Material>& a_material, Color a_end, float a_duration,
                  std::string_view a_property) {
    // Capturing by reference is enough, as OnMaterial calls the function before it returns.
    return OnMaterial(a_material, "ChangeColor", [&](Material& a_m) {
        return ToProperty(a_engine, a_m, ColorGetter{std::string(a_property)}, ColorSetter{std::string(a_property)},
                          a_end, a_duration);
    });
}

Tween Fade(TweenEngine& a_engine, const std::shared_ptr<Material>& a_material, float a_alpha, float a_duration,
           std::string_view a_property) {
    return OnMaterial(a_material, "Fade", [&](Material& a_m) {
        // Each write reads the colour afresh and replaces only its alpha, so other channels may
        // change during the fade.
        return FadeProperty(a_engine, a_m, ColorGetter{std::string(a_property)}, ColorSetter{std::string(a_property)},
                            a_alpha, a_duration);
    });
}

Tween ChangeFloat(TweenEngine& a_engine, const std::shared_ptr<Material>& a_material, std::string_view a_property,
                  float a_end, float a_duration) {
    return OnMaterial(a_material, "ChangeFloat", [&](Material& a_m) {
        return ToProperty(
            a_engine, a_m, [name = std::string(a_property)](const Material& a_mat) { return a_mat.GetFloat(name); },
            [name = std::string(a_property)](Material& a_mat, float a_v) { a_mat.SetFloat(name, a_v); }, a_end,
            a_duration);
    });
}

} // namespace engine::tween
