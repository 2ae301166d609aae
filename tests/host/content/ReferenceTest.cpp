#include "host/content/Content.h"
#include "host/scene/Behaviour.h"
#include "support/TestRun.h"

using namespace Host;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Pointer : Behaviour {
    Ref<SceneObject> target;

    void Fields(FieldVisitor& visit) override { visit("target", target); }
};

std::string PathOf(const SceneObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

struct ReferenceTest : testing::Test, TestRun {
    ReferenceTest() : TestRun([](ComponentTypes& types) { types.Add<Pointer>(); }) {}

    /// Names repeat at several depths, and in two roots. `from` is given a pointer with that reference.
    bool Load(const std::string& from, const std::string& reference) {
        const auto pointer = [&](const std::string& name) {
            return name == from ? R"(, "components": {"Pointer": {"target": ")" + reference + "\"}}" : "";
        };
        return LoadObjects(R"(
            {"name": "Top", "children": [
                {"name": "Mid")" +
                           pointer("Mid") + R"(, "children": [
                    {"name": "Low", "children": [{"name": "Deep"}, {"name": "Twin"}, {"name": "Twin"}]},
                    {"name": "Item"}]},
                {"name": "Item"},
                {"name": "Side", "children": [{"name": "Deep"}]},
                {"name": "Lone"}]},
            {"name": "Far")" +
                           pointer("Far") + R"(, "children": [{"name": "Lone"}, {"name": "Stray"}]},
            {"name": "Other", "children": [{"name": "Stray"}]})");
    }
};

} // namespace

TEST_F(ReferenceTest, NamesTheNearestObjectBelowTheOneThatRefersOrElseBelowEachParentInTurn) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Mid", "Item", "Top/Mid/Item"},     // below the one that refers, before what is below its parent
        {"Mid", "Deep", "Top/Mid/Low/Deep"}, // however deep that is
        {"Mid", "Lone", "Top/Lone"},         // below the parent, before another root
        {"Far", "Lone", "Far/Lone"},         // and so from the other root
        {"Mid", "Mid", "Top/Mid"},           // the one that refers is at or below itself
        {"Mid", "Top", "Top"},               // as a parent is
        {"Mid", ".", "Top/Mid"},             //
        {"Mid", "./Low/Deep", "Top/Mid/Low/Deep"},
        {"Mid", "Side/Deep", "Top/Side/Deep"}, // the first name is the nearest, the rest anywhere below it
        {"Far", "Mid/Deep", "Top/Mid/Low/Deep"},
        {"Far", "Top/Mid/Item", "Top/Mid/Item"},
    };
    for (const auto& [from, reference, meant] : cases) {
        ASSERT_TRUE(Load(from, reference)) << from << " names " << reference;
        EXPECT_EQ(PathOf(*Find(from).GetComponent<Pointer>()->target), meant) << from << " names " << reference;
    }
}

TEST_F(ReferenceTest, AReferenceMeansOneObjectOrIsAnError) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Mid", "Twin", R"(several objects are named "Twin")"},   // equally near, below the one that refers
        {"Mid", "Stray", R"(several objects are named "Stray")"}, // in two roots
        {"Far", "Deep", R"(several objects are named "Deep")"},   // at two depths of another root
        {"Mid", "Low/Twin", R"(several objects are named "Twin")"},
        {"Mid", "Nobody", R"(no object is named "Nobody")"},
        {"Mid", "Low/Item", R"(no object is named "Item")"}, // the rest of a path is only searched for below
        {"Mid", "Mid/Mid", R"(no object is named "Mid")"},   // and not at the object itself
        {"Mid", "Low/", R"(no object is named "")"},
    };
    for (const auto& [from, reference, message] : cases) {
        EXPECT_FALSE(Load(from, reference)) << from << " names " << reference;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message))) << from << " names " << reference;
    }
}
