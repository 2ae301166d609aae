#pragma once

#include "host/content/ComponentTypes.h"
#include "host/content/Fields.h"
#include "host/scene/SceneObject.h"

#include <typeindex>

namespace Host {

/// The run's content files. A path is relative to the content folder, unless it is absolute.
/// Templates and assets are read once and shared. Every fault is a `ContentError`, and leaves nothing half read.
class Content {
public:
    using AssetMaker = std::shared_ptr<void> (*)(const ContentValue&);

    static Content& Current();

    std::string folder;
    ComponentTypes types;

    /// `user` is the value that named the file, if any: it takes the blame for a missing file.
    std::unique_ptr<const ContentValue> ReadFile(const std::string& path, const ContentValue* user = nullptr) const;
    /// The objects of a scene file, off stage.
    SceneObject::List ReadScene(const std::string& path);
    SceneObject& Template(const std::string& path, const ContentValue* user = nullptr);

    /// The asset at "file.json" or "file.json#member".
    template <class T>
    std::shared_ptr<const T> Asset(const std::string& path) {
        return std::static_pointer_cast<T>(Asset(path, typeid(T), &FieldReader::MakeAsset<T>, nullptr));
    }
    std::shared_ptr<void> Asset(const std::string& path, const std::type_info& type, AssetMaker make,
                                const ContentValue* user);

    bool Exists(const std::string& path) const;

private:
    class Reading;

    std::map<std::string, std::unique_ptr<SceneObject>> templates;
    std::map<std::string, std::unique_ptr<const ContentValue>> assetFiles;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets;
    /// The templates and assets being read, outermost first.
    std::vector<std::string> inProgress;
};

/// Resources are the files in `resources/`, which code loads by name. A missing one gives null.
namespace Resources {

std::string PathOf(std::string_view name);

Ref<SceneObject> LoadTemplate(std::string_view name);

template <class T>
std::shared_ptr<const T> Load(std::string_view name) {
    Content& content = Content::Current();
    return content.Exists(PathOf(name)) ? content.Asset<T>(PathOf(name)) : nullptr;
}

} // namespace Resources
} // namespace Host
