#pragma once

namespace arcade {

// What reaches the turtle: the target asks whether touching it costs a life now, and if so tells the
// object it arrived.
class IOceanDamagingObject {
public:
    virtual void OnCollisionWithTarget() = 0;
    [[nodiscard]] virtual bool DoesDamage() const = 0;

protected:
    IOceanDamagingObject() = default;
    IOceanDamagingObject(const IOceanDamagingObject&) = default;
    IOceanDamagingObject& operator=(const IOceanDamagingObject&) = default;
    ~IOceanDamagingObject() = default;
};

} // namespace arcade
