#pragma once
// Readable C++ type names for log lines.
//
//   Log::Error("failed in " + TypeName(typeid(component)));   // "failed in tapgame::Pimbo"
//   TypeName(typeid(int));                                      // "int"
//   TypeName(typeid(engine::Component));                        // "engine::Component"
//   UnqualifiedTypeName(typeid(engine::Texture2D));             // "Texture2D", as the game's logs name it
//
// Thread-safe; allocates, so keep it out of frame steps that do not fail.

#include <string>
#include <typeinfo>

namespace engine {

[[nodiscard]] std::string TypeName(const std::type_info& a_type);
// The name without the namespaces and enclosing classes of the outermost type; template arguments keep
// theirs.
[[nodiscard]] std::string UnqualifiedTypeName(const std::type_info& a_type);

} // namespace engine
