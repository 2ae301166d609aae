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

struct Gadget : Behaviour {
    int size = 1;
    Mood mood = Mood::Calm;
    std::shared_ptr<const Paint> paint;
    Ref<Gadget> other;
    std::vector<Ref<Transform>> parts;
    Ref<SceneObject> spawns;

    void Fields(FieldVisitor& visit) override {
        visit("size", size);
        visit("mood", mood);
        visit("paint", paint);
        visit("other", other);
        visit("parts", parts);
        visit("spawns", spawns);
    }
    void OnValidate() override {
        if (size < 0)
            throw std::invalid_argument("size must not be negative");
    }
};

struct ContentTest : testing::Test, TestRun {
    ContentTest() : TestRun([](ComponentTypes& types) { types.Add<Gadget>(); }) {
        Content::Current().folder = folder.Path();
        folder.Write("paints.json", R"({"red": {"color": "#ff000080"}})");
        folder.Write("loop.json", R"({"name": "Loop", "children": [{"template": "loop.json"}]})");
        folder.Write("toy.json", R"({"name": "Toy", // a comment
            "components": {"Gadget": {"size": 2, "paint": "paints.json#red", "parts": [".", "Arm/Hand"]}},
            "children": [{"name": "Arm", "children": [{"name": "Hand"}]}, {"name": "Hand"}]})");
    }

    static Gadget& GadgetOn(std::string_view name) { return *Find(name).GetComponent<Gadget>(); }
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
        {gadget(R"("mood": "Glad")"), "expected one of: Calm, Cross"},
        {gadget(R"("paint": {"color": "#12345g"})"), "paint.color: expected a colour"},
        {gadget(R"("paint": "paints.json#blue")"), R"(Gadget.paint: paints.json has no member "blue")"},
        {gadget(R"("parts": [".", "Nobody"])"), R"(parts[1]: no object is named "Nobody")"},
        {gadget(R"("other": "X")") + R"(, {"name": "X"})", R"("X" has no Gadget)"},
        {gadget(R"("other": "X")") + R"(, {"name": "X"}, {"name": "X"})", R"(several objects are named "X")"},
        {R"({"name": "Bad", "components": {"Gizmo": {}}})", "components.Gizmo: unknown component type"},
        {R"({"name": "Bad", "layer": "Lava"})", R"(no layer "Lava")"},
        {R"({"name": "Bad", "position": [1, 1e99, 2]})", "position[1]: the number is too large"},
        {R"({"position": [0, 0, 0]})", R"(objects[0]: "name" is missing)"},
        {R"({"template": "gone.json"})", "gone.json: the file is missing"},
        {R"({"template": "loop.json"})",
         R"(loop.json: "Loop".children["loop.json"].template: loop.json contains itself)"},
        {R"({"name": "Bad",)", "scene.json: parse error at line 2"},
        {std::string(5000, '['), "scene.json: nested too deeply"},
    };
    LoadObjects(R"({"name": "Open"})");
    for (const auto& [objects, message] : cases) {
        EXPECT_FALSE(LoadObjects(objects));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(".json: "), HasSubstr(message))));
        EXPECT_TRUE(FindObject("Open") && Scene::Current().Roots().size() == 1);
    }
}
