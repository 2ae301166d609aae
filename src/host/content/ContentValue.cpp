/*
 * Hands out a parsed value as the type a caller asks for, or raises a `ContentError` that tells
 * where in the file the value stands. The accessors check the kind through `Require` before they
 * read a field. `Fail` climbs the `parent` pointers for the file's name and the place, so these
 * must be linked before a value can complain.
 */
#include "host/content/ContentValue.h"

#include "host/core/Errors.h"

#include <cmath>
#include <limits>

namespace Host {

bool ContentValue::Bool() const {
    Require(Kind::Bool, "true or false");
    return number != 0;
}

int ContentValue::Int() const {
    Require(Kind::Number, "a whole number");
    // The number is held as a double, so 3.0 reads as 3, while 2.5 is refused.
    if (number != std::trunc(number))
        Fail("expected a whole number");
    // Comes before the cast, which is undefined for a double that no int can hold.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        Fail("out of range: a whole number here is from " + std::to_string(std::numeric_limits<int>::min()) + " to " +
             std::to_string(std::numeric_limits<int>::max()));
    return static_cast<int>(number);
}

float ContentValue::Float() const {
    Require(Kind::Number, "a number");
    // Compared as doubles: 1e39 is refused, since a float ends near 3.4e38.
    if (std::abs(number) > std::numeric_limits<float>::max())
        Fail("the number is too large");
    return static_cast<float>(number);
}

const std::string& ContentValue::Text() const {
    Require(Kind::Text, "a text");
    return text;
}

const std::vector<ContentValue>& ContentValue::Elements() const {
    Require(Kind::List, "a list [...]");
    return children;
}

const std::vector<ContentValue>& ContentValue::Members() const {
    Require(Kind::Record, "a record {...}");
    return children;
}

const ContentValue* ContentValue::Find(std::string_view name) const {
    // `Members` raises an error when this is no record, so null means only that a record lacks the
    // name.
    for (const ContentValue& member : Members())
        if (member.key == name)
            return &member;
    return nullptr;
}

const ContentValue& ContentValue::Get(std::string_view name) const {
    const ContentValue* member = Find(name);
    if (!member)
        Fail("\"" + std::string(name) + "\" is missing");
    return *member;
}

const std::string& ContentValue::FileName() const {
    return parent ? parent->FileName() : key;
}

void ContentValue::Fail(const std::string& problem) const {
    const std::string place = Place();
    std::string message = FileName() + ": " + (place.empty() ? "" : place + ": ") + problem;
    // Content may hold none, but a message may quote what holds one; it is written as in the file.
    for (std::size_t nul = message.find('\0'); nul != message.npos; nul = message.find('\0', nul))
        message.replace(nul, 1, "\\u0000");
    throw ContentError(message);
}

void ContentValue::Require(Kind wanted, const char* description) const {
    if (kind != wanted)
        Fail(std::string("expected ") + description);
}

/// What an author knows this record by, in quotes; empty when it has no name.
std::string ContentValue::Label() const {
    // A name wins over a template. The kind is asked first, since `Find` on another kind would
    // call `Fail`, which comes back here through `Place` without end.
    for (const char* name : {"name", "template"})
        if (const ContentValue* member = IsRecord() ? Find(name) : nullptr; member && member->IsText())
            return '"' + member->text + '"';
    return "";
}

std::string ContentValue::Place() const {
    if (!parent)
        return Label();
    const std::string above = parent->Place();
    if (parent->IsRecord())
        return above.empty() ? key : above + "." + key;
    const std::string label = Label();
    // The index is the distance from the first child, so this value must stand in its parent's own
    // vector: the third, without a label, gives `[2]`.
    return above + "[" + (label.empty() ? std::to_string(this - parent->children.data()) : label) + "]";
}

} // namespace Host
