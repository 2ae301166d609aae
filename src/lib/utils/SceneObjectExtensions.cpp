#include "lib/utils/SceneObjectExtensions.h"

using namespace Host;

namespace KorvanLib::SceneObjectExtensions {

void KorSetLayerApplyToChildren(SceneObject& object, int layer) {
    object.ForEachObject([&](SceneObject& each) { each.SetLayer(layer); });
}

} // namespace KorvanLib::SceneObjectExtensions
