/*
 * Makes a collider's object hittable for as long as its owner wants. Create lists a new entry,
 * moves the collider's object tree to the hittable layer and hands the entry to the owner's
 * disposables; Dispose later takes it off the list but leaves the layers as they are.
 */
#include "tapgame/frame/InteractuableObject.h"

#include <stdexcept>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "frame/reactive/ZVKCompositeDisposable.h"

namespace tapgame {
namespace {

// Each object before its children, depth first.
void MoveToLayer(engine::SceneObject& a_object, int a_layer) {
    a_object.SetLayer(a_layer);
    for (std::size_t index = 0; index < a_object.ChildCount(); ++index)
        MoveToLayer(a_object.GetChild(index), a_layer);
}

} // namespace

std::shared_ptr<InteractuableObject> InteractuableObject::Create(const std::shared_ptr<InteractuableList>& a_list,
                                                                 HitFunction a_onHit, engine::Collider& a_collider,
                                                                 frame::ZVKCompositeDisposable& a_ownerDisposables) {
    // Checked before anything is built, so a refused call leaves layers and disposables untouched.
    if (!a_list) throw std::invalid_argument("InteractuableObject::Create: the game gave no hittable list");
    auto object = std::make_shared<InteractuableObject>(a_list, std::move(a_onHit), a_collider);
    a_list->Add(object);
    MoveToLayer(a_collider.Object(), Interactuable::LayerSetter());
    a_ownerDisposables.Add(object);
    return object;
}

InteractuableObject::InteractuableObject(const std::shared_ptr<InteractuableList>& a_list, HitFunction a_onHit,
                                         engine::Collider& a_collider)
    : m_interactuableList(a_list), m_transform(a_collider.GetTransform()), m_collider(a_collider),
      m_onHit(std::move(a_onHit)) {}

bool InteractuableObject::OnHit(DamageType a_damageType) {
    return m_onHit ? m_onHit(a_damageType) : false;
}

void InteractuableObject::Dispose() {
    m_onHit = nullptr;
    // The list is held weakly: if the game's list is already gone, there is nothing to remove.
    // Clearing the pointer afterwards is what makes a second Dispose skip this step.
    if (const std::shared_ptr<InteractuableList> list = m_interactuableList.lock()) list->Remove(shared_from_this());
    m_interactuableList.reset();
}

} // namespace tapgame
