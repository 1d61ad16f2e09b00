#pragma once

#include <string>

#include "engine/json/FieldList.h"

namespace backend {

// A point, scale or rotation of an element placed on a media message.
class Point3D {
public:
    Point3D() = default;
    Point3D(double a_x, double a_y, double a_z) : m_x(a_x), m_y(a_y), m_z(a_z) {}

    // "(x, y, z)", each number in the invariant culture's general form: the shortest text that reads
    // back as the same number, in exponent form ("1E+15", "1E-05") below 0.0001 and from 1E+15 on.
    [[nodiscard]] std::string ToString() const;

    // Fields
    [[nodiscard]] double X() const { return m_x; }
    [[nodiscard]] double Y() const { return m_y; }
    [[nodiscard]] double Z() const { return m_z; }
    void SetX(double a_x) { m_x = a_x; }
    void SetY(double a_y) { m_y = a_y; }
    void SetZ(double a_z) { m_z = a_z; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("x", &Point3D::m_x), Field("y", &Point3D::m_y), Field("z", &Point3D::m_z));
    }
    bool operator==(const Point3D&) const = default;

private:
    double m_x{};
    double m_y{};
    double m_z{};
};

} // namespace backend
