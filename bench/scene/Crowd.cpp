/*
 * Builds JSON content of a chosen kind and size and runs one measured piece of work on it. The
 * constructor writes the files that the kind needs, and `Work` starts an engine, points its
 * content at that folder and does any preparation before it passes the work to `around`. Depending
 * on the kind, that work is a parse, a copy of a loaded object or a load of `scene.json`.
 */
#include "scene/Crowd.h"

#include "host/Engine.h"
#include "host/content/ComponentTypes.h"
#include "host/content/Content.h"
#include "host/content/Fields.h"
#include "host/content/Instantiate.h"
#include "host/scene/Behaviour.h"
#include "host/scene/Scene.h"
#include "support/FirstError.h"

#include <fstream>
#include <sstream>

using namespace Host;

namespace Korvan::Bench {
namespace {

/// Opens a popup as a button of a menu would: by copying it.
struct Opener final : Behaviour {
    Ref<SceneObject> opens;

    void Fields(FieldVisitor& visit) override { visit.Template("opens", opens); }
};

// `Rig` and `Overrides` both name their parts through this, so the keys of the overrides match the
// children of the template.
std::string Numbered(const char* name, int number) {
    return name + std::to_string(number);
}

// Two fields give {"field0": 0, "field1": 1}.
std::string Fields(int size) {
    std::ostringstream record;
    record << "{";
    for (int field = 0; field < size; ++field)
        record << (field ? ", " : "") << '"' << Numbered("field", field) << "\": " << field;
    record << "}";
    return record.str();
}

std::string Popups(int size) {
    std::ostringstream scene;
    scene << R"({"objects": [)";
    for (int popup = 0; popup < size; ++popup) {
        // The last popup opens nothing, which ends the chain: of three, `Popup0` opens `Popup1`,
        // that opens `Popup2`, and `Popup2` holds null.
        const std::string opens = popup + 1 < size ? '"' + Numbered("Popup", popup + 1) + '"' : "null";
        scene << (popup ? ",\n" : "") << R"({"name": ")" << Numbered("Popup", popup)
              << R"(", "active": false, "children": [{"name": "Button", "components": {"Opener": {"opens": )" << opens
              << "}}}]}";
    }
    scene << "]}";
    return scene.str();
}

std::string Rig(int size) {
    std::ostringstream rig;
    rig << R"({"name": "Rig", "children": [)";
    for (int part = 0; part < size; ++part)
        rig << (part ? ", " : "") << R"({"name": ")" << Numbered("Part", part) << R"("})";
    rig << "]}";
    return rig.str();
}

std::string Overrides(int size) {
    std::ostringstream scene;
    scene << R"({"objects": [{"template": "rig.json", "overrides": {)";
    for (int part = 0; part < size; ++part)
        scene << (part ? ",\n" : "") << '"' << Numbered("Part", part) << R"(": {"position": [0, 1, 0]})";
    scene << "}}]}";
    return scene.str();
}

std::string Named(int size) {
    std::ostringstream scene;
    scene << R"({"objects": [)";
    for (int instance = 0; instance < size; ++instance)
        scene << (instance ? ",\n" : "") << R"({"template": "named.json"})";
    scene << "]}";
    return scene.str();
}

// `Part0` is hinged to the kinematic rig itself and each later part to the one before it, so there
// is one joint per part.
std::string Jointed(int size) {
    std::ostringstream scene;
    scene << R"({"objects": [{"name": "Rig", "components": {"RigidBody": {"isKinematic": true}}, "children": [)";
    for (int part = 0; part < size; ++part)
        scene << (part ? ",\n" : "") << R"({"name": ")" << Numbered("Part", part)
              << R"(", "components": {"RigidBody": {"mass": 0.1}, "HingeJoint": {"connectedBody": ")"
              << (part ? Numbered("Part", part - 1) : "Rig") << R"("}}})";
    scene << "]}]}";
    return scene.str();
}

} // namespace

Crowd::Crowd(Kind kind, int size) : kind(kind), size(size) {
    const auto write = [&](const char* name, const std::string& text) {
        std::ofstream(folder.Path() + "/" + name) << text;
    };
    switch (kind) {
    case Kind::Fields: // parsed from memory
        break;
    case Kind::Popups:
        write("scene.json", Popups(size));
        break;
    case Kind::Overrides:
        write("rig.json", Rig(size));
        write("scene.json", Overrides(size));
        break;
    case Kind::Copies:
        write("scene.json", Jointed(size));
        break;
    case Kind::Names:
        // 1 << 20 is 1,048,576 characters, written once in the template, so the scene repeats only
        // the template's file name.
        write("named.json", R"({"name": ")" + std::string(1 << 20, 'n') + R"("})");
        write("scene.json", Named(size));
        break;
    }
}

void Crowd::Work(const std::function<void(const std::function<void()>& work)>& around) const {
    // Taking over the log before the engine exists catches errors from its start as well.
    const FirstError errors;
    Engine engine({.registerComponents = [](ComponentTypes& types) { types.Add<Opener>(); }});
    Content::Current().folder = folder.Path();
    if (kind == Kind::Fields) {
        // The text is made outside `around`, so that only parsing it is measured.
        const std::string record = Fields(size);
        around([&] { ContentValue::Parse(record, "fields.json"); });
    } else if (kind == Kind::Copies) {
        // Loading is preparation here and is not measured. A failed load has to stop the work at
        // once, since the rig that is looked up next is dereferenced.
        if (!engine.LoadScene("scene.json"))
            throw std::runtime_error(errors.Text());
        const Ref<SceneObject> rig = FindObject("Rig");
        around([&] { Instantiate(*rig); });
    } else {
        around([&] { engine.LoadScene("scene.json"); });
    }
    if (kind != Kind::Names)
        errors.Raise();
}

} // namespace Korvan::Bench
