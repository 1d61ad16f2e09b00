#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Template;
}

namespace frame {

// Where the screen templates are: the resource "Presentation/Views/" + route + "UIView", so the route
// "Game-Main" names "Presentation/Views/Game-MainUIView".
class UIViewTemplates {
public:
    static constexpr std::string_view FOLDER{"Presentation/Views/"};
    static constexpr std::string_view SUFFIX{"UIView"};

    UIViewTemplates() = delete;

    [[nodiscard]] static std::string PathOf(std::string_view a_route);
    // The route's template, or null after logging "Not found: " + path; a file that is not a valid
    // template is logged as an error and also gives null, so that a broken screen never replaces the
    // one that is showing.
    [[nodiscard]] static std::shared_ptr<const engine::Template> Find(std::string_view a_route);
};

} // namespace frame
