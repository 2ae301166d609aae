#pragma once

#include "host/content/ContentValue.h"
#include "host/scene/SceneObject.h"

#include <unordered_map>

namespace Host {

/// Turns the objects of one content file into off-stage scene objects. `docs/content.md` has the format.
/// All objects and components are made before the first field is read, so a reference may point anywhere in the file.
class ObjectReader {
public:
    static SceneObject::List ReadScene(const ContentValue& file);
    /// `complete` for a template that code copies, which nothing fills in; an instance is completed by its file.
    /// `root`, if given, points at the root as soon as it exists, before it is described and its fields are read.
    static std::unique_ptr<SceneObject> ReadTemplate(const ContentValue& file, bool complete,
                                                     SceneObject** root = nullptr);

    /// Whether a file is written as a scene, or a record as an object.
    static bool IsScene(const ContentValue& file);
    static bool IsObject(const ContentValue& record);

private:
    struct AuthoredComponent {
        Component* component;
        const ContentValue* fields;
    };

    std::unique_ptr<SceneObject> MakeObject(const ContentValue& source, SceneObject** made = nullptr);
    void Describe(SceneObject& object, const ContentValue& source);
    void DescribeComponents(SceneObject& object, const ContentValue& source);
    void DescribeOverrides(SceneObject& object, const ContentValue& overrides);
    void ReadFields();
    void RefuseEndlessCopies() const;
    void RequireComplete() const;
    void ValidatePlaces(const SceneObject& object) const;
    /// A fault in what a template brought along is blamed on the nearest object above it that this file describes.
    [[noreturn]] void Blame(const SceneObject& object, const std::string& problem) const;

    SceneObject::List roots;
    std::vector<AuthoredComponent> authored;
    /// The record of this file that last described each object that it made or changed.
    std::unordered_map<const SceneObject*, const ContentValue*> described;
    /// The components that no template brought along.
    std::vector<Component*> added;
};

} // namespace Host
