#include "host/physics/BodyDisplay.h"

#include "host/scene/SceneObject.h"

#include <utility>

namespace Host {
namespace {

int Depth(const SceneObject& object) {
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

} // namespace

void BodyDisplay::Show(const std::vector<Body*>& bodies, float fraction) {
    // A parent's pose moves its children, and a pin may itself ride on a dynamic body.
    order.clear();
    order.reserve(bodies.capacity());
    for (int index = 0; const Body* body : bodies) {
        if (body->IsSimulated())
            order.push_back({body->pin != nullptr, Depth(body->owner.GetSceneObject()), index});
        ++index;
    }
    std::ranges::sort(order);

    const Body* pin = nullptr;
    Pose pinLead;
    for (const Item& item : order) {
        const Body& body = *bodies[item.index];
        Pose pose = Blend(body.previous, body.pose, fraction);
        if (body.pin) {
            // In the simulation a pin trails its transform. What hangs from it is shown as far ahead.
            if (std::exchange(pin, body.pin) != body.pin)
                pinLead = Pose::Of(pin->owner.GetTransform()) * Inverse(Blend(pin->previous, pin->pose, fraction));
            pose = pinLead * pose;
        }
        body.owner.GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
    }
    for (const Item& item : order)
        bodies[item.index]->shown = Pose::Of(bodies[item.index]->owner.GetTransform());
}

} // namespace Host
