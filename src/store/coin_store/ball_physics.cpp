/*
 * Runs a Box2D world inside an object's rectangle and makes the balls' objects follow their
 * bodies. A ball joins from Start through its parent and leaves in OnDestroy; in between, each
 * fixed step moves the world and then copies the dynamic bodies back to their objects. Positions
 * are converted between design units and metres wherever they cross into or out of Box2D. World
 * and balls point at each other, so whichever goes first clears the other's pointers.
 */
#include "store/coin_store/ball_physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <numbers>

#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"

namespace Quimbel {
namespace {

constexpr float M = PhysicsWorld2D::UnitsPerMetre;

b2Vec2 Metres(glm::vec2 units) {
    return {units.x / M, units.y / M};
}

glm::vec2 Units(const b2Vec2& metres) {
    return {metres.x * M, metres.y * M};
}

// The position of an object's pivot point measured from its parent's top-left corner.
glm::vec2 Placed(const Object& object) {
    const Object* parent = object.Parent();
    const glm::vec2 size = parent ? parent->Size : glm::vec2{0, 0};
    return object.Anchor * size + object.Position;
}

// The inverse of Placed: in a parent 400 wide, with an anchor of 0.5, a placed x of 250 becomes a
// Position of 50.
void Place(Object& object, glm::vec2 placed) {
    const Object* parent = object.Parent();
    const glm::vec2 size = parent ? parent->Size : glm::vec2{0, 0};
    object.Position = placed - object.Anchor * size;
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D() = default;

PhysicsWorld2D::~PhysicsWorld2D() {
    // The world takes its bodies with it.
    for (PhysicsBody2D* body : _bodies) {
        // Balls may outlive the world; with these pointers null, their methods fall back to doing
        // nothing instead of touching freed bodies.
        body->_body = nullptr;
        body->_fixture = nullptr;
    }
}

void PhysicsWorld2D::Awake() {
    _world = std::make_unique<b2World>(Metres(Gravity));
    Walls();
}

// Four walls along the edges of the machine's rectangle, as it is when the machine wakes. A chain's
// edges stop bodies on one side only: wound this way (y down), the inside.
void PhysicsWorld2D::Walls() {
    // A default body definition is static, so the frame stays put whatever hits it.
    b2BodyDef def;
    b2Body* frame = _world->CreateBody(&def);
    const glm::vec2 size = GetObject().Size;
    const b2Vec2 corners[] = {{0, 0}, Metres({0, size.y}), Metres(size), Metres({size.x, 0})};
    b2ChainShape chain;
    chain.CreateLoop(corners, 4);
    b2FixtureDef fixture;
    fixture.shape = &chain;
    fixture.friction = Friction;
    // Box2D clones the shape for the fixture, so the local chain and corners may go out of scope.
    frame->CreateFixture(&fixture);
}

// Needs the world made in Awake; a ball that already has a body is left alone, so it cannot be
// entered twice.
void PhysicsWorld2D::Attach(PhysicsBody2D& body) {
    if (!_world || body._body) return;
    Object& object = body.GetObject();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = Metres(Placed(object));
    def.fixedRotation = false;
    body._body = _world->CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = body.Radius / M;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    const float area = std::numbers::pi_v<float> * circle.m_radius * circle.m_radius;
    // Dividing by the area makes the body weigh Mass whatever its radius: 30 units are 0.3 m, the
    // area is about 0.283, and a mass of 1 gives a density of about 3.54.
    fixture.density = body.Mass / area;
    fixture.restitution = Restitution;
    fixture.friction = Friction;
    body._fixture = body._body->CreateFixture(&fixture);
    body._world = *this;
    // A collider switched off before the ball joined was only noted in the flag; here the new
    // fixture takes it over.
    body.SetColliderEnabled(body._colliding);
    _bodies.push_back(&body);
}

void PhysicsWorld2D::Remove(PhysicsBody2D& body) {
    // Destroying the body destroys its fixture too, which is why both pointers are cleared.
    if (body._body && _world) _world->DestroyBody(body._body);
    body._body = nullptr;
    body._fixture = nullptr;
    std::erase(_bodies, &body);
}

// The bodies' forces were added in the fixed steps before this one: the world moves them, and each
// object follows its body.
void PhysicsWorld2D::FixedUpdate() {
    _step = Engine::FixedStep;
    _world->Step(_step, 8, 3);
    for (PhysicsBody2D* body : _bodies) {
        // A kinematic ball is placed by its owner through MoveTo, so its object is not written
        // here.
        if (!body->_body || body->Kinematic()) continue;
        Object& object = body->GetObject();
        Place(object, Units(body->_body->GetPosition()));
        object.Rotation = body->_body->GetAngle() * 180 / std::numbers::pi_v<float>;
    }
}

void PhysicsBody2D::AddForce(glm::vec2 force) {
    if (_body) _body->ApplyForceToCenter({force.x, force.y}, true);
}

// Has no effect before the ball has joined the world, and the wish is not remembered, unlike that
// of SetColliderEnabled.
void PhysicsBody2D::SetKinematic(bool kinematic) {
    if (!_body) return;
    _body->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
    if (kinematic) {
        // A kinematic body would go on drifting at the speed it had, since forces and gravity no
        // longer act on it.
        _body->SetLinearVelocity({0, 0});
        _body->SetAngularVelocity(0);
    }
}

bool PhysicsBody2D::Kinematic() const {
    return _body && _body->GetType() == b2_kinematicBody;
}

// A body without its collider passes through everything.
void PhysicsBody2D::SetColliderEnabled(bool enabled) {
    _colliding = enabled;
    if (!_fixture) return;
    b2Filter filter;
    // Box2D lets two fixtures touch only if each one's mask accepts the other, so an empty mask on
    // this side is enough.
    if (!enabled) filter.maskBits = 0;
    _fixture->SetFilterData(filter);
}

glm::vec2 PhysicsBody2D::Velocity() const {
    return _body ? Units(_body->GetLinearVelocity()) : glm::vec2{0, 0};
}

void PhysicsBody2D::MoveTo(glm::vec2 position) {
    Place(GetObject(), position);
    // The angle is kept. Before the ball has joined, only the object moves, and Attach later reads
    // the body's place from it.
    if (_body) _body->SetTransform(Metres(position), _body->GetAngle());
}

void PhysicsBody2D::Start() {
    // Only the direct parent is asked; under any other object the ball gets no body.
    if (Object* parent = GetObject().Parent())
        if (auto* world = parent->Get<PhysicsWorld2D>()) world->Attach(*this);
}

void PhysicsBody2D::OnDestroy() {
    if (PhysicsWorld2D* world = _world.Get()) world->Remove(*this);
    BaseBehaviour::OnDestroy();
}

// Area and ball must share a parent, as both places are measured from their parent's corner. The
// nearest point of the rectangle is compared with the centre: for a radius of 30, a centre 20 and
// 20 units off a corner overlaps (800 <= 900), one 25 and 25 off does not (1250). A centre inside
// leaves no gap and counts.
bool TriggerArea2D::Overlaps(const PhysicsBody2D& body) const {
    const Object& area = GetObject();
    if (!area.ActiveInHierarchy() || !body.ColliderEnabled()) return false;
    const glm::vec2 size = area.Size;
    const glm::vec2 topLeft = Placed(area) - area.Pivot * size;
    const glm::vec2 centre = Placed(body.GetObject());
    const glm::vec2 nearest = glm::clamp(centre, topLeft, topLeft + size);
    const glm::vec2 gap = centre - nearest;
    return gap.x * gap.x + gap.y * gap.y <= body.Radius * body.Radius;
}

}  // namespace Quimbel
