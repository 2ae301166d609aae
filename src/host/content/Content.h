#pragma once

#include "host/content/ComponentTypes.h"
#include "host/content/Expansion.h"
#include "host/content/Fields.h"
#include "host/scene/SceneObject.h"

#include <filesystem>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

namespace Host {

/// The run's content files. A path is relative to the content folder, unless it is absolute; one that content names
/// must stay in that folder.
/// Files are read once. Assets and the templates that fields name are shared. Every fault is a `ContentError`, and
/// leaves nothing half read.
class Content {
public:
    using AssetMaker = std::shared_ptr<void> (*)(const ContentValue&);

    /// Levels and templates are under 10 KB, and the benchmark's scene of 100,000 objects is about 9 MB. A file
    /// beyond this is refused before it is read, since reading takes up to about 70 bytes for each byte of the file.
    static constexpr std::uintmax_t MaxFileBytes = 16 << 20;

    static Content& Current();

    /// A path that `user` names stays in the content folder, so that a file cannot reach what lies outside it: where
    /// it leads counts, once the links on the way are followed, and not how it is written. A file that code opened by
    /// its absolute path, as a test or a tool may, can also name what lies beside it so. Without a `user`, code names
    /// the path, and any will do. Each read checks it, whatever was read before.
    static void RequireInside(const std::string& path, const ContentValue* user);

    std::string folder;
    ComponentTypes types;

    /// `user` is the value that named the file, if any: it takes the blame for a missing file.
    std::unique_ptr<const ContentValue> ReadFile(const std::string& path, const ContentValue* user = nullptr) const;
    /// The objects of a scene file, off stage. A scene that would grow past the limits of `Expansion` is refused
    /// before anything is built.
    SceneObject::List ReadScene(const std::string& path);
    /// The template that fields name and code instantiates: one for the run, built when it is first asked for.
    /// `copies` says when what asks for it copies it. One that comes round to a template still being built gets
    /// that template's root, if the ring holds a copy that waits for a player's act: the root is whole before a
    /// click can copy it. A ring with none would copy without end, and is refused as containing itself.
    SceneObject& Template(const std::string& path, const ContentValue* user = nullptr,
                          Copies copies = Copies::Unbidden);
    /// A new off-stage copy of the template, for an instance in a content file. Each is built afresh from the file,
    /// and no template keeps a copy of those that it instantiates: memory grows with what the scene holds.
    /// `complete` for one that code copies, which must hold all that code needs, since no instance fills it in.
    /// `root`, if given, points at the root as soon as it exists, before any field is read.
    std::unique_ptr<SceneObject> Expand(const std::string& path, const ContentValue* user = nullptr,
                                        bool complete = false, SceneObject** root = nullptr);
    /// What an instance of the template would hold, standing `depth` deep. Raises a `ContentError` past the limits.
    Expansion ExpansionOf(const std::string& path, const ContentValue* user, int depth);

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
    struct Entered {
        std::string path;
        /// Whether a copy that waits for a player's act led to it from the file read before.
        bool byAct;
    };

    /// Read once, for templates and assets alike.
    const ContentValue& File(const std::string& path, const ContentValue* user);
    /// Whether reading `path` now, led to it `byAct` or not, would read it within itself with no act on the way round.
    bool ComesRoundUnbidden(const std::string& path, bool byAct) const;
    /// As `Expand`, led to it `byAct` or not.
    std::unique_ptr<SceneObject> Build(const std::string& path, const ContentValue* user, bool complete, bool byAct,
                                       SceneObject** root);
    /// Where an absolute or relative path leads, links followed, as far as what it names exists; worked out once,
    /// since each folder on the way costs a call to the system.
    const std::filesystem::path& Resolved(const std::filesystem::path& path);

    std::map<std::string, std::unique_ptr<SceneObject>> templates;
    std::map<std::string, Expansion> expansions;
    std::map<std::string, std::unique_ptr<const ContentValue>> files;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets;
    std::unordered_map<std::string, std::filesystem::path> resolved;
    /// The paths found inside, each with the folder and the file that named it.
    std::unordered_set<std::string> inside;
    /// The templates and assets being read, outermost first.
    std::vector<Entered> inProgress;
    /// The roots of the templates being built, once they exist.
    std::map<std::string, SceneObject*> building;
    /// The templates in the order they were built, so that those that a failed build leaves behind go with it.
    std::vector<std::string> built;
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
