#include "host/content/Expansion.h"

#include "host/content/Content.h"

#include <algorithm>

namespace Host {
namespace {

void Add(Expansion& total, const Expansion& part, int levels) {
    total.objects = std::min(total.objects + part.objects, Expansion::MaxObjects + 1);
    total.nesting = std::max(total.nesting, part.nesting + levels);
}

/// What `record` adds to an object: its children, and all that its overrides add further down.
void AddChanges(Expansion& total, const ContentValue& record, int depth) {
    if (!record.IsRecord())
        return; // the reader says what is wrong with it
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
    if (total.objects > MaxObjects)
        file.Fail("would hold more than " + std::to_string(MaxObjects) + " objects, with all that its templates bring");
    return total;
}

} // namespace Host
