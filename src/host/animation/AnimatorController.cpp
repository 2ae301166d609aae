/*
 * Turns a controller's record into states, properties and curves that refer to each other by
 * index. `Read` takes the plain members first, then the names of all states, and only then their
 * contents, because `next` may name a state further down. The properties are shared by all states
 * and are collected as tracks mention them. Malformed input ends in `Fail`, and the code after
 * such a call relies on its not returning.
 */
#include "host/animation/AnimatorController.h"

#include "host/content/Fields.h"

#include <array>
#include <charconv>

namespace Host {

constexpr auto EnumNames(Curve::Easing) {
    return std::array{"Smooth", "Linear"};
}

// In the order of the enumerators; a new type goes in both places.
constexpr auto EnumNames(AnimatorController::ParameterType) {
    return std::array{"Float", "Int", "Bool", "Trigger"};
}

namespace {

/// A member that can be read only once the others are known.
struct Deferred {
    // Stays null when the member is absent. It points into the content, which must outlive the
    // reading.
    const ContentValue* source = nullptr;

    void Read(const ContentValue& value) { source = &value; }
    std::span<const ContentValue> Members() const {
        // An absent member counts as an empty record, so loops over it do nothing.
        return source ? source->Members() : std::span<const ContentValue>();
    }
};

/// Widens `width` to the count of numbers that the value has.
Vec4 ReadValue(const ContentValue& source, int& width) {
    // Leaves `width` alone, so one track may mix a single number with lists.
    if (source.IsNumber())
        return Vec4(source.Float());
    const std::size_t count = source.IsText() ? 4 : source.Elements().size();
    if (count < 2 || (count > 3 && !source.IsText()))
        source.Fail("expected a number, a list of 2 or 3 numbers, or a colour");
    // A width of 1 means that none is fixed yet. Once `[0, 0, 5]` has made it 3, `[1, 2]` fails,
    // also in another state's track for the same property.
    if (width != 1 && width != static_cast<int>(count))
        source.Fail("the other keys of this track have " + std::to_string(width) + " numbers");
    width = static_cast<int>(count);
    if (source.IsText()) {
        const auto color = FieldReader::Value<Color>(source);
        return {color.r, color.g, color.b, color.a};
    }
    Vec4 value;
    for (int i = 0; i < width; ++i)
        value[i] = source.Elements()[i].Float();
    return value;
}

std::vector<Curve::Key> ReadKeys(const ContentValue& track, int& width) {
    // A bare value becomes a single key at 0, held throughout.
    if (!track.IsRecord())
        return {{0, ReadValue(track, width)}};
    std::vector<Curve::Key> keys;
    for (const ContentValue& key : track.Members()) {
        // `from_chars` leaves this untouched for an empty name or a number out of range, though it
        // may still report the end of the text; the -1 then gets the key refused.
        float time = -1;
        const char* end = key.Key().data() + key.Key().size();
        if (std::from_chars(key.Key().data(), end, time).ptr != end || !std::isfinite(time) || time < 0)
            key.Fail("a key is named by its time in seconds");
        // Compares numbers, not text, so "1" followed by "1.0" is refused as well.
        if (!keys.empty() && time <= keys.back().time)
            key.Fail("keys must be in the order of their times");
        keys.push_back({time, ReadValue(key, width)});
    }
    if (keys.empty())
        track.Fail("a track needs a key");
    return keys;
}

} // namespace

void AnimatorController::Read(const ContentValue& source) {
    Deferred first, parameterTypes, stateRecords;
    FieldVisitor visit;
    visit("default", first);
    visit("ikPass", ikPass);
    visit("ikHandRoom", ikHandRoom);
    visit("parameters", parameterTypes);
    visit("states", stateRecords);
    FieldReader().ReadMembers(source, visit.Visited());

    for (const ContentValue& type : parameterTypes.Members())
        parameters.push_back({StringToHash(type.Key()), FieldReader::Value<ParameterType>(type)});

    // After this loop `states` must not grow, because `ReadState` works on a reference into it.
    for (const ContentValue& record : stateRecords.Members()) {
        State& state = states.emplace_back();
        state.name = record.Key();
        state.hash = StringToHash(state.name);
    }
    if (states.empty())
        source.Fail("a controller needs a state");
    for (std::size_t i = 0; i < states.size(); ++i)
        ReadState(stateRecords.Members()[i], states[i]);
    // Later states may have added properties. If the first knew two and the second brought a
    // third, the first gets an empty third curve here, so that every property index is valid in
    // every state.
    for (State& state : states)
        state.curves.resize(properties.size());
    // Without the member, the index stays 0, the first state.
    if (first.source)
        defaultState = StateNamed(*first.source);
}

std::optional<std::size_t> AnimatorController::FindState(int hash) const {
    // Should two names share a hash, the earlier state is found.
    const auto found = std::ranges::find(states, hash, &State::hash);
    return found == states.end() ? std::nullopt : std::optional<std::size_t>(found - states.begin());
}

void AnimatorController::ReadState(const ContentValue& source, State& state) {
    Deferred next, tracks;
    auto easing = Curve::Easing::Smooth;
    FieldVisitor visit;
    visit("length", state.length);
    visit("loop", state.loop);
    visit("next", next);
    visit("fade", state.fade);
    visit("easing", easing);
    visit("tracks", tracks);
    FieldReader().ReadMembers(source, visit.Visited());
    if (state.length < 0 || state.fade < 0)
        source.Fail("length and fade must not be negative");
    if (next.source && state.loop)
        next.source->Fail("a looped state never ends");
    if (next.source)
        state.next = StateNamed(*next.source);

    // Curves are built only after all tracks are read: each track can lengthen the state, and the
    // closing key of a loop needs the final length.
    std::vector<std::pair<std::size_t, std::vector<Curve::Key>>> keysByProperty;
    for (const ContentValue& track : tracks.Members()) {
        const std::size_t property = PropertyOf(track);
        const auto& keys = keysByProperty.emplace_back(property, ReadKeys(track, properties[property].width)).second;
        // A written length is a limit. Without one it grows from 0: tracks that end at 0.3 and 1
        // give 1.
        if (keys.back().time > state.length && source.Find("length"))
            track.Fail("a key lies past the state's length");
        state.length = std::max(state.length, keys.back().time);
    }

    state.curves.resize(properties.size());
    for (auto& [property, keys] : keysByProperty) {
        // Keys at 0 and 1 in a 2-second loop gain a third at 2 with the first value, so the track
        // runs back instead of jumping. A single key is constant anyway.
        if (state.loop && keys.size() > 1 && keys.back().time < state.length)
            keys.push_back({state.length, keys.front().value});
        state.curves[property].emplace(std::move(keys), easing, state.loop);
    }
}

std::size_t AnimatorController::StateNamed(const ContentValue& name) const {
    const auto index = FindState(StringToHash(name.Text()));
    if (!index)
        name.Fail("no state is named \"" + name.Text() + "\"");
    return *index;
}

std::size_t AnimatorController::PropertyOf(const ContentValue& track) {
    const std::size_t index = std::ranges::find(properties, track.Key(), &Property::name) - properties.begin();
    if (index == properties.size())
        properties.push_back({.name = track.Key(), .file = track.FileName()});
    return index;
}

} // namespace Host
