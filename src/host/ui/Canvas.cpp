/*
 * Derives a canvas's scale and size from the current screen at each call, and lists the canvas
 * while it is enabled, which is how layout finds it.
 */
#include "host/ui/Canvas.h"

#include "host/content/Fields.h"
#include "host/input/Screen.h"
#include "host/scene/ActiveList.h"
#include "host/scene/SceneObject.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/RectTransform.h"

namespace Host {

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = GetSceneObject().GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFactor(Screen::Current().Size()) : 1;
}

Vec2 Canvas::Size() const {
    // At 2 pixels to the unit, a screen of 1080 by 1920 is 540 by 960 units.
    return Screen::Current().Size() / ScaleFactor();
}

void Canvas::Fields(FieldVisitor& visit) {
    visit("renderMode", renderMode);
    visit("sortingOrder", sortingOrder);
}

void Canvas::Awake() {
    // One that is already there keeps its fields.
    if (!GetSceneObject().GetComponent<RectTransform>())
        GetSceneObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    ActiveList<Canvas>::Add(*this);
}

void Canvas::OnDisable() {
    ActiveList<Canvas>::Remove(*this);
}

void OpacityGroup::Fields(FieldVisitor& visit) {
    visit("opacity", opacity);
}

} // namespace Host
