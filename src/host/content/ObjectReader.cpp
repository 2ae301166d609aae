#include "host/content/ObjectReader.h"

#include "host/content/Content.h"
#include "host/content/CopyChain.h"
#include "host/content/LayerReader.h"
#include "host/content/ObjectScope.h"
#include "host/core/TypeName.h"

#include <algorithm>
#include <array>

namespace Host {
namespace {

constexpr std::array<std::string_view, 10> ObjectKeys{"name",  "template", "position",   "rotation", "scale",
                                                      "layer", "active",   "components", "children", "overrides"};

/// A position or a scale that no part of the world could hold.
Vec3 WithinReach(const ContentValue& member) {
    const Vec3 value = FieldReader::Value<Vec3>(member);
    if (!glm::all(glm::lessThanEqual(glm::abs(value), Vec3(WorldReach))))
        member.Fail("must be from " + std::to_string(static_cast<int>(-WorldReach)) + " to " +
                    std::to_string(static_cast<int>(WorldReach)) + " on each axis");
    return value;
}

} // namespace

SceneObject::List ObjectReader::ReadScene(const ContentValue& file) {
    for (const ContentValue& member : file.Members())
        if (member.Key() != "objects")
            member.Fail("unknown field; a scene has only \"objects\"");
    ObjectReader reader;
    for (const ContentValue& source : file.Get("objects").Elements())
        reader.roots.push_back(reader.MakeObject(source));
    reader.ReadFields();
    reader.RequireComplete();
    return std::move(reader.roots);
}

std::unique_ptr<SceneObject> ObjectReader::ReadTemplate(const ContentValue& file, bool complete, SceneObject** root) {
    ObjectReader reader;
    reader.roots.push_back(reader.MakeObject(file, root));
    reader.ReadFields();
    if (complete)
        reader.RequireComplete();
    return std::move(reader.roots.front());
}

bool ObjectReader::IsScene(const ContentValue& file) {
    return file.IsRecord() && file.Find("objects") && !file.Find("name") && !file.Find("template");
}

bool ObjectReader::IsObject(const ContentValue& record) {
    return record.IsRecord() && (record.Find("name") || record.Find("template")) &&
           std::ranges::all_of(record.Members(),
                               [](const ContentValue& member) { return std::ranges::count(ObjectKeys, member.Key()); });
}

std::unique_ptr<SceneObject> ObjectReader::MakeObject(const ContentValue& source, SceneObject** made) {
    const ContentValue* path = source.Find("template");
    // An instance's root is its template's, which the template makes known before it reads a field.
    auto object = path ? Content::Current().Expand(path->Text(), path, false, made)
                       : std::make_unique<SceneObject>(source.Get("name").Text());
    if (made)
        *made = object.get();
    Describe(*object, source);
    return object;
}

void ObjectReader::Describe(SceneObject& object, const ContentValue& source) {
    described[&object] = &source;
    Transform& transform = object.GetTransform();
    for (const ContentValue& member : source.Members()) {
        const std::string& key = member.Key();
        if (key == "name") {
            object.SetName(member.Text());
        } else if (key == "position") {
            transform.SetLocalPosition(WithinReach(member));
        } else if (key == "rotation") {
            transform.SetLocalRotation(FieldReader::Value<Quat>(member));
        } else if (key == "scale") {
            transform.SetLocalScale(WithinReach(member));
        } else if (key == "layer") {
            object.SetLayer(ReadLayer(member));
        } else if (key == "active") {
            object.SetActive(member.Bool());
        } else if (key == "components") {
            for (const ContentValue& components : member.Members())
                DescribeComponents(object, components);
        } else if (key == "children") {
            for (const ContentValue& child : member.Elements())
                object.AddChild(MakeObject(child));
        } else if (key == "overrides") {
            DescribeOverrides(object, member);
        } else if (key != "template") {
            std::string keys;
            for (const std::string_view known : ObjectKeys)
                keys.append(keys.empty() ? "" : ", ").append(known);
            member.Fail("unknown field; an object has: " + keys);
        }
    }
}

/// Each entry names an object as the instance stood before any of them, so that one index of its names serves all.
void ObjectReader::DescribeOverrides(SceneObject& object, const ContentValue& overrides) {
    const NameIndex names(object);
    std::vector<SceneObject*> changed;
    for (const ContentValue& change : overrides.Members()) {
        if (const ContentValue* path = change.Find("template"))
            path->Fail("an override cannot change what an object is an instance of");
        changed.push_back(&ObjectScope::FindBelow(names, object, change.Key(), change));
    }
    // The changes may rename what the index holds, so it is not asked again.
    for (std::size_t i = 0; i < changed.size(); ++i)
        Describe(*changed[i], overrides.Members()[i]);
}

/// A record changes the component of that type that the object has from its template, or else adds one.
/// A list of records adds one for each.
void ObjectReader::DescribeComponents(SceneObject& object, const ContentValue& source) {
    const Component::Factory factory = Content::Current().types.Find(source.Key());
    if (!factory)
        source.Fail("unknown component type");
    const auto add = [&](const ContentValue& fields) {
        Component& component = object.AddComponent(factory);
        added.push_back(&component);
        authored.push_back({&component, &fields});
    };
    if (source.IsList()) {
        std::ranges::for_each(source.Elements(), add);
        return;
    }
    for (const auto& component : object.Components())
        if (component->GetFactory() == factory)
            return authored.push_back({component.get(), &source});
    add(source);
}

void ObjectReader::ReadFields() {
    for (Component* component : added)
        component->Reset();
    const NameIndex file(roots);
    for (const auto& [component, source] : authored) {
        bool enabled = component->Enabled();
        FieldVisitor visit;
        component->Fields(visit);
        visit("enabled", enabled);
        const ObjectScope scope(component->GetSceneObject(), file);
        FieldReader(&scope).ReadMembers(*source, visit.Visited());
        component->SetEnabled(enabled);
    }
    RefuseEndlessCopies();
    for (const auto& [component, source] : authored)
        FieldReader::Validate(*source, *component);
    for (const auto& root : roots)
        ValidatePlaces(*root);
}

/// Only a field of this file can close a ring of copies: the rest came with templates, which cannot.
void ObjectReader::RefuseEndlessCopies() const {
    CopyChain chain(roots);
    for (const auto& [component, source] : authored)
        for (const Field& field : FieldVisitor::FieldsOf(*component))
            if (auto* named = field.CopiesUnbidden();
                named && source->Find(field.name) && chain.ComesBackTo(*named, component->GetSceneObject()))
                source->Fail(std::string(field.name) + " names \"" + named->Name() +
                             "\", whose copy would copy it again, without end");
}

/// What code follows on a component may come from its template or from the instance, so it is checked on what the
/// file builds. A component that the file describes takes the blame; else the nearest object above it that the file
/// made or changed.
void ObjectReader::RequireComplete() const {
    std::unordered_map<const Component*, const ContentValue*> records;
    for (const auto& [component, source] : authored)
        records[component] = source;
    for (const auto& root : roots)
        root->ForEachObject([&](const SceneObject& object) {
            for (const auto& owned : object.Components()) {
                Component& component = *owned;
                try {
                    FieldReader::RequireSet(FieldVisitor::FieldsOf(component));
                    component.OnBuilt();
                } catch (const std::exception& error) {
                    if (const auto record = records.find(&component); record != records.end())
                        record->second->Fail(error.what());
                    Blame(object, TypeName(typeid(component)) + ": " + error.what());
                }
            }
        });
}

void ObjectReader::ValidatePlaces(const SceneObject& object) const {
    for (const auto& component : object.Components())
        try {
            component->OnValidatePlace();
        } catch (const std::exception& error) {
            Blame(object, error.what());
        }
    for (const auto& child : object.Children())
        ValidatePlaces(*child);
}

void ObjectReader::Blame(const SceneObject& object, const std::string& problem) const {
    // The roots are all described, so the walk ends at one of them at the latest.
    std::string below;
    const SceneObject* top = &object;
    for (; !described.contains(top); top = top->Parent())
        below = top->Name() + (below.empty() ? "" : "/" + below);
    described.at(top)->Fail(below.empty() ? problem : '"' + below + "\" in it: " + problem);
}

} // namespace Host
