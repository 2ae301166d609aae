#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

/// A value in a content file. It knows where it stands, so every complaint about it can name the file and the place.
/// Each accessor raises a `ContentError` when the value is of another kind.
class ContentValue {
public:
    /// Parses JSON with comments. A key given twice is an error, since one of its values would be lost.
    static std::unique_ptr<const ContentValue> Parse(std::string_view json, const std::string& fileName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsRecord() const { return kind == Kind::Record; }

    bool Bool() const;
    int Int() const;
    /// Always finite.
    float Float() const;
    const std::string& Text() const;
    const std::vector<ContentValue>& Elements() const;
    /// The members of a record, in the file's order.
    const std::vector<ContentValue>& Members() const;
    /// The name under which this value is a member.
    const std::string& Key() const { return key; }

    /// Null when the record has no such member.
    const ContentValue* Find(std::string_view name) const;
    /// An error when the record has no such member.
    const ContentValue& Get(std::string_view name) const;

    const std::string& FileName() const;
    /// Raises a `ContentError` such as `levels/03.json: objects["Lever"].layer: <problem>`.
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    class Builder;
    enum class Kind { Null, Bool, Number, Text, List, Record };

    void Require(Kind wanted, const char* description) const;
    std::string Label() const;
    std::string Place() const;

    Kind kind = Kind::Null;
    double number = 0;
    std::string text;
    /// The root keeps the file's name here.
    std::string key;
    std::vector<ContentValue> children;
    const ContentValue* parent = nullptr;
};

} // namespace Host
