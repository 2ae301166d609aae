/*
 * Turns the record into JSON text and back. Both directions walk `ForEachMember`, so they agree on
 * the member names. Writing builds a whole document with `Encode` and prints it. Reading builds
 * none: the parser reports each token to `Reader`, which keeps a stack of the open brackets and
 * finds the `Slot` of the next value, and the slots push checked values straight into the record's
 * vectors.
 */
#include "lib/data/SerializableData.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <functional>
#include <utility>

namespace KorvanLib::DataManagement {
namespace {

using Json = nlohmann::ordered_json;

/// The record itself nests four deep; the rest is room for members that a later version may add.
constexpr std::size_t MaxDepth = 16;
constexpr float Infinity = std::numeric_limits<float>::infinity();

// These names are the saved format. After a renaming, texts saved before would lose that member
// silently, since reading passes over names it does not know.
void ForEachMember(auto& record, auto visit) {
    visit("intValues", record.intValues);
    visit("intKeys", record.intKeys);
    visit("boolValues", record.boolValues);
    visit("boolKeys", record.boolKeys);
    visit("longValues", record.longValues);
    visit("longKeys", record.longKeys);
    visit("stringValues", record.stringValues);
    visit("stringKeys", record.stringKeys);
    visit("floatValues", record.floatValues);
    visit("floatKeys", record.floatKeys);
    visit("intListValues", record.intListValues);
    visit("intListKeys", record.intListKeys);
    visit("stringListValues", record.stringListValues);
    visit("stringListKeys", record.stringListKeys);
    visit("floatListValues", record.floatListValues);
    visit("floatListKeys", record.floatListKeys);
}

std::string Compact(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class T>
Json Encode(const std::vector<T>& values) {
    Json array = Json::array();
    for (const auto& value : values) {
        if constexpr (requires { value.list; })
            array.push_back(Json::object({{"list", Encode(value.list)}}));
        else if constexpr (std::is_same_v<T, float>)
            array.push_back(std::isfinite(value) ? Json(value)
                                                 : Json(std::isnan(value) ? "NaN"
                                                        : value > 0       ? "Infinity"
                                                                          : "-Infinity"));
        else
            array.push_back(static_cast<T>(value));
    }
    return array;
}

void Require(bool isRightType) {
    if (!isRightType)
        throw SaveError("a value is of the wrong type");
}

// The checks come before `get`, which would convert between kinds of number without complaint,
// such as 1.5 to 1. The float branch has to be first, because `std::is_signed_v<float>` is true as
// well.
template <class T>
T Decode(const Json& value) {
    if constexpr (std::is_same_v<T, float>) {
        if (value == "NaN")
            return std::numeric_limits<float>::quiet_NaN();
        if (value == "Infinity" || value == "-Infinity")
            return value == "Infinity" ? Infinity : -Infinity;
        // No float was ever saved beyond this, and converting a larger number is undefined.
        Require(value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max());
    } else if constexpr (std::is_signed_v<T>) {
        // The parser reports whole numbers without a minus as unsigned and the others as signed.
        // 3000000000 is refused for 32 bits and taken for 64; 1.0 is a float and refused for both.
        Require(value.is_number_unsigned() ? std::in_range<T>(value.get<std::uint64_t>())
                                           : value.is_number_integer() && std::in_range<T>(value.get<std::int64_t>()));
    } else {
        Require(std::is_same_v<T, bool> ? value.is_boolean() : value.is_string());
    }
    return value.get<T>();
}

/// The float that the text rounds to, as a double; infinity when it rounds beyond the largest. The text is read again,
/// since the parser's double was rounded once already, and a second rounding may reach infinity from just below.
double RoundedToFloat(double parsed, const std::string& text) {
    float value = 0;
    // `from_chars` gives the same error for too small and too large and leaves `value` alone, so
    // the size of `parsed` tells them apart: -1e-60 becomes -0.0, and 1e60 becomes infinity, which
    // `Decode` refuses.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        return std::abs(parsed) < 1 ? std::copysign(0.0, parsed) : std::copysign(double{Infinity}, parsed);
    return value;
}

/// Where one JSON value goes. It has a function for each kind of value that may stand there.
struct Slot {
    std::function<void(const Json&)> scalar{};
    std::function<Slot()> element{};
    std::function<Slot(const std::string&)> member{};
};

// Names itself as its own element function, so that nested values are passed over too, down to
// `MaxDepth`.
Slot Ignored() {
    return {[](const Json&) {}, Ignored, [](const std::string&) { return Ignored(); }};
}

template <class T>
Slot ListSlot(std::vector<T>& values) {
    // A member that occurs twice starts afresh here, so the last one wins instead of being
    // appended.
    values.clear();
    // Each call stands for one element. A wrapper gets its empty list at once, so {} still keeps
    // its place beside its key. The reference to that list holds until the next element makes
    // `values` grow, when the wrapper is already closed.
    return {.element = [&values]() -> Slot {
        if constexpr (requires(T wrapper) { wrapper.list; })
            return {.member = [&list = values.emplace_back().list](const std::string& name) {
                return name == "list" ? ListSlot(list) : Ignored();
            }};
        else
            return {.scalar = [&values](const Json& value) { values.push_back(Decode<T>(value)); }};
    }};
}

/// Fills the record while the text is parsed and stops at the first fault, so that a hostile text builds nothing.
class Reader final : public nlohmann::json_sax<Json> {
public:
    explicit Reader(Slot root) : next(std::move(root)) {}

    bool null() override { return Scalar(nullptr); }
    bool boolean(bool value) override { return Scalar(value); }
    bool number_integer(number_integer_t value) override { return Scalar(value); }
    bool number_unsigned(number_unsigned_t value) override { return Scalar(value); }
    bool number_float(number_float_t value, const string_t& text) override {
        return Scalar(RoundedToFloat(value, text));
    }
    bool string(string_t& value) override { return Scalar(std::move(value)); }
    bool binary(binary_t&) override { return Scalar(nullptr); }
    // Only the function that fits the bracket is kept. A slot without it ends up empty, which
    // `Open` refuses, and `Next` can tell an array by its `element`.
    bool start_object(std::size_t) override { return Open({.member = Next().member}); }
    bool start_array(std::size_t) override { return Open({.element = Next().element}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        next = open.back().member(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
        throw SaveError("its text is not JSON at byte " + std::to_string(position));
    }

private:
    // To be called exactly once for each value: in an array it may already add an element, and in
    // an object it uses up the slot that `key` left.
    Slot Next() { return !open.empty() && open.back().element ? open.back().element() : std::move(next); }

    bool Scalar(const Json& value) {
        const Slot slot = Next();
        Require(slot.scalar != nullptr);
        slot.scalar(value);
        return true;
    }

    bool Open(Slot slot) {
        Require(slot.member || slot.element);
        if (open.size() == MaxDepth)
            throw SaveError("its text is nested too deeply");
        open.push_back(std::move(slot));
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    Slot next;
    std::vector<Slot> open;
};

} // namespace

std::string SerializableData::ToJson() const {
    Json json;
    ForEachMember(*this, [&](const char* name, const auto& values) { json[name] = Encode(values); });
    return Compact(json);
}

SerializableData SerializableData::FromJson(std::string_view json) {
    SerializableData record;
    Reader reader({.member = [&](const std::string& wanted) {
        Slot slot = Ignored();
        ForEachMember(record, [&](const char* name, auto& values) {
            if (name == wanted)
                slot = ListSlot(values);
        });
        return slot;
    }});
    // `SaveFile::Read` gives an empty text for a null root. The parser would call that a fault,
    // but here it is an empty record.
    if (!json.empty())
        Json::sax_parse(json, &reader);
    return record;
}

// Prints and parses the text as `ToJson` and `FromJson` would, so the result is what a saved text
// comes back as.
std::string ValidUtf8(std::string_view text) {
    return Json::parse(Compact(text)).get<std::string>();
}

} // namespace KorvanLib::DataManagement
