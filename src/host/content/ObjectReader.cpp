#include "host/content/ObjectReader.h"

#include "host/content/Content.h"
#include "host/content/CopyChain.h"
#include "host/content/LayerReader.h"
#include "host/content/ObjectScope.h"

namespace Host {
namespace {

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
    return std::move(reader.roots);
}

std::unique_ptr<SceneObject> ObjectReader::ReadTemplate(const ContentValue& file) {
    ObjectReader reader;
    reader.roots.push_back(reader.MakeObject(file));
    reader.ReadFields();
    return std::move(reader.roots.front());
}

std::unique_ptr<SceneObject> ObjectReader::MakeObject(const ContentValue& source) {
    const ContentValue* path = source.Find("template");
    auto object =
        path ? Content::Current().Expand(path->Text(), path) : std::make_unique<SceneObject>(source.Get("name").Text());
    Describe(*object, source);
    return object;
}

void ObjectReader::Describe(SceneObject& object, const ContentValue& source) {
    described.emplace_back(&object, &source);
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
            for (const ContentValue& change : member.Members()) {
                if (const ContentValue* path = change.Find("template"))
                    path->Fail("an override cannot change what an object is an instance of");
                Describe(ObjectScope::FindBelow(object, change.Key(), change), change);
            }
        } else if (key != "template") {
            member.Fail("unknown field; an object has: name, template, position, rotation, scale, layer, active, "
                        "components, children, overrides");
        }
    }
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
            if (auto* named = field.takesTemplate ? dynamic_cast<SceneObject*>(field.target(field.value)) : nullptr;
                named && source->Find(field.name) && chain.ComesBackTo(*named, component->GetSceneObject()))
                source->Fail(std::string(field.name) + " names \"" + named->Name() +
                             "\", whose copy would copy it again, without end");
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
    for (const SceneObject* above = &object; above; above = above->Parent())
        if (const auto found = std::ranges::find(described, above, [](const auto& each) { return each.first; });
            found != described.end())
            found->second->Fail(above == &object ? problem : '"' + object.Name() + "\" in it: " + problem);
    // Not reached: the roots are all described.
    described.front().second->Fail(problem);
}

} // namespace Host
