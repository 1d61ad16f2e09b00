#include "engine/ui/Font.h"

namespace engine::ui {

const std::shared_ptr<Font>& Font::Default() {
    static const std::shared_ptr<Font> s_arial = std::make_shared<Font>("Arial", std::vector<std::string>{"Arial"});
    return s_arial;
}

} // namespace engine::ui
