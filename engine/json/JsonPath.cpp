/*
 * Turns a chain of path steps, each linked to its parent, into readable text for error messages.
 */
#include "engine/json/JsonPath.h"

#include <vector>

namespace engine::json {

std::string JsonPath::ToString() const {
    std::vector<const JsonPath*> steps;
    // The links run from leaf to root, so steps are gathered first and written in reverse.
    for (const JsonPath* step = this; step && !step->IsRoot(); step = step->m_parent)
        steps.push_back(step);

    std::string text;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if ((*step)->m_step == Step::Element) {
            text += '[' + std::to_string((*step)->m_index) + ']';
            continue;
        }
        if (!text.empty()) text += '.';
        text += (*step)->m_name;
    }
    return text;
}

} // namespace engine::json
