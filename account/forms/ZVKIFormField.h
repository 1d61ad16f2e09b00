#pragma once

#include <functional>

#include "backend/errors/ZVKLocalRegistryValidation.h"
#include "frame/ui/ZVKFormStateStyle.h"

namespace account {

// One field of an account form as the form drives it: its own check, emptiness, selection (the native
// keyboard for text fields), its style, and the two events the form chains on.
class ZVKIFormField {
public:
    using Callback = std::function<void()>;

    virtual ~ZVKIFormField() = default;
    ZVKIFormField(const ZVKIFormField&) = delete;
    ZVKIFormField& operator=(const ZVKIFormField&) = delete;

    [[nodiscard]] virtual ZVKLocalRegistryValidation Validate() const = 0;
    [[nodiscard]] virtual bool IsEmpty() const = 0;
    virtual void Select() = 0;
    virtual void Unselect() = 0;
    [[nodiscard]] virtual bool IsSelected() const = 0;
    virtual void SelectUponStart(bool a_select) = 0;
    // Throws std::out_of_range naming "a_style" for a value outside the three styles.
    virtual void SetStyle(ZVKFormStateStyle a_style) = 0;
    // Called when the user confirms the field with Return.
    virtual void AddListenerOnGoForward(Callback a_callback) = 0;
    // Called on every change of the value.
    virtual void AddListenerOnModify(Callback a_callback) = 0;

protected:
    ZVKIFormField() = default;
};

// The base of every field, with its value: text for text fields, on or off for check boxes.
template <typename T> class ZVKFormField : public ZVKIFormField {
public:
    [[nodiscard]] virtual T Value() const = 0;
    virtual void SetValue(const T& a_value) = 0;
};

} // namespace account
