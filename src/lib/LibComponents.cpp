#include "lib/LibComponents.h"

#include "host/content/ComponentTypes.h"
#include "lib/core/Markers.h"

namespace KorvanLib {

void RegisterLibComponents(Host::ComponentTypes& types) {
    types.Add<CharacterMono>();
}

} // namespace KorvanLib
