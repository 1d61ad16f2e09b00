/*
 * Makes the UI usable from templates by tying type names to component classes and adding a source
 * that turns font paths into Font objects. Registration has to run before a template naming these
 * types is read. The UiFieldKinds.h include must stay ahead of the registrations, because C++
 * requires a template specialisation to be declared before its first use would instantiate the
 * general one.
 */
#include "engine/ui/UiComponents.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AssetResolver.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Font.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StyledLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFieldKinds.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::ui {
namespace {

// Fonts carry no glyphs here: a path stands for the font it names, one instance per path.
std::shared_ptr<Font> FontAt(std::string_view a_path) {
    // Keyed by the full path and kept until the program ends, so "A/Title" and "B/Title" are two
    // Font objects that share the name "Title". The transparent std::less<> lets find take the
    // string_view without building a string. Nothing locks the map.
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> s_fonts;
    // An empty path means no font and leaves no entry in the map.
    if (a_path.empty()) return nullptr;
    if (const auto found = s_fonts.find(a_path); found != s_fonts.end()) return found->second;
    const std::size_t slash = a_path.rfind('/');
    // For "Fonts/Montserrat-Bold" the slash is at 5, so the name starts at 6 and is
    // "Montserrat-Bold". A path with no slash is used whole.
    std::string name(slash == std::string_view::npos ? a_path : a_path.substr(slash + 1));
    auto font = std::make_shared<Font>(name, std::vector<std::string>{name});
    s_fonts.emplace(std::string(a_path), font);
    return font;
}

} // namespace

void RegisterUiComponents() {
    // As a static local this is initialised on the first call only, so calling the function again
    // adds no second font source, although the registrations below do run again.
    static const AssetSource s_fonts = AssetResolver::AddSource<Font>(&FontAt);

    // The strings are what a template gives as "type". Changing one breaks the templates that use
    // it, even if the class keeps its name.
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");

    ComponentRegistry::Register<Label>("Label");
    ComponentRegistry::Register<StyledLabel>("StyledLabel");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<RawImage>("RawImage");

    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentRegistry::Register<AspectRatioFitter>("AspectRatioFitter");

    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<Scrollbar>("Scrollbar");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<InputField>("InputField");

    ComponentRegistry::Register<EventSystem>("EventSystem");
    ComponentRegistry::Register<EventTrigger>("EventTrigger");
}

} // namespace engine::ui
