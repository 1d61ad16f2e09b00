#pragma once
// Test helper: a component that writes the collider pointer hooks of its object into a shared list, as
// "<object>.Down", "<object>.Up" and "<object>.Click".

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/ColliderPointerHandler.h"

namespace engine::test {

class PointerRecorder : public CopyableComponent<PointerRecorder>, public IColliderPointerHandler {
public:
    explicit PointerRecorder(std::vector<std::string>& a_entries) : m_entries(&a_entries) {}
    void OnPointerDownOnCollider() override { m_entries->push_back(Object().Name() + ".Down"); }
    void OnPointerUpOnCollider() override { m_entries->push_back(Object().Name() + ".Up"); }
    void OnPointerClickOnCollider() override { m_entries->push_back(Object().Name() + ".Click"); }

private:
    std::vector<std::string>* m_entries;
};

} // namespace engine::test
