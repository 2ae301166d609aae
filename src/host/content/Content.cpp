#include "host/content/Content.h"

#include "host/content/ObjectReader.h"
#include "host/core/Errors.h"
#include "host/core/RunLocal.h"
#include "host/core/TypeName.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Host {
namespace {

[[noreturn]] void Fail(const ContentValue* user, const std::string& problem) {
    if (user)
        user->Fail(problem);
    throw ContentError(problem);
}

/// For paths that are resolved, and so have no "." or ".." in them.
bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder) {
    const std::string &inner = path.native(), &outer = folder.native();
    return inner.starts_with(outer) &&
           (inner.size() == outer.size() || inner[outer.size()] == '/' || outer.ends_with('/'));
}

/// What stands after a NUL would go unread, since the parser takes it for the end.
void RequireNoNul(std::string_view text, const std::string& path) {
    if (const std::size_t nul = text.find('\0'); nul != text.npos)
        throw ContentError(path + ": a NUL byte at offset " + std::to_string(nul) + "; content is text");
}

} // namespace

/// Marks a file as being read for as long as it lives, to catch one that contains itself.
class Content::Reading {
public:
    Reading(Content& content, const std::string& path, const ContentValue* user, bool byAct = false)
        : paths(content.inProgress) {
        if (content.ComesRoundUnbidden(path, byAct))
            Fail(user, path + " contains itself");
        // Each is read within the reading of the one that names it, as deep as the chain goes.
        if (paths.size() >= Expansion::MaxNesting)
            Fail(user, path + ": templates nest more than " + std::to_string(Expansion::MaxNesting) + " deep");
        paths.push_back({path, byAct});
    }
    ~Reading() { paths.pop_back(); }

private:
    std::vector<Entered>& paths;
};

bool Content::ComesRoundUnbidden(const std::string& path, bool byAct) const {
    const auto since = std::find_if(inProgress.rbegin(), inProgress.rend(),
                                    [&](const Entered& entered) { return entered.path == path; });
    return since != inProgress.rend() && !byAct &&
           std::none_of(inProgress.rbegin(), since, [](const Entered& entered) { return entered.byAct; });
}

void Content::RequireInside(const std::string& path, const ContentValue* user) {
    if (!user)
        return;
    Content& content = Current();
    // Where a path leads is worked out once a run, so the answer for the same path from the same file holds too; a
    // level asks it some thousand times, and each answer costs a few paths' worth of work.
    std::string asked = content.folder + '\0' + user->FileName() + '\0' + path;
    if (content.inside.contains(asked))
        return;
    const std::filesystem::path folder = content.folder.empty() ? "." : content.folder;
    const std::filesystem::path& place = content.Resolved(folder / path);
    const std::filesystem::path naming(user->FileName());
    if (!IsWithin(place, content.Resolved(folder)) &&
        !(naming.is_absolute() && IsWithin(place, content.Resolved(naming.parent_path()))))
        user->Fail(path + ": the path leaves the content folder");
    content.inside.insert(std::move(asked));
}

const std::filesystem::path& Content::Resolved(const std::filesystem::path& path) {
    auto found = resolved.find(path.native());
    if (found == resolved.end()) {
        std::error_code error;
        const std::filesystem::path whole = std::filesystem::absolute(path, error);
        std::filesystem::path place = std::filesystem::weakly_canonical(whole, error);
        if (error) // as far as it can be worked out; an empty path lies in no folder
            place = whole.lexically_normal();
        found = resolved.emplace(path.native(), std::move(place)).first;
    }
    return found->second;
}

Content& Content::Current() {
    return RunLocal<Content>();
}

std::unique_ptr<const ContentValue> Content::ReadFile(const std::string& path, const ContentValue* user) const {
    RequireInside(path, user);
    const std::filesystem::path place = std::filesystem::path(folder) / path;
    std::error_code ignored;
    std::ifstream file;
    if (Exists(path))
        file.open(place, std::ios::binary);
    if (!file.is_open())
        Fail(user, path + ": the file is missing or cannot be read");
    const std::uintmax_t size = std::filesystem::file_size(place, ignored);
    if (size > MaxFileBytes)
        Fail(user, path + ": " + std::to_string(size) + " bytes, more than the " + std::to_string(MaxFileBytes) +
                       " that a content file may have");
    std::string text(size, '\0');
    text.resize(file.read(text.data(), static_cast<std::streamsize>(size)).gcount());
    RequireNoNul(text, path);
    return ContentValue::Parse(text, path);
}

SceneObject::List Content::ReadScene(const std::string& path) {
    const std::unique_ptr<const ContentValue> file = ReadFile(path);
    Expansion::OfScene(*file);
    return ObjectReader::ReadScene(*file);
}

SceneObject& Content::Template(const std::string& path, const ContentValue* user, Copies copies) {
    RequireInside(path, user);
    if (const auto found = templates.find(path); found != templates.end())
        return *found->second;
    const bool byAct = copies == Copies::OnePerAct;
    if (const auto root = building.find(path); root != building.end()) {
        if (!root->second || ComesRoundUnbidden(path, byAct))
            Fail(user, path + " contains itself");
        return *root->second;
    }
    if (const std::string excess = ExpansionOf(path, user, 0).Excess(); !excess.empty())
        Fail(user, path + ": " + excess);
    // What was built since may name this root, which goes if the build fails.
    const std::size_t before = built.size();
    std::unique_ptr<SceneObject> root;
    try {
        root = Build(path, user, true, byAct, &building[path]);
    } catch (...) {
        building.erase(path);
        for (auto dropped = built.begin() + static_cast<std::ptrdiff_t>(before); dropped != built.end(); ++dropped)
            templates.erase(*dropped);
        built.resize(before);
        throw;
    }
    building.erase(path);
    built.push_back(path);
    return *templates.emplace(path, std::move(root)).first->second;
}

std::unique_ptr<SceneObject> Content::Expand(const std::string& path, const ContentValue* user, bool complete,
                                             SceneObject** root) {
    return Build(path, user, complete, false, root);
}

std::unique_ptr<SceneObject> Content::Build(const std::string& path, const ContentValue* user, bool complete,
                                            bool byAct, SceneObject** root) {
    const Reading reading(*this, path, user, byAct);
    const ContentValue& file = File(path, user);
    if (ObjectReader::IsScene(file))
        Fail(user, path + " is a scene, not a template");
    // Else the file would take the blame for the name that it lacks, and not what named it.
    if (!file.Find("name") && !file.Find("template"))
        Fail(user, path + " is not a template: it has no \"name\"");
    return ObjectReader::ReadTemplate(file, complete, root);
}

Expansion Content::ExpansionOf(const std::string& path, const ContentValue* user, int depth) {
    RequireInside(path, user);
    if (const auto found = expansions.find(path); found != expansions.end())
        return found->second;
    const Reading reading(*this, path, user);
    return expansions.emplace(path, Expansion::Of(File(path, user), depth)).first->second;
}

const ContentValue& Content::File(const std::string& path, const ContentValue* user) {
    RequireInside(path, user);
    auto found = files.find(path);
    if (found == files.end())
        found = files.emplace(path, ReadFile(path, user)).first;
    return *found->second;
}

std::shared_ptr<void> Content::Asset(const std::string& path, const std::type_info& type, AssetMaker make,
                                     const ContentValue* user) {
    const std::size_t hash = path.find('#');
    const std::string file = path.substr(0, hash);
    RequireInside(file, user);
    const std::pair<std::type_index, std::string> key(type, path);
    if (const auto found = assets.find(key); found != assets.end())
        return found->second;

    const Reading reading(*this, path, user);
    const ContentValue* source = &File(file, user);
    if (hash != std::string::npos)
        source = source->Find(path.substr(hash + 1));
    if (!source)
        Fail(user, file + " has no member \"" + path.substr(hash + 1) + "\"");
    try {
        return assets.emplace(key, make(*source)).first->second;
    } catch (const ContentError&) {
        // No asset is a file of objects: what names one is wrong, rather than the file.
        const bool scene = ObjectReader::IsScene(*source);
        if (hash == std::string::npos && (scene || ObjectReader::IsObject(*source)))
            Fail(user, file + " is a " + (scene ? "scene" : "template") + ", not a " + TypeName(type));
        throw;
    }
}

bool Content::Exists(const std::string& path) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(std::filesystem::path(folder) / path, ignored);
}

std::string Resources::PathOf(std::string_view name) {
    return "resources/" + std::string(name) + ".json";
}

Ref<SceneObject> Resources::LoadTemplate(std::string_view name) {
    Content& content = Content::Current();
    return content.Exists(PathOf(name)) ? &content.Template(PathOf(name)) : nullptr;
}

} // namespace Host
