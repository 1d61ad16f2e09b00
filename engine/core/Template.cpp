/*
 * Checks that a template owns a detached, non-null tree, and hands instantiation on to the
 * overload that copies a plain object tree.
 */
#include "engine/core/Template.h"

#include <stdexcept>

#include "engine/core/Objects.h"

namespace engine {

Template::Template(std::string a_path, std::unique_ptr<SceneObject> a_root)
    : m_path(std::move(a_path)), m_root(std::move(a_root)) {
    // Must come first, because the next check and later Root() and Name() dereference m_root.
    if (!m_root) throw std::invalid_argument("template \"" + m_path + "\" needs a root object");
    if (m_root->GetScene() != nullptr || m_root->Parent() != nullptr)
        throw std::invalid_argument("template \"" + m_path + "\" needs a detached tree, not \"" + m_root->Path() +
                                    "\"");
}

SceneObject& Instantiate(const Template& a_template, SceneObject* a_parent) {
    return Instantiate(a_template.Root(), a_parent);
}

} // namespace engine
