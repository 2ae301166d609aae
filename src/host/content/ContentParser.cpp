#include "host/content/ContentValue.h"
#include "host/core/Errors.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Host {
namespace {

/// Everything that walks content is recursive.
constexpr std::size_t MaxDepth = 100;

/// The parser's error for a number beyond a double. The value is given its place first, so that it can be named.
constexpr int NumberOverflow = 406;

[[noreturn]] void FailToParse(const std::string& fileName, const nlohmann::json::exception& error) {
    // The library's message starts with its own error code, in brackets.
    const std::string message = error.what();
    throw ContentError(fileName + ": " + message.substr(message.find("] ") + 2));
}

/// The first pass over the text: how many elements each list and record has, in the order in which they open. So
/// each is made at its size, where one that grew by doubling could hold twice the room that it needs.
class SizeCounter final : public nlohmann::json::json_sax_t {
public:
    explicit SizeCounter(const std::string& fileName) : fileName(fileName) {}

    bool null() override { return Count(); }
    bool boolean(bool) override { return Count(); }
    bool number_integer(number_integer_t) override { return Count(); }
    bool number_unsigned(number_unsigned_t) override { return Count(); }
    bool number_float(number_float_t, const string_t&) override { return Count(); }
    bool string(string_t&) override { return Count(); }
    bool binary(binary_t&) override { return false; }
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        if (error.id != NumberOverflow)
            FailToParse(fileName, error);
        Count();
        return false;
    }

    std::vector<std::uint32_t> sizes;

private:
    bool Count() {
        if (!open.empty())
            ++sizes[open.back()];
        return true;
    }

    bool Open() {
        Count();
        if (open.size() == MaxDepth)
            throw ContentError(fileName + ": nested too deeply");
        open.push_back(sizes.size());
        sizes.push_back(0);
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    const std::string& fileName;
    std::vector<std::size_t> open;
};

} // namespace

/// Builds the tree of values from the parser's events, once their sizes are counted.
class ContentValue::Builder final : public nlohmann::json::json_sax_t {
public:
    Builder(ContentValue& root, const std::string& fileName, const std::vector<std::uint32_t>& sizes)
        : root(root), fileName(fileName), sizes(sizes) {}

    bool null() override { return Add(Kind::Null); }
    bool boolean(bool value) override { return Add(Kind::Bool, value); }
    bool number_integer(number_integer_t value) override { return Add(Kind::Number, static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Add(Kind::Number, static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Add(Kind::Number, value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Kind::Record); }
    bool start_array(std::size_t) override { return Open(Kind::List); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool string(string_t& value) override {
        ContentValue& text = Next(Kind::Text);
        text.text = value;
        if (value.find('\0') != value.npos)
            Refuse(text, HeldNul);
        return true;
    }

    bool key(string_t& name) override {
        nextKey = name;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        if (error.id != NumberOverflow)
            FailToParse(fileName, error);
        Refuse(Next(Kind::Number), "the number is too large");
        return false;
    }

    /// The first value that is refused once it stands in its place, with the reason; null while there is none.
    const ContentValue* refused = nullptr;
    const char* reason = nullptr;

    /// Comes last, once every value stands where it stays.
    static void Link(ContentValue& root) {
        std::vector<Key> keys;
        Link(root, keys);
    }

private:
    /// A NUL would cut a path short where the system reads it, and a message where a log prints it.
    static constexpr const char* HeldNul = "a text in content may not hold U+0000";

    /// A member's key and its place in the record.
    using Key = std::pair<std::string_view, std::size_t>;

    /// `keys` is room to work in, which every record shares.
    static void Link(ContentValue& value, std::vector<Key>& keys) {
        for (ContentValue& child : value.children)
            child.parent = &value;
        if (value.IsRecord())
            RefuseRepeatedKeys(value, keys);
        for (ContentValue& child : value.children)
            Link(child, keys);
    }

    /// Sorts the keys, where a search of all members before each would cost a record of many members their square.
    /// Blames the first member whose key another before it has.
    static void RefuseRepeatedKeys(const ContentValue& record, std::vector<Key>& keys) {
        keys.clear();
        for (std::size_t i = 0; i < record.children.size(); ++i)
            keys.emplace_back(record.children[i].key, i);
        std::ranges::sort(keys);
        std::size_t repeat = keys.size();
        for (std::size_t i = 1; i < keys.size(); ++i)
            if (keys[i].first == keys[i - 1].first)
                repeat = std::min(repeat, keys[i].second);
        if (repeat < keys.size())
            record.children[repeat].Fail("given twice");
    }

    ContentValue& Next(Kind kind) {
        ContentValue& value = open.empty() ? root : open.back()->children.emplace_back();
        value.kind = kind;
        value.key = open.empty() ? fileName : std::exchange(nextKey, {});
        if (!open.empty() && value.key.find('\0') != value.key.npos)
            Refuse(value, HeldNul);
        return value;
    }

    void Refuse(const ContentValue& value, const char* why) {
        if (!refused) {
            refused = &value;
            reason = why;
        }
    }

    bool Add(Kind kind, double number = 0) {
        Next(kind).number = number;
        return true;
    }

    bool Open(Kind kind) {
        ContentValue& value = Next(kind);
        value.children.reserve(sizes[opened++]);
        open.push_back(&value);
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    ContentValue& root;
    const std::string& fileName;
    const std::vector<std::uint32_t>& sizes;
    std::size_t opened = 0;
    std::vector<ContentValue*> open;
    std::string nextKey;
};

std::unique_ptr<const ContentValue> ContentValue::Parse(std::string_view json, const std::string& fileName) {
    SizeCounter counter(fileName);
    nlohmann::json::sax_parse(json, &counter, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    auto root = std::make_unique<ContentValue>();
    Builder builder(*root, fileName, counter.sizes);
    nlohmann::json::sax_parse(json, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    Builder::Link(*root);
    if (builder.refused)
        builder.refused->Fail(builder.reason);
    return root;
}

} // namespace Host
