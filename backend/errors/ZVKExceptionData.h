#pragma once

#include <string>

#include "engine/json/FieldList.h"

namespace backend {

// The payload of an error: what the backend sent beside the code, and the user-visible text it prints.
// Each code's payload class reads its own fields from the error's "data" (ZVKExceptionPayloads.h).
class ZVKExceptionData {
public:
    virtual ~ZVKExceptionData() = default;

    [[nodiscard]] virtual std::string Print() const = 0;

protected:
    ZVKExceptionData() = default;
    ZVKExceptionData(const ZVKExceptionData&) = default;
    ZVKExceptionData& operator=(const ZVKExceptionData&) = default;
};

// A payload that prints the localised text of one key: the client's own errors, and the codes whose text
// is fixed.
class ZVKGenericExceptionData : public ZVKExceptionData {
public:
    ZVKGenericExceptionData() = default;
    explicit ZVKGenericExceptionData(std::string a_key) : m_key(std::move(a_key)) {}

    [[nodiscard]] const std::string& Key() const { return m_key; }
    [[nodiscard]] std::string Print() const override;

    // The key is the client's, not the backend's: no field of the error's data fills it.
    static constexpr auto Fields() { return engine::json::FieldList(); }

private:
    std::string m_key{};
};

} // namespace backend
