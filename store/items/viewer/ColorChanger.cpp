/*
 * Remembers a graphic's colour from the moment of construction and takes the changer out of the
 * shared list on disposal.
 */
#include "store/items/viewer/ColorChanger.h"

#include <algorithm>
#include <utility>

namespace store {

ColorChanger::ColorChanger(ChangerType a_type, std::weak_ptr<ColorChangerList> a_list, engine::ui::Graphic& a_graphic)
    : m_type(a_type), m_list(std::move(a_list)), m_graphic(&a_graphic), m_originalColor(a_graphic.GetColor()) {}

ColorChanger::~ColorChanger() {
    Dispose();
}

void ColorChanger::Dispose() {
    const std::shared_ptr<ColorChangerList> list = m_list.lock();
    // Dropped so that a later Dispose, such as the destructor's, finds no list.
    m_list.reset();
    if (list) std::erase(*list, this);
}

} // namespace store
