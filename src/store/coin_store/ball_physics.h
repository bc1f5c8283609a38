#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

#include "core/base/base_behaviour.h"

class b2Body;
class b2Fixture;
class b2World;

// The physics of the older store's ball machine, on Box2D: a world per machine, bounded by its
// object's rectangle, stepped with the engine's fixed steps. Positions are design units in the
// machine's own space (y down); the world measures in metres, 100 units to the metre.
namespace Quimbel {

class PhysicsBody2D;

class PhysicsWorld2D final : public BaseBehaviour {
public:
    static constexpr float UnitsPerMetre = 100;

    glm::vec2 Gravity{0, 1400};  // design units per second squared
    float Restitution = 0.55f, Friction = 0.2f;

    PhysicsWorld2D();
    ~PhysicsWorld2D() override;
    // The length of the step under way, or of the last one.
    float StepLength() const { return _step; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    friend class PhysicsBody2D;
    void Walls();
    void Attach(PhysicsBody2D& body);
    void Remove(PhysicsBody2D& body);

    std::unique_ptr<b2World> _world;
    std::vector<PhysicsBody2D*> _bodies;
    float _step = 0;
};

// One ball: dynamic, moved by the world and by forces, or kinematic, moved by its owner. Its object is
// a direct child of the world's, and it joins the world when it starts.
class PhysicsBody2D final : public BaseBehaviour {
public:
    float Radius = 30;  // design units
    float Mass = 1;

    // A force in the world's measure (kilograms times metres per second squared), for the coming step.
    void AddForce(glm::vec2 force);
    void SetKinematic(bool kinematic);
    bool Kinematic() const;
    void SetColliderEnabled(bool enabled);
    bool ColliderEnabled() const { return _colliding; }
    glm::vec2 Velocity() const;
    // Places the body, and its object, at once.
    void MoveTo(glm::vec2 position);
    PhysicsWorld2D* World() const { return _world.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld2D;
    Ref<PhysicsWorld2D> _world;
    b2Body* _body = nullptr;
    b2Fixture* _fixture = nullptr;
    bool _colliding = true;
};

// An area of the world, its object's rectangle, that bodies may overlap: the air stream. It counts
// only while its object is shown.
class TriggerArea2D final : public BaseBehaviour {
public:
    // Whether a body's circle reaches into the area.
    bool Overlaps(const PhysicsBody2D& body) const;
};

}  // namespace Quimbel
