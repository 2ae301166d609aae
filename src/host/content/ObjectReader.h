#pragma once

#include "host/content/ContentValue.h"
#include "host/scene/SceneObject.h"

namespace Host {

/// Turns the objects of one content file into off-stage scene objects. `docs/content.md` has the format.
/// All objects and components are made before the first field is read, so a reference may point anywhere in the file.
class ObjectReader {
public:
    static SceneObject::List ReadScene(const ContentValue& file);
    static std::unique_ptr<SceneObject> ReadTemplate(const ContentValue& file);

private:
    struct AuthoredComponent {
        Component* component;
        const ContentValue* fields;
    };

    std::unique_ptr<SceneObject> MakeObject(const ContentValue& source);
    void Describe(SceneObject& object, const ContentValue& source);
    void DescribeComponents(SceneObject& object, const ContentValue& source);
    void ReadFields();
    void RefuseEndlessCopies() const;
    void ValidatePlaces(const SceneObject& object) const;
    /// A fault in what a template brought along is blamed on the nearest object above it that this file describes.
    [[noreturn]] void Blame(const SceneObject& object, const std::string& problem) const;

    SceneObject::List roots;
    std::vector<AuthoredComponent> authored;
    /// The components that no template brought along.
    std::vector<Component*> added;
    /// The record of each object that this file describes, in the order they were read.
    std::vector<std::pair<const SceneObject*, const ContentValue*>> described;
};

} // namespace Host
