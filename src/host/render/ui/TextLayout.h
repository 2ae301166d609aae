#pragma once

#include "host/render/ui/Font.h"
#include "host/ui/UiList.h"

namespace Host {

struct PlacedCharacter {
    char32_t character;
    /// On the baseline, in the space of the text's rectangle.
    Vec2 origin;
    Color color;
};

/// Replaces `placed` with the characters of a text. The lines are aligned in `rect`, and their capitals centred between
/// its top and bottom; what does not fit sticks out. A tag that is malformed is shown, and so is a stand-in for bytes
/// that are not UTF-8.
void LayOutText(const UiText& text, const Rect& rect, const Font& font, std::vector<PlacedCharacter>& placed);

} // namespace Host
