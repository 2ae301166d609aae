/*
 * Visits the `add` switch, the one field that the authoring behaviours have in common.
 */
#include "bridge/authoring/SerializedComponent.h"

#include "host/content/Fields.h"

namespace Korvan::KorvanEcsEngineIntegration::inline SerializedComponents {

void SerializedComponent::Fields(Host::FieldVisitor& visit) {
    visit("add", add);
}

} // namespace Korvan::KorvanEcsEngineIntegration::inline SerializedComponents
