/*
 * Registers the library's behaviour types in one `Add` call; a further behaviour joins as another
 * type argument.
 */
#include "lib/LibComponents.h"

#include "host/content/ComponentTypes.h"
#include "lib/core/Markers.h"
#include "lib/ui/AnimatedCanvas.h"

namespace KorvanLib {

void RegisterLibComponents(Host::ComponentTypes& types) {
    types.Add<CharacterMono, UI::AnimatedCanvas>();
}

} // namespace KorvanLib
