/*
 * Checks how JSON content becomes scene objects: templates and instances, references by name or
 * path, error messages, and limits on paths, sizes and nesting. The fixture writes files into a
 * temporary content folder, and tests load scene text that names them, then inspect the scene or
 * the errors. Most failure tests first load an object called Open and expect it to survive,
 * because a failed load must not touch the current scene. Templates are cached by the current
 * Content, so several tests depend on what an earlier load in the same test left there.
 */
#include "host/content/Content.h"

#include "host/content/Instantiate.h"
#include "host/scene/Behaviour.h"
#include "host/scene/Layers.h"
#include "support/Near.h"
#include "support/TestRun.h"

#include <filesystem>

using namespace Host;
namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

enum class Mood { Calm, Cross };

// The names stand in the order of the enumerators, and the error for an unknown mood lists them in
// this order.
constexpr auto EnumNames(Mood) {
    return std::array{"Calm", "Cross"};
}

// A plain asset rather than a component: it is read from a member of a JSON file or written
// inline, and shared through a pointer to const.
struct Paint {
    Color color;

    void Fields(FieldVisitor& visit) { visit("color", color); }
};

/// Stands for any reader that runs out of memory, or trips over an error of its own that is not a content error.
struct Hoard {
    void Read(const ContentValue&) { throw std::bad_alloc(); }
};

// Has one field for each kind of reader under test. `other` and `parts` must name objects that can
// wake, so a template file is refused there, while `spawns` is visited as a template and takes
// either a file or an object of the scene.
struct Gadget : Behaviour {
    int size = 1;
    Mood mood = Mood::Calm;
    std::shared_ptr<const Paint> paint;
    Ref<Gadget> other;
    std::vector<Ref<Transform>> parts;
    Ref<SceneObject> spawns;
    Hoard hoard;

    void Fields(FieldVisitor& visit) override {
        visit("size", size);
        visit("mood", mood);
        visit("paint", paint);
        visit("other", other);
        visit("parts", parts);
        visit.Template("spawns", spawns);
        visit("hoard", hoard);
    }
    // Runs on the values that were read; what it throws is reported as a content error under the
    // component's path, without a field name.
    void OnValidate() override {
        if (size < 0)
            throw std::invalid_argument("size must not be negative");
    }
};

/// Follows both of its references without a test.
struct Crane : Behaviour {
    Ref<Transform> hook;
    Ref<SceneObject> builds;

    // Both fields must be set. `builds` must also name something with a Gadget at its root, and
    // this is checked at load, so code that follows the references needs no test of its own.
    void Fields(FieldVisitor& visit) override {
        visit.Required("hook", hook);
        visit.Template<Gadget>("builds", builds);
    }
};

/// Copies what it opens when it is clicked: one copy to a click, as a button opens a popup.
struct Opener : Behaviour {
    Ref<SceneObject> opens;

    // The copy mode tells the loader that each copy waits for an act of the player. A ring of such
    // fields therefore cannot run away by itself, and it is allowed where a ring made of Gadget's
    // `spawns` is refused.
    void Fields(FieldVisitor& visit) override { visit.Template("opens", opens, Copies::OnePerAct); }
};

struct ContentTest : testing::Test, TestRun {
    ContentTest() : TestRun([](ComponentTypes& types) { types.Add<Gadget, Crane, Opener>(); }) {
        // Relative names in content are looked up in this folder, so it must be set before a test
        // loads anything.
        Content::Current().folder = folder.Path();
        folder.Write("paints.json", R"({"red": {"color": "#ff000080"}})");
        // A template that has itself as a child and so could never be finished.
        folder.Write("loop.json", R"({"name": "Loop", "children": [{"template": "loop.json"}]})");
        // The comment inside the JSON is deliberate: the parser has to accept it. There are two
        // objects called Hand, so "Arm/Hand" needs its path, and "." means the object that holds
        // the field.
        folder.Write("toy.json", R"({"name": "Toy", // a comment
            "components": {"Gadget": {"size": 2, "paint": "paints.json#red", "parts": [".", "Arm/Hand"]}},
            "children": [{"name": "Arm", "children": [{"name": "Hand"}]}, {"name": "Hand"}]})");
        // A top-level "objects" member makes this a scene, which is refused wherever a template is
        // wanted.
        folder.Write("level.json", R"({"objects": [{"name": "Level"}]})");
        // Leaves its hook to each instance, below the root or at it.
        folder.Write("loose-crane.json", R"({"name": "Crane", "components": {"Crane": {"builds": "toy.json"}}})");
        folder.Write("yard.json", R"({"name": "Yard", "children": [{"template": "loose-crane.json"}]})");
    }

    static Gadget& GadgetOn(std::string_view name) { return *Find(name).GetComponent<Gadget>(); }

    /// Templates `<prefix>0.json` to `<prefix><count - 1>.json`, each with `copies` instances of the one before it.
    void WriteChain(const std::string& prefix, int count, int copies, const std::string& members = "") const {
        // `members` is pasted right after the name, so it has to begin with a comma. With `copies`
        // at 0 the files do not refer to one another. With 10 copies, link n holds 1 + 10 + ... +
        // 10^n objects, so file 5 alone brings 111111.
        folder.Write(prefix + "0.json", R"({"name": "Leaf")" + members + "}");
        for (int link = 1; link < count; ++link) {
            std::string children;
            for (int copy = 0; copy < copies; ++copy)
                children += std::string(copy ? ", " : "") + R"({"template": ")" + prefix + std::to_string(link - 1) +
                            R"(.json"})";
            folder.Write(prefix + std::to_string(link) + ".json", R"({"name": "Link)" + std::to_string(link) + '"' +
                                                                      members + R"(, "children": [)" + children + "]}");
        }
    }

    /// How many objects, components among them, have been made in this process.
    static int ObjectsMade() { return SceneObject("").GetTransform().InstanceId(); }

    /// How many the scene holds: each object counts with its transform and its components.
    static int ObjectsHeld() {
        // The 2 stands for the object and its transform, so an object with one component counts as
        // 3.
        int count = 0;
        for (const auto& root : Scene::Current().Roots())
            root->ForEachObject([&](const SceneObject& object) { count += 2 + std::ssize(object.Components()); });
        return count;
    }
};

} // namespace

TEST_F(ContentTest, InstancesOverrideTheirTemplateAndKeepTheirOwnReferences) {
    ASSERT_TRUE(LoadObjects(R"(
        {"template": "toy.json", "name": "A", "position": [1, 0, 0], "layer": "Enemy",
         "components": {"Gadget": {"mood": "Cross", "other": "B", "enabled": false}},
         "overrides": {"Arm": {"position": [0, 2, 0]}}},
        {"template": "toy.json", "name": "B"})"));
    // Size 2 comes from the template and the mood from the instance: an instance's component
    // members are laid over the template's one by one and do not replace the whole component.
    const Gadget& a = GadgetOn("A");
    const Gadget& b = GadgetOn("B");
    EXPECT_EQ(Find("A").Layer(), Layers::NameToLayer("Enemy"));
    EXPECT_TRUE(a.size == 2 && a.mood == Mood::Cross && !a.Enabled());
    EXPECT_TRUE(b.mood == Mood::Calm && b.Enabled());
    EXPECT_EQ(a.other.Get(), &b);
    // The instance's own position and the override on Arm add up to (1, 2, 0). B stays at the
    // origin, so the override has not leaked into the shared template.
    EXPECT_THAT(a.parts[1]->Position(), Near(Vec3(1, 2, 0)));
    EXPECT_THAT(b.parts[1]->Position(), Near(Vec3(0)));
    // The two instances point to one and the same Paint; an asset is not copied with the object.
    // The alpha of 0x80 is 128 of 255.
    EXPECT_EQ(a.paint, b.paint);
    EXPECT_EQ(a.paint->color, (Color{1, 0, 0, 128 / 255.0f}));
}

TEST_F(ContentTest, OverridesNameObjectsAsTheInstanceStoodBeforeThem) {
    ASSERT_TRUE(LoadObjects(R"({"template": "toy.json", "overrides": {"Arm": {"name": "Limb", "position": [0, 1, 0]},
                                                                        "Arm/Hand": {"position": [0, 2, 0]}}})"));
    // The second override still finds the hand by "Arm/Hand" although the first has just renamed
    // Arm to Limb. Paths are resolved before any override is applied, so the order of members in
    // the file makes no difference. The two heights add up to 3.
    EXPECT_THAT(GadgetOn("Toy").parts[1]->Position(), Near(Vec3(0, 3, 0)));
    EXPECT_EQ(GadgetOn("Toy").parts[1]->GetSceneObject().Parent()->Name(), "Limb");
}

TEST_F(ContentTest, ACopyPointsAtItselfWithinAndAtTheSameObjectsOutside) {
    LoadObjects(R"({"template": "toy.json", "components": {"Gadget": {"other": "B", "spawns": "toy.json"}}},
                   {"name": "B", "components": {"Gadget": {}}})");
    SceneObject& copy = Instantiate(Find("Toy"));
    // References to something inside the copied tree move over to the copy, those that point
    // outside stay as they were. Without the first rule, the copy's parts would go on pointing
    // into the original.
    const Gadget& gadget = *copy.GetComponent<Gadget>();
    EXPECT_EQ(gadget.parts[0].Get(), &copy.GetTransform());
    EXPECT_EQ(gadget.other.Get(), &GadgetOn("B"));
    // `spawns` came from a file, so it holds the template itself, which stands outside the scene.
    // Destroying it is a logic error, because other users of the template share it.
    EXPECT_FALSE(gadget.spawns->IsInScene());
    EXPECT_THROW(Destroy(gadget.spawns), std::logic_error);
}

TEST_F(ContentTest, AFaultNamesItsPlaceAndLeavesTheOpenSceneAlone) {
    const auto gadget = [](const std::string& fields) {
        return R"({"name": "Bad", "components": {"Gadget": {)" + fields + "}}}";
    };
    // An expected message gives the file, the path to the fault and the reason. An object appears
    // in the path by its name, by its template's file if it has no name of its own, or by its
    // index if it has neither. A member given twice is reported once, at the first repeat. 1e99
    // fits a double but not a float, and 1e400 fits neither. The Hoard case shows that an
    // exception from outside the content code also ends in a reported failure, though with only
    // the file's name.
    const std::pair<std::string, std::string> cases[] = {
        {gadget(R"("sise": 1)"), R"(scene.json: objects["Bad"].components.Gadget.sise: unknown field)"},
        {gadget(R"("size": 1.5)"), "Gadget.size: expected a whole number"},
        {gadget(R"("size": -1)"), R"(["Bad"].components.Gadget: size must not be negative)"},
        {gadget(R"("size": 1, "size": 2)"), "Gadget.size: given twice"},
        {gadget(R"("size": 1, "size": 2, "mood": "Calm", "mood": "Calm")"), "Gadget.size: given twice"},
        {gadget(R"("mood": "Glad")"), "expected one of: Calm, Cross"},
        {gadget(R"("paint": {"color": "#12345g"})"), "paint.color: expected a colour"},
        {gadget(R"("paint": "paints.json#blue")"), R"(Gadget.paint: paints.json has no member "blue")"},
        {gadget(R"("parts": [".", "Nobody"])"), R"(parts[1]: no object is named "Nobody")"},
        {gadget(R"("other": "toy.json")"), R"(Gadget.other: toy.json is a template, which never wakes)"},
        {gadget(R"("parts": ["toy.json"])"), R"(Gadget.parts[0]: toy.json is a template)"},
        {gadget(R"("hoard": 1)"), "scene.json: std::bad_alloc"},
        {gadget(R"("other": "X")") + R"(, {"name": "X"})", R"("X" has no Gadget)"},
        {gadget(R"("other": "X")") + R"(, {"name": "X"}, {"name": "X"})", R"(several objects are named "X")"},
        {R"({"name": "Bad", "components": {"Gizmo": {}}})", "components.Gizmo: unknown component type"},
        {R"({"name": "Bad", "layer": "Lava"})", R"(no layer "Lava")"},
        {R"({"template": "toy.json", "overrides": {"Hand": {}}})",
         R"(overrides.Hand: several objects are named "Hand")"},
        {R"({"template": "toy.json", "overrides": {"Arm/Foot": {}}})",
         R"(overrides.Arm/Foot: no object is named "Foot")"},
        {R"({"name": "Bad", "position": [1, 1e99, 2]})", "position[1]: the number is too large"},
        {R"({"position": [0, 0, 0]})", R"(objects[0]: "name" is missing)"},
        {R"({"template": "gone.json"})", "gone.json: the file is missing"},
        {R"({"template": "loop.json"})",
         R"(loop.json: "Loop".children["loop.json"].template: loop.json contains itself)"},
        {R"({"name": "Bad",)", "scene.json: parse error at line 2"},
        {std::string(5000, '['), "scene.json: nested too deeply"},
        {R"({"name": "Bad", "components": {"Crane": {"builds": "toy.json"}}})", "Crane: hook must be set"},
        {R"({"name": "Bad", "components": {"Crane": {"hook": ".", "builds": null}}})", "Crane: builds must be set"},
        {R"({"name": "Bad", "components": {"Crane": {"hook": ".", "builds": "Bad"}}})",
         R"(Crane: builds names "Bad", which has no Gadget at its root)"},
        {R"({"template": "../../../../etc/hostname"})",
         R"(.template: ../../../../etc/hostname: the path leaves the content folder)"},
        {R"({"template": "/etc/hostname"})", "/etc/hostname: the path leaves the content folder"},
        {gadget(R"("paint": "../paints.json#red")"), "../paints.json: the path leaves the content folder"},
        {gadget(R"("size": 1e10)"), "Gadget.size: out of range: a whole number here is from -2147483648 to 2147483647"},
        {gadget(R"("size": 1e400)"), "Gadget.size: the number is too large"},
        {R"({"name": "Bad", "position": [1, -1e400, 2]})", R"(objects["Bad"].position[1]: the number is too large)"},
        {gadget(R"("spawns": "level.json")"), "Gadget.spawns: level.json is a scene, not a template"},
        {R"({"template": "level.json"})", R"(objects["level.json"].template: level.json is a scene, not a template)"},
        {gadget(R"("paint": "toy.json")"), "Gadget.paint: toy.json is a template, not a Paint"},
        {gadget(R"("spawns": "paints.json")"), R"(Gadget.spawns: paints.json is not a template: it has no "name")"},
        {R"({"template": "paints.json"})", R"(objects["paints.json"].template: paints.json is not a template)"},
        {R"({"name": "Bad", "posi\u0000tion": 1})", R"(objects["Bad"].posi\u0000tion: a text in content may not hold)"},
        {R"({"name": "Bad\u0000"})", R"(objects["Bad\u0000"].name: a text in content may not hold U+0000)"},
        {R"({"template": "loose-crane.json"})", R"(scene.json: objects["loose-crane.json"]: Crane: hook must be set)"},
        {R"({"template": "yard.json", "name": "Yard2"})",
         R"(scene.json: objects["Yard2"]: "Crane" in it: Crane: hook must be set)"},
        {R"({"template": "yard.json", "overrides": {"Crane": {"components": {"Crane": {"hook": null}}}}})",
         R"(scene.json: objects["yard.json"].overrides.Crane.components.Crane: hook must be set)"},
        // A template that code copies is built as it stands, with nothing to fill it in.
        {gadget(R"("spawns": "loose-crane.json")"), R"(loose-crane.json: "Crane".components.Crane: hook must be set)"},
    };
    // This scene has to outlast the whole table, so a faulty load may neither replace it nor add
    // to it.
    LoadObjects(R"({"name": "Open"})");
    for (const auto& [objects, message] : cases) {
        EXPECT_FALSE(LoadObjects(objects));
        // Exactly one error for each load: a fault must not be reported a second time as it passes
        // up through templates and objects.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(".json: "), HasSubstr(message))));
        EXPECT_TRUE(FindObject("Open") && Scene::Current().Roots().size() == 1);
    }
}

TEST_F(ContentTest, ATemplateMayLeaveANeededReferenceToEachInstance) {
    // Required references are checked once the instance's members and overrides are in place, so a
    // template may lack its hook. A name in an override can reach beyond the template it changes:
    // "Yard" is the parent of the crane that gets the hook.
    ASSERT_TRUE(LoadObjects(R"({"template": "loose-crane.json", "name": "A", "components": {"Crane": {"hook": "."}}},
        {"template": "yard.json", "overrides": {"Crane": {"name": "B", "components": {"Crane": {"hook": "Yard"}}}}})"));
    EXPECT_EQ(Find("A").GetComponent<Crane>()->hook.Get(), &Find("A").GetTransform());
    EXPECT_EQ(Find("B").GetComponent<Crane>()->hook.Get(), &Find("Yard").GetTransform());
}

TEST_F(ContentTest, AWholeNumberTakesTheWholeRangeOfAnInt) {
    // The lower end is the delicate one: its magnitude, 2147483648, is one more than the largest
    // int, so it cannot be read as a positive int and then negated.
    EXPECT_EQ(FieldReader::Value<int>(*ContentValue::Parse("-2147483648", "n.json")), INT_MIN);
    EXPECT_EQ(FieldReader::Value<int>(*ContentValue::Parse("2147483647", "n.json")), INT_MAX);
}

TEST_F(ContentTest, APathThatContentNamesStaysInTheContentFolderHoweverItIsWritten) {
    // A second temporary folder, whose files exist and are valid content. A refusal can then come
    // only from where they lie, not from a missing or broken file.
    const TemporaryFolder outside;
    const std::string secret = outside.Write("secret.json", R"({"name": "Secret"})");
    const std::string paints = outside.Write("paints.json", R"({"red": {"color": "#ff0000"}})");
    // linked.json and away sit inside the content folder but lead out of it, so comparing the text
    // of a path is not enough; links have to be followed first. alias.json leads to a file within
    // the folder and must keep working.
    fs::create_symlink(secret, folder.Path() + "/linked.json");
    fs::create_directory_symlink(outside.Path(), folder.Path() + "/away");
    fs::create_symlink(folder.Path() + "/toy.json", folder.Path() + "/alias.json");
    // The absolute path is written by a file in a subfolder, but it ends inside the content
    // folder, which is what decides.
    folder.Write("sub/absolute.json",
                 R"({"name": "Absolute", "children": [{"template": ")" + folder.Path() + R"(/toy.json"}]})");
    // Read to the end, it leads back into the folder; cut at its NUL, as the system would, it is the secret.
    const std::string cut =
        secret + "\\u0000/../" + fs::path(folder.Path()).lexically_relative(outside.Path()).string() + "/toy.json";
    // Names a file through a field. This is a different way in from the "template" member, and so
    // is the paint asset; the table tries all three.
    const auto spawning = [](const std::string& path) {
        return R"({"name": "Bad", "components": {"Gadget": {"spawns": ")" + path + R"("}}})";
    };
    // Code may read what it likes, but content that names the same file later is refused all the same.
    Content& content = Content::Current();
    // Filling the cache first matters: the check has to be made for each name that content gives,
    // before a cached template or asset is handed out.
    content.Template(secret);
    content.Template("linked.json");
    content.Asset<Paint>(paints + "#red");
    const std::pair<std::string, std::string> refused[] = {
        {R"({"template": "linked.json"})", ".template: linked.json: the path leaves the content folder"},
        {R"({"template": "away/secret.json"})", "away/secret.json: the path leaves the content folder"},
        {spawning("away/secret.json"), "Gadget.spawns: away/secret.json: the path leaves the content folder"},
        {R"({"name": "Bad", "components": {"Gadget": {"paint": "away/paints.json#red"}}})",
         "Gadget.paint: away/paints.json: the path leaves the content folder"},
        {R"({"template": ")" + secret + R"("})", secret + ": the path leaves the content folder"},
        {spawning(secret), secret + ": the path leaves the content folder"},
        {R"({"name": "Bad", "components": {"Gadget": {"paint": ")" + paints + R"(#red"}}})",
         paints + ": the path leaves the content folder"},
        {R"({"template": ")" + cut + R"("})", ".template: a text in content may not hold U+0000"},
    };
    LoadObjects(R"({"name": "Open"})");
    for (const auto& [objects, message] : refused) {
        SCOPED_TRACE(objects);
        EXPECT_FALSE(LoadObjects(objects));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
        EXPECT_TRUE(FindObject("Open") && !FindObject("Secret"));
    }
    // A link within the folder, and an absolute path into it from a file that was read by a relative one.
    EXPECT_TRUE(LoadObjects(R"({"template": "alias.json", "name": "A"}, {"template": "sub/absolute.json"})"));
    EXPECT_EQ(GadgetOn("A").size, 2);
    EXPECT_EQ(Find("Absolute").Children().size(), 1u);
}

TEST_F(ContentTest, AFieldThatNamesWhatItsCopyWouldCopyAgainIsRefused) {
    // A copy of this object would hold a field that names the object to copy, and so on without
    // end. The fault is already in the template, so the error names selfish.json even when an
    // instance brings it in.
    folder.Write("selfish.json", R"({"name": "Selfish", "components": {"Gadget": {"spawns": "."}}})");
    folder.Write("kit.json", R"({"name": "Kit", "components": {"Gadget": {"spawns": "Part"}},
                                 "children": [{"name": "Part"}]})");
    // `more` is pasted after the components, inside the object, so it has to start with a comma.
    const auto spawning = [](const std::string& name, const std::string& spawns, const std::string& more = "") {
        return R"({"name": ")" + name + R"(", "components": {"Gadget": {"spawns": ")" + spawns + R"("}})" + more + "}";
    };
    // The check follows `spawns` from object to object and also counts what contains the field: a
    // child that spawns its parent is refused, since the parent's copy brings the child along. In
    // a longer ring the error names a field that belongs to the ring, not one that merely leads
    // into it, such as that of "In".
    const std::pair<std::string, std::string> refused[] = {
        {spawning("Bad", "."), R"(objects["Bad"].components.Gadget: spawns names "Bad", whose copy would copy it)"},
        {R"({"name": "Bad", "children": [)" + spawning("Kid", "Bad") + "]}", R"(spawns names "Bad", whose copy)"},
        {spawning("Bad", "B") + ", " + spawning("B", "C") + ", " + spawning("C", "Bad"),
         R"(objects["Bad"].components.Gadget: spawns names "B", whose copy)"},
        // A copy of "In" copies the ring, but nothing copies "In" again.
        {spawning("In", "Bad") + ", " + spawning("Bad", "B") + ", " + spawning("B", "Bad"),
         R"(objects["Bad"].components.Gadget: spawns names "B", whose copy)"},
        {R"({"template": "selfish.json"})", R"(selfish.json: "Selfish".components.Gadget: spawns names "Selfish")"},
        // The template's own field names only what is below its root, until the file makes that name the root.
        {R"({"template": "kit.json", "overrides": {"Part": {"components": {"Gadget": {"spawns": "Kit"}}}}})",
         R"(overrides.Part.components.Gadget: spawns names "Kit", whose copy)"},
    };
    LoadObjects(R"({"name": "Open"})");
    for (const auto& [objects, message] : refused) {
        SCOPED_TRACE(objects);
        EXPECT_FALSE(LoadObjects(objects));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
    }
    // Copies of copies that end.
    EXPECT_TRUE(LoadObjects(spawning("A", "B") + ", " + spawning("B", "C") + ", " + spawning("C", "toy.json") + ", " +
                            spawning("D", "Kid", R"(, "children": [{"name": "Kid"}])") + ", " +
                            R"({"template": "kit.json"})"));
    // The field names an object of the scene, not a file, and holds that object itself; no hidden
    // copy is made at load.
    EXPECT_EQ(GadgetOn("A").spawns.Get(), &Find("B"));
}

TEST_F(ContentTest, ARingOfCopiesThatAPlayersActClosesLoads) {
    const auto with = [](const std::string& name, const std::string& type, const std::string& field,
                         const std::string& target) {
        return R"({"name": ")" + name + R"(", "components": {")" + type + R"(": {")" + field + R"(": ")" + target +
               R"("}}})";
    };
    // One field that waits for an act is enough to break the ring: in the third case A spawns B
    // unasked, but B only opens A when clicked. In the fourth, the button lies inside the object
    // that it opens.
    const std::string rings[] = {
        with("A", "Opener", "opens", "."),
        with("A", "Opener", "opens", "B") + ", " + with("B", "Opener", "opens", "A"),
        with("A", "Gadget", "spawns", "B") + ", " + with("B", "Opener", "opens", "A"),
        R"({"name": "A", "children": [)" + with("Button", "Opener", "opens", "A") + "]}",
    };
    for (const std::string& objects : rings)
        EXPECT_TRUE(LoadObjects(objects)) << objects;
    // Looks at the last scene of the loop, which is still loaded.
    EXPECT_EQ(Find("Button").GetComponent<Opener>()->opens.Get(), &Find("A"));
}

TEST_F(ContentTest, TemplatesThatOpenEachOtherLoadWhileTemplatesThatCopyEachOtherUnbiddenAreRefused) {
    // Each template of a ring names the next; one of a kind that a player's act copies opens it.
    const auto ring = [&](const std::vector<std::pair<std::string, bool>>& links) {
        // The modulo leads the last link back to the first, so a list with a single entry makes a
        // template that names itself.
        for (std::size_t link = 0; link < links.size(); ++link) {
            const auto& [file, byAct] = links[link];
            folder.Write(file, R"({"name": ")" + file + R"(", "components": {)" +
                                   (byAct ? R"("Opener": {"opens": ")" : R"("Gadget": {"spawns": ")") +
                                   links[(link + 1) % links.size()].first + R"("}}})");
        }
    };
    Content& content = Content::Current();
    // Follows whichever of the two fields the object has; an object with neither must not be
    // passed in, as its Gadget is used without a test.
    const auto named = [](const SceneObject& object) -> const SceneObject* {
        const Ref<Opener> opener = object.GetComponent<Opener>();
        return opener ? opener->opens.Get() : object.GetComponent<Gadget>()->spawns.Get();
    };
    // The flag is true for an Opener and false for a Gadget. Each of these rings has at least one
    // Opener. The mixed ones are entered once at the Opener and once at the Gadget, since the
    // verdict must not depend on where loading begins.
    const std::vector<std::pair<std::string, bool>> loads[] = {
        {{"self.json", true}},
        {{"a.json", true}, {"b.json", true}},
        {{"c.json", true}, {"d.json", true}, {"e.json", true}},
        {{"mixed-a.json", true}, {"mixed-b.json", false}},
        {{"mixed-d.json", false}, {"mixed-c.json", true}},
    };
    for (const auto& links : loads) {
        SCOPED_TRACE(links[0].first);
        ring(links);
        // Named from a field, and as an instance, whose copy of the ring's first opens the template of the next.
        ASSERT_TRUE(LoadObjects(R"({"name": "Door", "components": {"Opener": {"opens": ")" + links[0].first +
                                R"("}}}, {"template": ")" + links[0].first + R"(", "name": "Placed"})"));
        // Compares addresses: the ring has to close on the very template that the cache hands out,
        // not on a second build of the same file.
        for (std::size_t link = 0; link < links.size(); ++link)
            EXPECT_EQ(named(content.Template(links[link].first)),
                      &content.Template(links[(link + 1) % links.size()].first));
        // The index wraps to 0 for a ring of one, where the instance opens its own template.
        // Copying the placed instance keeps the reference, because the template lies outside the
        // copied tree.
        EXPECT_EQ(named(Instantiate(Find("Placed"))), &content.Template(links[1 % links.size()].first));
    }

    // Through instances: a popup that holds an instance of the one that opens it, and one that its template opens.
    folder.Write("held.json", R"({"name": "Held", "components": {"Opener": {"opens": "holder.json"}}})");
    folder.Write("holder.json", R"({"name": "Holder", "children": [{"template": "held.json"}]})");
    folder.Write("base.json", R"({"name": "Base", "components": {"Opener": {"opens": "derived.json"}}})");
    folder.Write("derived.json", R"({"template": "base.json", "name": "Derived"})");
    ASSERT_TRUE(LoadObjects(R"({"template": "holder.json"}, {"template": "derived.json"})"));
    EXPECT_EQ(named(*content.Template("holder.json").Children().front()), &content.Template("holder.json"));
    EXPECT_EQ(named(content.Template("derived.json")), &content.Template("derived.json"));

    ring({{"unbidden.json", false}});
    ring({{"unbidden-a.json", false}, {"unbidden-b.json", false}});
    // The buttons alone would be allowed, but each file also has the other as a child. That would
    // need endless objects at once, whoever clicks.
    folder.Write("x.json", R"({"name": "X", "components": {"Opener": {"opens": "y.json"}},
                               "children": [{"template": "y.json"}]})");
    folder.Write("y.json", R"({"name": "Y", "components": {"Opener": {"opens": "x.json"}},
                               "children": [{"template": "x.json"}]})");
    // Opening by act excuses only the ring that the act closes. The template that is opened must
    // still be valid, and loop.json contains itself.
    folder.Write("opens-loop.json", R"({"name": "OpensLoop", "components": {"Opener": {"opens": "loop.json"}}})");
    // The error is placed in the file whose reference closes the ring: unbidden-b.json names
    // unbidden-a.json, which is still being built.
    const std::pair<std::string, std::string> refused[] = {
        {R"({"template": "unbidden.json"})",
         R"(unbidden.json: "unbidden.json".components.Gadget.spawns: unbidden.json contains itself)"},
        {R"({"name": "Door", "components": {"Gadget": {"spawns": "unbidden-a.json"}}})",
         R"(unbidden-b.json: "unbidden-b.json".components.Gadget.spawns: unbidden-a.json contains itself)"},
        {R"({"name": "Door", "components": {"Opener": {"opens": "opens-loop.json"}}})", "loop.json contains itself"},
        // Each holds an instance of the other, whatever their buttons open.
        {R"({"template": "x.json"})", R"(y.json: "Y".children["x.json"].template: x.json contains itself)"},
    };
    LoadObjects(R"({"name": "Open"})");
    for (const auto& [objects, message] : refused) {
        SCOPED_TRACE(objects);
        EXPECT_FALSE(LoadObjects(objects));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
        EXPECT_TRUE(FindObject("Open") && Scene::Current().Roots().size() == 1);
    }
}

TEST_F(ContentTest, ATemplateThatFailsTakesWithItThoseThatOpenItWhileItWasBuilt) {
    // bad-a.json is at fault only in its Gadget, while bad-b.json is correct taken alone. If
    // bad-b.json stayed in the cache after the failure, its field would point to a template that
    // no longer exists.
    folder.Write("bad-a.json",
                 R"({"name": "A", "components": {"Opener": {"opens": "bad-b.json"}, "Gadget": {"size": -1}}})");
    folder.Write("bad-b.json", R"({"name": "B", "components": {"Opener": {"opens": "bad-a.json"}}})");
    // The first builds bad-b.json whole, opening the bad-a.json that then fails; the second must not find it built.
    for (const std::string first : {"bad-a.json", "bad-b.json"}) {
        // Both turns expect the same message, because the fault lies in bad-a.json whichever file
        // is named first.
        EXPECT_FALSE(LoadObjects(R"({"name": "Door", "components": {"Opener": {"opens": ")" + first + R"("}}})"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(R"(bad-a.json: "A".components.Gadget: size must not be)")));
    }
}

TEST_F(ContentTest, AFileIsReadToItsEndAndNotPastItsSizeLimit) {
    // The text before the NUL byte is complete, valid JSON of 15 bytes, and of 20 in the template.
    // A reader that stopped at the NUL would load both files and never notice the rest.
    folder.Write("nul.json", std::string(R"({"objects": []})") + '\0' + "garbage");
    folder.Write("nul-template.json", std::string(R"({"name": "Nul12345"})") + '\0' + "garbage");
    // One byte over the limit of 16 MiB. Spaces alone would also fail to parse, so the expected
    // message shows that the size was what stopped it.
    folder.Write("huge.json", std::string(Content::MaxFileBytes + 1, ' '));
    LoadObjects(R"({"name": "Open"})");
    EXPECT_FALSE(engine->LoadScene("nul.json"));
    EXPECT_FALSE(LoadObjects(R"({"template": "nul-template.json"})"));
    EXPECT_FALSE(LoadObjects(R"({"template": "huge.json"})"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nul.json: a NUL byte at offset 15"),
                                          HasSubstr("nul-template.json: a NUL byte at offset 20"),
                                          HasSubstr("huge.json: 16777217 bytes, more than the 16777216")));
    EXPECT_TRUE(FindObject("Open"));
}

TEST_F(ContentTest, ContentThatGrowsBeyondAnyLevelIsRefusedBeforeItIsBuilt) {
    WriteChain("many", 10, 10); // ten files of ten children each would make a billion objects
    // 1100 links with one child each exceed the nesting limit of 1000, although the object count
    // is nowhere near its own limit.
    WriteChain("deep", 1100, 1);
    // Writes only unconnected files here. The loop that follows replaces all but self0.json, which
    // stays as the leaf at the end of the chain.
    WriteChain("self", 1100, 0);
    for (int link = 1; link < 1100; ++link) // a root that is an instance nests no objects, but templates all the same
        folder.Write("self" + std::to_string(link) + ".json",
                     R"({"template": "self)" + std::to_string(link - 1) + R"(.json", "name": "Self"})");
    // One many5.json holds 111111 objects and would pass by itself; ten hold 1111110, just over
    // the million. The count therefore has to run over the whole scene, not over one template at a
    // time.
    std::string tenOfAHundredThousand = R"({"template": "many5.json"})";
    for (int copy = 1; copy < 10; ++copy)
        tenOfAHundredThousand += R"(, {"template": "many5.json"})";
    // Each instance copies its template's name.
    folder.Write("long-name.json", R"({"name": ")" + std::string(1 << 20, 'n') + R"("})");
    // 300 names of 1 MiB each come to about 300 MB with only 300 objects, so counting objects
    // would not catch it. The same crowd is also tried as a template behind a field, where the
    // limit applies too.
    std::string longNames = R"({"template": "long-name.json"})";
    for (int copy = 1; copy < 300; ++copy)
        longNames += R"(, {"template": "long-name.json"})";
    folder.Write("long-names.json", R"({"name": "Crowd", "children": [)" + longNames + "]}");
    const std::pair<std::string, std::string> cases[] = {
        {R"({"template": "many9.json"})", "scene.json: would hold more than 1000000 objects"},
        {tenOfAHundredThousand, "scene.json: would hold more than 1000000 objects"},
        {R"({"template": "deep1099.json"})", "objects and templates nest more than 1000 deep"},
        {R"({"template": "self1099.json"})", "objects and templates nest more than 1000 deep"},
        {longNames, "scene.json: would take about 300 MB once built, with all that its templates bring: more than the "
                    "256 MB that content may take"},
        {R"({"name": "Bad", "components": {"Gadget": {"spawns": "long-names.json"}}})",
         "long-names.json: would take about 300 MB"},
    };
    LoadObjects(R"({"name": "Open"})");
    for (const auto& [objects, message] : cases) {
        SCOPED_TRACE(objects);
        // The margin of 10 leaves space for the two objects that each measurement makes itself,
        // but not for building the content and discarding it after the refusal.
        const int made = ObjectsMade();
        EXPECT_FALSE(LoadObjects(objects));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
        EXPECT_LT(ObjectsMade() - made, 10) << "the objects were built before they were counted";
        EXPECT_TRUE(FindObject("Open") && Scene::Current().Roots().size() == 1);
    }
}

TEST_F(ContentTest, ATemplateHoldsNoCopyOfThoseBelowItSoAChainCostsWhatTheSceneHolds) {
    WriteChain("link", 400, 1, R"(, "components": {"Gadget": {"parts": ["."]}})");
    // The 2 subtracted below is the probe object and its transform, made by the second call.
    const int made = ObjectsMade();
    ASSERT_TRUE(LoadObjects(R"({"template": "link399.json", "name": "Top"}, {"template": "link399.json"})"));
    EXPECT_EQ(ObjectsMade() - made - 2, ObjectsHeld());
    // Two instances, 400 objects each, and 3 for an object with its transform and its Gadget:
    // 2400. If each template held a full copy of those below it, the chain would cost 1 + 2 + ...
    // + 400 = 80200 objects before anything was placed.
    EXPECT_EQ(ObjectsHeld(), 2 * 400 * 3);
    // The last Gadget in the list is the deepest, at the end of the 400 links.
    const Gadget& leaf = *Find("Top").GetComponentsInChildren<Gadget>().back();
    EXPECT_EQ(leaf.GetSceneObject().Name(), "Leaf");
    // "." was written in link0.json and must still mean the leaf, not the root of the chain that
    // was built around it.
    EXPECT_EQ(leaf.parts[0].Get(), &leaf.GetTransform());
}

TEST_F(ContentTest, AChainOfTemplatesThatNameTheNextIsRefusedPastTheNestingThatLoadingCanWalk) {
    // Each is built within the build of the one that names it.
    const auto chain = [&](const std::string& prefix, int length) {
        for (int link = 0; link < length; ++link)
            folder.Write(prefix + std::to_string(link) + ".json",
                         R"({"name": "L", "components": {"Gadget": {"spawns": ")" + prefix + std::to_string(link + 1) +
                             R"(.json"}}})");
        folder.Write(prefix + std::to_string(length) + ".json", R"({"name": "End"})");
    };
    // Writes 999 files, long0.json to long998.json, which stays just within the limit. The
    // templates are linked by fields rather than by children, so no object nests in another, yet
    // the chain counts as nesting because building it goes one level deeper for each file.
    chain("long", 998);
    EXPECT_TRUE(LoadObjects(R"({"name": "Door", "components": {"Gadget": {"spawns": "long0.json"}}})"));
    chain("endless", 1200);
    EXPECT_FALSE(LoadObjects(R"({"name": "Door", "components": {"Gadget": {"spawns": "endless0.json"}}})"));
    // Content that goes too deep must end in an ordinary error; without the limit, a long enough
    // chain would exhaust the call stack.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("templates nest more than")));
}
