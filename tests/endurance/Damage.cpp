/*
 * Makes one random fault in a content file's text and describes it. Cuts and changed bytes work on
 * the raw text and may leave it unreadable as JSON. The other kinds parse the text, list the
 * places in it, choose one by field name, replace or remove the value there and write the result
 * out again.
 */
#include "endurance/Damage.h"

#include <nlohmann/json.hpp>

using Host::Random;
using Json = nlohmann::ordered_json;
using Place = Json::json_pointer;

namespace {

template <class List>
const auto& OneOf(const List& list, Random& random) {
    return list[random.Range(0, static_cast<int>(std::size(list)))];
}

Json Parse(const std::string& text) {
    // Allows comments, and gives a discarded value for bad text instead of throwing.
    return Json::parse(text, nullptr, false, true);
}

Damage ToBytes(std::string text, Damage::Kind kind, Random& random) {
    // Reaches no further than the last brace, so a cut takes at least that brace away.
    const int at = random.Range(0, static_cast<int>(text.rfind('}')) + 1);
    std::string description = "cut at byte " + std::to_string(at);
    if (kind == Damage::Kind::Cut) {
        text.resize(at);
    } else {
        // The literal's closing null counts in its size, so byte 0 can be drawn too.
        const int byte = random.Value() < 0.5f ? random.Range(0, 256) : OneOf("019-.e,:\"[]{}/#", random);
        text[at] = static_cast<char>(byte);
        description = "byte " + std::to_string(at) + " made " + std::to_string(byte);
    }
    const bool isJson = !Parse(text).is_discarded();
    return {text, description, isJson, isJson};
}

void ListPlacesBelow(const Json& value, const Place& place, std::vector<Place>& places) {
    if (!value.is_structured())
        return;
    for (const auto& item : value.items()) {
        places.push_back(place / item.key());
        ListPlacesBelow(item.value(), place / item.key(), places);
    }
}

/// Gives each field's name the same chance, or the many positions and keyframes would take nearly all the damage.
Place OneByField(const std::vector<Place>& places, Random& random) {
    std::map<std::string, std::vector<Place>> fields;
    for (const Place& place : places) {
        // Without the indices and the keys' times at its end.
        std::string field = place.to_string();
        // "/objects/2/position/0" becomes "/objects/2/position", which is then counted under
        // "position".
        field.erase(field.find_last_not_of("/0123456789.") + 1);
        fields[field.substr(field.rfind('/') + 1)].push_back(place);
    }
    return OneOf(std::next(fields.begin(), random.Range(0, static_cast<int>(fields.size())))->second, random);
}

Json Replacement(const Json& value, Damage::Kind kind, Random& random) {
    static const Json Negatives = {-1, -0.001, -1000, -2147483647, -3e38};
    static const Json Huge = {1000, 99999, 2147483647, 1e12, 3e38, 1e300};
    static const Json Kinds = Parse(R"([null, true, 7, "", "text", [], [[]], [1, 2, 3], {}, {"name": "Odd"}])");
    if (value.is_number() && kind == Damage::Kind::Zero)
        return 0;
    if (value.is_number() && kind != Damage::Kind::OtherKind)
        return OneOf(kind == Damage::Kind::Huge ? Huge : Negatives, random);
    // Draws until the type differs. Whole and fractional numbers share one type name, so 7 cannot
    // replace a number.
    while (true)
        if (const Json& other = OneOf(Kinds, random); std::string_view(other.type_name()) != value.type_name())
            return other;
}

} // namespace

Damage Damage::To(const std::string& text, Kind kind, Random& random) {
    if (kind == Kind::Cut || kind == Kind::Byte)
        return ToBytes(text, kind, random);

    Json root = Parse(text);
    std::vector<Place> places, numbers;
    ListPlacesBelow(root, Place(), places);
    if (kind != Kind::OtherKind && kind != Kind::Removed)
        std::ranges::copy_if(places, std::back_inserter(numbers), [&](auto& each) { return root[each].is_number(); });
    const Place place = OneByField(numbers.empty() ? places : numbers, random);

    if (kind != Kind::Removed) {
        root[place] = Replacement(root[place], kind, random);
        // Null, [] and {} count as empty and so may amount to something missing; an empty string
        // does not.
        return {root.dump(), place.to_string() + " made " + root[place].dump(), true, root[place].empty()};
    }
    if (Json& parent = root[place.parent_pointer()]; parent.is_array())
        parent.erase(std::stoi(place.back()));
    else
        parent.erase(place.back());
    return {root.dump(), place.to_string() + " removed", true, true};
}
