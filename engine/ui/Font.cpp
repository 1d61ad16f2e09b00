/*
 * Creates the default font on the first call; later calls share that instance.
 */
#include "engine/ui/Font.h"

namespace engine::ui {

const std::shared_ptr<const Font>& Font::Default() {
    static const std::shared_ptr<const Font> s_arial = std::make_shared<const Font>("Arial", std::vector<std::string>{"Arial"});
    return s_arial;
}

} // namespace engine::ui
