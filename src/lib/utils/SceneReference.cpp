/*
 * Reads a scene's path from content and checks it on the spot.
 */
#include "lib/utils/SceneReference.h"

#include "host/content/Content.h"

namespace KorvanLib::Utils {

void SceneReference::Read(const Host::ContentValue& source) {
    // Stored before the checks, so a rejected path replaces the old one too.
    scenePath = source.Text();
    Host::Content::RequireInside(scenePath, &source);
    if (!Host::Content::Current().Exists(scenePath))
        source.Fail(scenePath + ": the file is missing or cannot be read");
}

} // namespace KorvanLib::Utils
