/*
 * Loads small scenes whose references are null or point at the wrong kind of object, and checks
 * that loading refuses them with an error that names the exact place. Each scene is JSON text
 * built around a real template with one member changed. The first test walks a table of such
 * scenes, and the second shows when a null in a template is still acceptable.
 */
#include "game/GameRun.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The systems follow these without a test, from the first frame on or only at the win: a level that lacks one could
// not start, or not end.
TEST(LevelContent, AReferenceThatALevelFollowsWithoutATestIsRefusedAtLoad) {
    // The value goes into the JSON as it stands, so a string must bring its own quotes: "null"
    // clears the field, while R"(".")" names an object.
    const auto withTemplate = [](const std::string& field, const std::string& value) {
        return R"({"template": "templates/level.json", "components": {"TemplateReferences": {")" + field +
               "\": " + value + "}}}";
    };
    // The player is a child within the level template, so the change goes through "overrides" by
    // the child's name, and the error's path runs through "overrides.Player" too.
    const auto withPlayer = [](const std::string& field) {
        return R"({"template": "templates/level.json", "overrides": {"Player": {"components": {"PlayerSerialized": {")" +
               field + R"(": null}}}}})";
    };
    const std::string references = R"(objects["templates/level.json"].components.TemplateReferences: )";
    const std::string player = R"(objects["templates/level.json"].overrides.Player.components.PlayerSerialized: )";
    // Each pair is a scene and a part of the error it must give. A reference may be "." for the
    // level's own root, the name of an object in the level, or the path of another template, and
    // the table tries all three on webRendererTemplate.
    const std::pair<std::string, std::string> cases[] = {
        {withPlayer("leftHandPlumber"), player + "leftHandPlumber must be set"},
        {withPlayer("rightHandPlumber"), player + "rightHandPlumber must be set"},
        {withTemplate("webRendererTemplate", "null"), references + "webRendererTemplate must be set"},
        {withTemplate("webRendererTemplate", R"(".")"),
         references + R"(webRendererTemplate names "Level", which has no WebRendererMono at its root)"},
        {withTemplate("webRendererTemplate", R"("Player")"),
         references + R"(webRendererTemplate names "Player", which has no WebRendererMono)"},
        {withTemplate("webRendererTemplate", R"("templates/platform.json")"),
         references + R"(webRendererTemplate names "Platform", which has no WebRendererMono)"},
        {withTemplate("webRendererTemplate", R"("templates/lever.json")"),
         references + R"(webRendererTemplate names "Lever", which has no WebRendererMono)"},
        {withTemplate("levelCompletePopupTemplate", "null"), references + "levelCompletePopupTemplate must be set"},
        {withTemplate("levelFailedPopupTemplate", R"("templates/hit-effect.json")"),
         references + R"(levelFailedPopupTemplate names "HitEffect", which has no SceneObjectEntity at its root)"},
        {withTemplate("enemyHitEffectTemplate", R"("templates/web.json")"),
         references + R"(enemyHitEffectTemplate names "Web", which has no ParticleSystem at its root)"},
        {R"({"template": "templates/hud.json",
             "overrides": {"LevelNumber": {"components": {"TextSerialized": {"richUIText": null}}}}})",
         R"(objects["templates/hud.json"].overrides.LevelNumber.components.TextSerialized: one of text, richText and )"
         "richUIText must be set"},
    };
    // One run serves all the cases, so a refused load must leave the run fit for the next.
    // ElementsAre with a single matcher also fails a case that reports a second error.
    GameRun run;
    for (const auto& [level, message] : cases) {
        SCOPED_TRACE(level);
        EXPECT_FALSE(run.LoadObjects(level));
        EXPECT_THAT(run.TakeErrors(), ElementsAre(AllOf(HasSubstr("scene.json: "), HasSubstr(message))));
    }
}

// The gate's bar is an object of its own, which a template of the level's may leave to each of its instances.
TEST(LevelContent, ATemplateOfALevelsOwnMayLeaveTheGatesBarToEachInstance) {
    GameRun run;
    // The template file itself holds the null. The first instance fills it with "Bar" and loads;
    // the second leaves it null and is refused under its own name, "Gate7".
    const std::string loose = run.folder.Write("loose-gate.json", R"({"template": "templates/gate.json",
        "components": {"JointPlatformSerialized": {"gateObject": null}}})");
    EXPECT_TRUE(run.LoadObjects(R"({"template": ")" + loose +
                                R"(", "components": {"JointPlatformSerialized": {"gateObject": "Bar"}}})"));
    EXPECT_FALSE(run.LoadObjects(R"({"template": ")" + loose + R"(", "name": "Gate7"})"));
    // Errors are taken only after both loads, so this one entry also shows that the first load
    // reported nothing.
    EXPECT_THAT(
        run.TakeErrors(),
        ElementsAre(HasSubstr(R"(scene.json: objects["Gate7"]: JointPlatformSerialized: gateObject must be set)")));
}
