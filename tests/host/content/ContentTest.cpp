#include "host/content/Content.h"

#include "host/content/Instantiate.h"
#include "host/scene/Behaviour.h"
#include "host/scene/Layers.h"
#include "support/Near.h"
#include "support/TestRun.h"

using namespace Host;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

enum class Mood { Calm, Cross };

constexpr auto EnumNames(Mood) {
    return std::array{"Calm", "Cross"};
}

struct Paint {
    Color color;

    void Fields(FieldVisitor& visit) { visit("color", color); }
};

/// Stands for any reader that runs out of memory, or trips over an error of its own that is not a content error.
struct Hoard {
    void Read(const ContentValue&) { throw std::bad_alloc(); }
};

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
    void OnValidate() override {
        if (size < 0)
            throw std::invalid_argument("size must not be negative");
    }
};

/// Follows both of its references without a test.
struct Crane : Behaviour {
    Ref<Transform> hook;
    Ref<SceneObject> builds;

    void Fields(FieldVisitor& visit) override {
        visit.Required("hook", hook);
        visit.Template<Gadget>("builds", builds);
    }
};

struct ContentTest : testing::Test, TestRun {
    ContentTest() : TestRun([](ComponentTypes& types) { types.Add<Gadget, Crane>(); }) {
        Content::Current().folder = folder.Path();
        folder.Write("paints.json", R"({"red": {"color": "#ff000080"}})");
        folder.Write("loop.json", R"({"name": "Loop", "children": [{"template": "loop.json"}]})");
        folder.Write("toy.json", R"({"name": "Toy", // a comment
            "components": {"Gadget": {"size": 2, "paint": "paints.json#red", "parts": [".", "Arm/Hand"]}},
            "children": [{"name": "Arm", "children": [{"name": "Hand"}]}, {"name": "Hand"}]})");
    }

    static Gadget& GadgetOn(std::string_view name) { return *Find(name).GetComponent<Gadget>(); }

    /// Templates `<prefix>0.json` to `<prefix><count - 1>.json`, each with `copies` instances of the one before it.
    void WriteChain(const std::string& prefix, int count, int copies, const std::string& members = "") const {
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
    const Gadget& a = GadgetOn("A");
    const Gadget& b = GadgetOn("B");
    EXPECT_EQ(Find("A").Layer(), Layers::NameToLayer("Enemy"));
    EXPECT_TRUE(a.size == 2 && a.mood == Mood::Cross && !a.Enabled());
    EXPECT_TRUE(b.mood == Mood::Calm && b.Enabled());
    EXPECT_EQ(a.other.Get(), &b);
    EXPECT_THAT(a.parts[1]->Position(), Near(Vec3(1, 2, 0)));
    EXPECT_THAT(b.parts[1]->Position(), Near(Vec3(0)));
    EXPECT_EQ(a.paint, b.paint);
    EXPECT_EQ(a.paint->color, (Color{1, 0, 0, 128 / 255.0f}));
}

TEST_F(ContentTest, OverridesNameObjectsAsTheInstanceStoodBeforeThem) {
    ASSERT_TRUE(LoadObjects(R"({"template": "toy.json", "overrides": {"Arm": {"name": "Limb", "position": [0, 1, 0]},
                                                                        "Arm/Hand": {"position": [0, 2, 0]}}})"));
    EXPECT_THAT(GadgetOn("Toy").parts[1]->Position(), Near(Vec3(0, 3, 0)));
    EXPECT_EQ(GadgetOn("Toy").parts[1]->GetSceneObject().Parent()->Name(), "Limb");
}

TEST_F(ContentTest, ACopyPointsAtItselfWithinAndAtTheSameObjectsOutside) {
    LoadObjects(R"({"template": "toy.json", "components": {"Gadget": {"other": "B", "spawns": "toy.json"}}},
                   {"name": "B", "components": {"Gadget": {}}})");
    SceneObject& copy = Instantiate(Find("Toy"));
    const Gadget& gadget = *copy.GetComponent<Gadget>();
    EXPECT_EQ(gadget.parts[0].Get(), &copy.GetTransform());
    EXPECT_EQ(gadget.other.Get(), &GadgetOn("B"));
    EXPECT_FALSE(gadget.spawns->IsInScene());
    EXPECT_THROW(Destroy(gadget.spawns), std::logic_error);
}

TEST_F(ContentTest, AFaultNamesItsPlaceAndLeavesTheOpenSceneAlone) {
    const auto gadget = [](const std::string& fields) {
        return R"({"name": "Bad", "components": {"Gadget": {)" + fields + "}}}";
    };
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
    };
    LoadObjects(R"({"name": "Open"})");
    for (const auto& [objects, message] : cases) {
        EXPECT_FALSE(LoadObjects(objects));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(".json: "), HasSubstr(message))));
        EXPECT_TRUE(FindObject("Open") && Scene::Current().Roots().size() == 1);
    }
}

TEST_F(ContentTest, AFieldThatNamesWhatItsCopyWouldCopyAgainIsRefused) {
    folder.Write("selfish.json", R"({"name": "Selfish", "components": {"Gadget": {"spawns": "."}}})");
    folder.Write("kit.json", R"({"name": "Kit", "components": {"Gadget": {"spawns": "Part"}},
                                 "children": [{"name": "Part"}]})");
    const auto spawning = [](const std::string& name, const std::string& spawns, const std::string& more = "") {
        return R"({"name": ")" + name + R"(", "components": {"Gadget": {"spawns": ")" + spawns + R"("}})" + more + "}";
    };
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
    EXPECT_EQ(GadgetOn("A").spawns.Get(), &Find("B"));
}

TEST_F(ContentTest, AFileIsReadToItsEndAndNotPastItsSizeLimit) {
    folder.Write("nul.json", std::string(R"({"objects": []})") + '\0' + "garbage");
    folder.Write("nul-template.json", std::string(R"({"name": "Nul12345"})") + '\0' + "garbage");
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
    WriteChain("deep", 1100, 1);
    WriteChain("self", 1100, 0);
    for (int link = 1; link < 1100; ++link) // a root that is an instance nests no objects, but templates all the same
        folder.Write("self" + std::to_string(link) + ".json",
                     R"({"template": "self)" + std::to_string(link - 1) + R"(.json", "name": "Self"})");
    std::string tenOfAHundredThousand = R"({"template": "many5.json"})";
    for (int copy = 1; copy < 10; ++copy)
        tenOfAHundredThousand += R"(, {"template": "many5.json"})";
    // Each instance copies its template's name.
    folder.Write("long-name.json", R"({"name": ")" + std::string(1 << 20, 'n') + R"("})");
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
        const int made = ObjectsMade();
        EXPECT_FALSE(LoadObjects(objects));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
        EXPECT_LT(ObjectsMade() - made, 10) << "the objects were built before they were counted";
        EXPECT_TRUE(FindObject("Open") && Scene::Current().Roots().size() == 1);
    }
}

TEST_F(ContentTest, ATemplateHoldsNoCopyOfThoseBelowItSoAChainCostsWhatTheSceneHolds) {
    WriteChain("link", 400, 1, R"(, "components": {"Gadget": {"parts": ["."]}})");
    const int made = ObjectsMade();
    ASSERT_TRUE(LoadObjects(R"({"template": "link399.json", "name": "Top"}, {"template": "link399.json"})"));
    EXPECT_EQ(ObjectsMade() - made - 2, ObjectsHeld());
    EXPECT_EQ(ObjectsHeld(), 2 * 400 * 3);
    const Gadget& leaf = *Find("Top").GetComponentsInChildren<Gadget>().back();
    EXPECT_EQ(leaf.GetSceneObject().Name(), "Leaf");
    EXPECT_EQ(leaf.parts[0].Get(), &leaf.GetTransform());
}
