#include "host/content/Expansion.h"

#include "host/content/Content.h"

#include <algorithm>

namespace Host {
namespace {

/// Far beyond `MaxBytes`, and far enough below the largest number that a sum of two never overflows it.
constexpr std::int64_t MostBytes = std::int64_t(1) << 60;

void Add(Expansion& total, const Expansion& part, int levels) {
    total.objects = std::min(total.objects + part.objects, Expansion::MaxObjects + 1);
    total.nesting = std::max(total.nesting, part.nesting + levels);
    total.bytes = std::min(total.bytes + part.bytes, MostBytes);
}

std::int64_t BytesOf(const ContentValue& value) {
    std::int64_t bytes = Expansion::ValueBytes;
    if (value.IsText())
        bytes += std::ssize(value.Text());
    else if (value.IsList() || value.IsRecord())
        for (const ContentValue& element : value.IsList() ? value.Elements() : value.Members())
            bytes += BytesOf(element);
    return bytes;
}

/// What `record` itself takes: its children and overrides count as objects of their own, and its template apart.
std::int64_t OwnBytes(const ContentValue& record) {
    std::int64_t bytes = Expansion::ValueBytes;
    for (const ContentValue& member : record.Members())
        if (member.Key() != "children" && member.Key() != "overrides" && member.Key() != "template")
            bytes += BytesOf(member);
    return bytes;
}

std::string Megabytes(std::int64_t bytes) {
    return std::to_string((bytes + (1 << 19)) >> 20) + " MB";
}

/// What `record` adds to an object: its children, and all that its overrides add further down.
void AddChanges(Expansion& total, const ContentValue& record, int depth) {
    if (!record.IsRecord())
        return; // the reader says what is wrong with it
    total.bytes += OwnBytes(record);
    if (const ContentValue* children = record.Find("children"); children && children->IsList())
        for (const ContentValue& child : children->Elements())
            Add(total, Expansion::Of(child, depth + 1), 1);
    if (const ContentValue* overrides = record.Find("overrides"); overrides && overrides->IsRecord())
        for (const ContentValue& change : overrides->Members()) {
            Expansion changed;
            AddChanges(changed, change, depth + 1);
            Add(total, changed, 1);
        }
}

} // namespace

Expansion Expansion::Of(const ContentValue& object, int depth) {
    if (depth > MaxNesting)
        object.Fail("objects and templates nest more than " + std::to_string(MaxNesting) + " deep");
    Expansion total{.objects = 1};
    // An instance is its template's root: the template stands a level deeper, for all that it adds no object.
    if (const ContentValue* path = object.IsRecord() ? object.Find("template") : nullptr; path && path->IsText()) {
        total = Content::Current().ExpansionOf(path->Text(), path, depth + 1);
        ++total.nesting;
    }
    AddChanges(total, object, depth);
    if (depth + total.nesting > MaxNesting)
        object.Fail("objects and templates nest more than " + std::to_string(MaxNesting) + " deep");
    return total;
}

Expansion Expansion::OfScene(const ContentValue& file) {
    Expansion total;
    if (const ContentValue* objects = file.IsRecord() ? file.Find("objects") : nullptr; objects && objects->IsList())
        for (const ContentValue& object : objects->Elements())
            Add(total, Of(object, 1), 0);
    if (const std::string excess = total.Excess(); !excess.empty())
        file.Fail(excess);
    return total;
}

std::string Expansion::Excess() const {
    if (objects > MaxObjects)
        return "would hold more than " + std::to_string(MaxObjects) + " objects, with all that its templates bring";
    if (bytes > MaxBytes)
        return "would take about " + Megabytes(bytes) +
               " once built, with all that its templates bring: more than the " + Megabytes(MaxBytes) +
               " that content may take";
    return "";
}

} // namespace Host
