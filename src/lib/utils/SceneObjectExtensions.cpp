/*
 * Turns a missing UI component into an exception, and applies button and layer changes over a
 * whole hierarchy.
 */
#include "lib/utils/SceneObjectExtensions.h"

#include "host/core/Errors.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"

using namespace Host;

namespace KorvanLib::SceneObjectExtensions {

RectTransform& KorUiTransform(const SceneObject& object) {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    // Tested before the dereference, so that callers get a reference and the error names the
    // object.
    if (!rect)
        throw InvalidCastError(object.Name() + " has no RectTransform");
    return *rect;
}

void KorDisableChildButtons(SceneObject& object) {
    // The button components are switched off, not their objects.
    object.ForEachComponentInChildren<Button>([](Button& button) { button.SetEnabled(false); });
}

void KorSetLayerApplyToChildren(SceneObject& object, int layer) {
    object.ForEachObject([&](SceneObject& each) { each.SetLayer(layer); });
}

} // namespace KorvanLib::SceneObjectExtensions
