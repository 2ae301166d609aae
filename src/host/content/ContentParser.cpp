#include "host/content/ContentValue.h"
#include "host/core/Errors.h"

#include <nlohmann/json.hpp>

namespace Host {

/// Builds the tree of values from the parser's events.
class ContentValue::Builder final : public nlohmann::json::json_sax_t {
public:
    Builder(ContentValue& root, const std::string& fileName) : root(root), fileName(fileName) {}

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
        Next(Kind::Text).text = value;
        return true;
    }

    bool key(string_t& name) override {
        nextKey = name;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // The library's message starts with its own error code, in brackets.
        const std::string message = error.what();
        throw ContentError(fileName + ": " + message.substr(message.find("] ") + 2));
    }

    /// Comes last, because values move while their lists grow.
    static void Link(ContentValue& value) {
        for (ContentValue& child : value.children) {
            child.parent = &value;
            if (value.IsRecord() && value.Find(child.key) != &child)
                child.Fail("given twice");
            Link(child);
        }
    }

private:
    /// Everything that walks content is recursive.
    static constexpr std::size_t MaxDepth = 100;

    ContentValue& Next(Kind kind) {
        ContentValue& value = open.empty() ? root : open.back()->children.emplace_back();
        value.kind = kind;
        value.key = open.empty() ? fileName : std::exchange(nextKey, {});
        return value;
    }

    bool Add(Kind kind, double number = 0) {
        Next(kind).number = number;
        return true;
    }

    bool Open(Kind kind) {
        if (open.size() == MaxDepth)
            throw ContentError(fileName + ": nested too deeply");
        open.push_back(&Next(kind));
        return true;
    }

    bool Close() {
        // A list grows by doubling: what it did not fill would cost as much again as a long list of numbers.
        open.back()->children.shrink_to_fit();
        open.pop_back();
        return true;
    }

    ContentValue& root;
    const std::string& fileName;
    std::vector<ContentValue*> open;
    std::string nextKey;
};

std::unique_ptr<const ContentValue> ContentValue::Parse(std::string_view json, const std::string& fileName) {
    auto root = std::make_unique<ContentValue>();
    Builder builder(*root, fileName);
    nlohmann::json::sax_parse(json, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    Builder::Link(*root);
    return root;
}

} // namespace Host
