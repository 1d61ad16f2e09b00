/*
 * Pairs a one-method interface with a stateless struct for each UI event, so that a template
 * argument alone picks what is delivered. ExecuteEvents takes the struct, casts the target's
 * enabled components to Handler and passes a match, with the caller's data, to Call, which makes
 * the virtual call. Pointer, drag, drop and scroll events carry PointerEventData; the selection,
 * submit and cancel events carry BaseEventData. A new event needs a pair here, and EventTrigger
 * hears it only after it also gets an enum value, an override and an entry in its name table.
 */
#pragma once
// The UI events and the interfaces of the components that handle them, each with its descriptor for
// ExecuteEvents.
//
//   class Knob : public CopyableComponent<Knob, UiBehaviour>, public IDragHandler {
//       void OnDrag(PointerEventData& a_data) override { Turn(a_data.m_delta.x); }
//   };
//   ExecuteEvents::Execute<DragEvent>(knobObject, pointerData);     // calls Knob::OnDrag
//
// A descriptor names its handler interface, its data type, the hook's name (for error reports) and
// how to call it. The event system sends pointer events to the first object up the hierarchy with an
// active handler (see ExecuteEvents); enter and exit go to every object on the hovered chain. Main
// thread only.

#include <string_view>

#include "engine/ui/EventData.h"

namespace engine::ui {

// A component becomes a handler just by inheriting this beside its component base: delivery finds
// it with a cast, and there is no list to register in. One component may inherit several of these
// interfaces.
class IPointerEnterHandler {
public:
    // Virtual, so deleting through an interface pointer still runs the component's full
    // destructor.
    virtual ~IPointerEnterHandler() = default;
    // The data comes by reference and is shared: when an object has two handlers, the second sees
    // whatever the first changed in a_data.
    virtual void OnPointerEnter(PointerEventData& a_data) = 0;
};

// Used only as a type, as in Execute<PointerEnterEvent>(object, data). Handler sets the cast, and
// Data sets the argument the caller must supply, so a wrong data type fails to compile.
struct PointerEnterEvent {
    using Handler = IPointerEnterHandler;
    using Data = PointerEventData;
    // A view of a string literal, so it stays valid for the whole run, however late an error
    // report reads it.
    static constexpr std::string_view kName = "OnPointerEnter";
    // Takes a reference because the caller has already dropped components whose cast gave null.
    static void Call(Handler& a_handler, Data& a_data) { a_handler.OnPointerEnter(a_data); }
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& a_data) = 0;
};

struct PointerExitEvent {
    using Handler = IPointerExitHandler;
    using Data = PointerEventData;
    static constexpr std::string_view kName = "OnPointerExit";
    static void Call(Handler& a_handler, Data& a_data) { a_handler.OnPointerExit(a_data); }
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    // Under ExecuteHierarchy, having this handler is enough to stop the climb, even if the body
    // does nothing, since Execute answers whether a handler was present and not what it did.
    virtual void OnPointerDown(PointerEventData& a_data) = 0;
};

struct PointerDownEvent {
    using Handler = IPointerDownHandler;
    using Data = PointerEventData;
    static constexpr std::string_view kName = "OnPointerDown";
    static void Call(Handler& a_handler, Data& a_data) { a_handler.OnPointerDown(a_data); }
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& a_data) = 0;
};

struct PointerUpEvent {
    using Handler = IPointerUpHandler;
    using Data = PointerEventData;
    static constexpr std::string_view kName = "OnPointerUp";
    static void Call(Handler& a_handler, Data& a_data) { a_handler.OnPointerUp(a_data); }
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& a_data) = 0;
};

// GetEventHandler<PointerClickEvent> uses only the Handler alias: it finds the object that would
// take a click without calling OnPointerClick.
struct PointerClickEvent {
    using Handler = IPointerClickHandler;
    using Data = PointerEventData;
    static constexpr std::string_view kName = "OnPointerClick";
    static void Call(Handler& a_handler, Data& a_data) { a_handler.OnPointerClick(a_data); }
};

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& a_data) = 0;
};

struct InitializePotentialDragEvent {
    using Handler = IInitializePotentialDragHandler;
    using Data = PointerEventData;
    static constexpr std::string_view kName = "OnInitializePotentialDrag";
    static void Call(Handler& a_handler, Data& a_data) { a_handler.OnInitializePotentialDrag(a_data); }
};

// Begin, drag and end are looked up separately. A component with OnBeginDrag alone is not found as
// a handler of DragEvent, so one that follows a whole drag must inherit all three interfaces.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& a_data) = 0;
};

struct BeginDragEvent {
    using Handler = IBeginDragHandler;
    using Data = PointerEventData;
    static constexpr std::string_view kName = "OnBeginDrag";
    static void Call(Handler& a_handler, Data& a_data) { a_handler.OnBeginDrag(a_data); }
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& a_data) = 0;
};

struct DragEvent {
    using Handler = IDragHandler;
    using Data = PointerEventData;
    static constexpr std::string_view kName = "OnDrag";
    static void Call(Handler& a_handler, Data& a_data) { a_handler.OnDrag(a_data); }
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    // Whether the component is enabled is checked at delivery, so one disabled since its drag
    // began does not get this call through ExecuteEvents.
    virtual void OnEndDrag(PointerEventData& a_data) = 0;
};

struct EndDragEvent {
    using Handler = IEndDragHandler;
    using Data = PointerEventData;
    static constexpr std::string_view kName = "OnEndDrag";
    static void Call(Handler& a_handler, Data& a_data) { a_handler.OnEndDrag(a_data); }
};

class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& a_data) = 0;
};

struct DropEvent {
    using Handler = IDropHandler;
    using Data = PointerEventData;
    static constexpr std::string_view kName = "OnDrop";
    static void Call(Handler& a_handler, Data& a_data) { a_handler.OnDrop(a_data); }
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& a_data) = 0;
};

struct ScrollEvent {
    using Handler = IScrollHandler;
    using Data = PointerEventData;
    static constexpr std::string_view kName = "OnScroll";
    static void Call(Handler& a_handler, Data& a_data) { a_handler.OnScroll(a_data); }
};

// From here on the hooks take the base data type. Code that needs pointer fields cannot rely on
// finding them in these events.
class IUpdateSelectedHandler {
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(BaseEventData& a_data) = 0;
};

struct UpdateSelectedEvent {
    using Handler = IUpdateSelectedHandler;
    using Data = BaseEventData;
    static constexpr std::string_view kName = "OnUpdateSelected";
    static void Call(Handler& a_handler, Data& a_data) { a_handler.OnUpdateSelected(a_data); }
};

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    // The selection has already moved when this runs: going from A to B, CurrentSelectedGameObject
    // answers B here.
    virtual void OnSelect(BaseEventData& a_data) = 0;
};

struct SelectEvent {
    using Handler = ISelectHandler;
    using Data = BaseEventData;
    static constexpr std::string_view kName = "OnSelect";
    static void Call(Handler& a_handler, Data& a_data) { a_handler.OnSelect(a_data); }
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    // Runs before the selection moves: going from A to B, CurrentSelectedGameObject still answers
    // A here.
    virtual void OnDeselect(BaseEventData& a_data) = 0;
};

struct DeselectEvent {
    using Handler = IDeselectHandler;
    using Data = BaseEventData;
    static constexpr std::string_view kName = "OnDeselect";
    static void Call(Handler& a_handler, Data& a_data) { a_handler.OnDeselect(a_data); }
};

class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& a_data) = 0;
};

struct SubmitEvent {
    using Handler = ISubmitHandler;
    using Data = BaseEventData;
    static constexpr std::string_view kName = "OnSubmit";
    static void Call(Handler& a_handler, Data& a_data) { a_handler.OnSubmit(a_data); }
};

class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(BaseEventData& a_data) = 0;
};

struct CancelEvent {
    using Handler = ICancelHandler;
    using Data = BaseEventData;
    static constexpr std::string_view kName = "OnCancel";
    static void Call(Handler& a_handler, Data& a_data) { a_handler.OnCancel(a_data); }
};

} // namespace engine::ui
