/*
 * Turns a UTF-8 text into characters that each have a place and a colour. `LayOutText` eats the
 * text from the front: a tag changes the current colour, a newline ends the line, and other
 * characters are appended without a place. `PlaceLine` then places a whole line at once, since its
 * width must be known before it can be aligned.
 */
#include "host/render/ui/TextLayout.h"

#include <bit>
#include <charconv>
#include <span>

namespace Host {
namespace {

constexpr float LineHeight = 1.25f;
constexpr char32_t StandIn = 0xFFFD;

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0xE2 is 1110 0010, so 3 bytes, and 0x7F >>
    // 3 = 0x0F keeps its payload, 2. A length of 1 is a continuation byte without a lead.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return StandIn;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in `text`, and is read next as the start of a
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return StandIn;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

/// Takes a colour tag off the front of `text`, if one stands there, and applies it to `color`.
bool TakeTag(std::string_view& text, Color base, Color& color) {
    constexpr std::string_view Open = "<color=#";
    constexpr std::string_view Close = "</color>";
    constexpr std::size_t End = Open.size() + 6;
    if (text.starts_with(Close)) {
        color = base;
        text.remove_prefix(Close.size());
        return true;
    }
    std::uint32_t rgb = 0;
    // `from_chars` must stop exactly at `End`, so all six places hold hex digits. Nothing is taken
    // off before the whole tag has matched.
    if (!text.starts_with(Open) || text.size() <= End || text[End] != '>' ||
        std::from_chars(&text[Open.size()], &text[End], rgb, 16).ptr != &text[End])
        return false;
    color = {(rgb >> 16) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, base.a};
    text.remove_prefix(End + 1);
    return true;
}

void PlaceLine(std::span<PlacedCharacter> line, float baseline, const TextStyle& style, const Rect& rect,
               const Font& font) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        line[i].origin = {width, baseline};
        width += font.Advance(line[i].character, i + 1 < line.size() ? line[i + 1].character : 0) * style.fontSize;
    }
    // The share of the spare width that goes before the line: 200 wide with a line of 120 moves a
    // centred one by 40. A line that is too wide makes this negative, and sticks out on both sides
    // when centred.
    const float roomBefore = style.alignment == TextAlignment::Left     ? 0
                             : style.alignment == TextAlignment::Center ? 0.5f
                                                                        : 1;
    for (PlacedCharacter& placed : line)
        placed.origin.x += rect.min.x + (rect.size.x - width) * roomBefore;
}

} // namespace

void LayOutText(const UiText& text, const Rect& rect, const Font& font, std::vector<PlacedCharacter>& placed) {
    const TextStyle& style = text.style;
    // In ems, from the last baseline to the first line's capital tops. With capitals of 0.7 and
    // two lines that is 1.95, so the baselines lie 0.275 above the centre and 0.975 below it.
    const float height = font.CapitalHeight() + LineHeight * std::ranges::count(text.text, '\n');
    float baseline = rect.Center().y + (height / 2 - font.CapitalHeight()) * style.fontSize;
    std::size_t lineStart = 0;
    const auto endLine = [&] {
        PlaceLine(std::span(placed).subspan(lineStart), baseline, style, rect, font);
        lineStart = placed.size();
        baseline -= LineHeight * style.fontSize;
    };

    placed.clear();
    Color color = style.color;
    for (std::string_view rest = text.text; !rest.empty();) {
        if (style.rich && TakeTag(rest, style.color, color))
            continue;
        if (const char32_t character = TakeCharacter(rest); character == '\n')
            endLine();
        else
            placed.push_back({character, {}, color});
    }
    // The last line has no newline to end it.
    endLine();
}

} // namespace Host
