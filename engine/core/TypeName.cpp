/*
 * Turns a type_info's mangled name into C++ spelling through the ABI's demangler, falling back to
 * the raw name when that fails, and can cut the scopes off the front.
 */
#include "engine/core/TypeName.h"

#include <cstddef>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string TypeName(const std::type_info& a_type) {
    int status = 0;
    // The demangler allocates with malloc, so the buffer is released with free.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(a_type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(a_type.name());
}

std::string UnqualifiedTypeName(const std::type_info& a_type) {
    const std::string name = TypeName(a_type);
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t index = 0; index + 1 < name.size(); ++index) {
        // Brackets hide inner scopes: in a::B<c::D> only the first :: is at depth 0, which leaves
        // B<c::D>.
        if (name[index] == '<' || name[index] == '(')
            ++depth;
        else if (name[index] == '>' || name[index] == ')')
            --depth;
        else if (depth == 0 && name[index] == ':' && name[index + 1] == ':')
            start = index + 2;
    }
    return name.substr(start);
}

} // namespace engine
