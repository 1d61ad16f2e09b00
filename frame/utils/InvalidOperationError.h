#pragma once

#include <stdexcept>

namespace frame {

// The game's "invalid operation": a call that is not allowed in the object's present state, such as
// changing a listener list while it is being walked. It is a logic error of the caller, so it derives
// from std::logic_error and can be caught with the other guard failures.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace frame
