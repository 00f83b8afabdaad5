/*
 * Builds scenes and prefabs from markup held in strings and checks either the objects that result
 * or the error a mistake leaves. Markup goes in through addAsset, start or load builds it, and
 * find or takeErrors shows the outcome. The build list is the exception: it is read by
 * constructing Scenes directly, and there the error is thrown instead of collected. Editor records
 * its hooks in a static list that outlives a game, so its test clears the list before each part.
 */
#include "../probe.h"

using namespace platform;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Attributes of the prefab element are parameters with defaults, usable in braces, and the slot
// marks where children of the placing element go. Copy i stands at (i - 1) * gap, so the first one
// is always at 0.
constexpr std::string_view kRow = R"(<prefab count="2" gap="1.5" badge="">
  <object tag="Row">
    <Probe/>
    <repeat with="i" from="1" to="{count}"><object name="{name} {i}" position="{(i - 1) * gap} 0"/></repeat>
    <object name="Badge" if="{badge}"><Probe/></object>
    <object name="Content"><slot/></object>
  </object>
</prefab>)";

TEST(SceneFiles, APlacedPrefabTakesParametersOverridesAndChildren) {
    ProbeGame game;
    game.addAsset("prefabs/row.xml", kRow);
    game.start(R"(<object name="Plain" prefab="row"/>
                  <object name="Top" prefab="row" count="3" gap="2" badge="yes" position="0 4" layer="Interface">
                    <Probe other="/Later"/>
                    <edit path="Badge" scale="2"><remove component="Probe"/></edit>
                    <object name="Extra"/>
                  </object>
                  <object name="Later"/>)");
    // Two numbered copies plus Content; Badge is left out because Plain does not set its
    // parameter.
    EXPECT_EQ(find("Plain").childCount(), 3);
    // (2 - 1) * 1.5, from the default gap.
    EXPECT_EQ(find("Plain 2").position(), Vec3(1.5f, 0, 0));
    // With gap 2 the third copy has x = (3 - 1) * 2 = 4, while y = 4 is inherited from Top's own
    // position.
    EXPECT_EQ(find("Top 3").position(), Vec3(4, 4, 0));
    EXPECT_EQ(find("Top 3").layer().name(), "Interface");
    // The Probe written under the placing element sets fields of the prefab's own Probe; it must
    // not add a second one.
    EXPECT_EQ(find("Top").getAll<Probe>().size(), 1u);
    // Later follows Top in the markup, so a reference can be resolved only after the objects
    // behind it exist.
    EXPECT_EQ(probe("Top").other.get(), &find("Later"));
    EXPECT_EQ(find("Top/Badge").scale(), Vec3(2));
    EXPECT_FALSE(find("Top/Badge").tryGet<Probe>());
    EXPECT_TRUE(tryFind("Top/Content/Extra"));
}

TEST(SceneFiles, AMistakeNamesItsFileLineAndObject) {
    const struct {
        const char* line;
        const char* complaint;
    } mistakes[] = {
        {R"(<Nonsense/>)", "Nonsense"},
        {R"(<Probe colour="red"/>)", "colour"},
        {R"(<Probe frames="perhaps"/>)", "perhaps"},
        {R"(<Probe other="Nowhere"/>)", "Nowhere"},
        {R"(<Probe other="/Nowhere"/>)", "Nowhere"},
        {R"(<Sprite image="ui/missing"/>)", "ui/missing"},
        {R"(<AudioSource clip="missing"/>)", "missing"},
        {R"(<Animator file="missing"/>)", "missing"},
        {R"(<object model="missing"/>)", "missing"},
        {R"(<object prefab="missing"/>)", "missing"},
        {R"(<object prefab="../../secret"/>)", "secret"},
        {R"(<object prefab="row" width="2"/>)", "width"},
        {R"(<object prefab="broken"/>)", "contains itself"},
        {R"(<object position="1 2 3 4"/>)", "1 2 3 4"},
        {R"(<object position="{1 +} 0"/>)", "1 +"},
        {R"(<object name="{unknown}"/>)", "unknown"},
    };
    ProbeGame game;
    game.addAsset("prefabs/row.xml", kRow);
    for (const auto& [line, complaint] : mistakes) {
        // Replaces the previous case's asset. The row prefab stays in place, since the width case
        // needs a prefab that loads but has no such parameter.
        game.addAsset("prefabs/broken.xml", fmt::format("<prefab>\n<object>\n{}\n</object>\n</prefab>", line));
        game.restart();
        game.load(R"(<object name="Crate" prefab="broken"/>)");
        EXPECT_THAT(game.takeErrors(),
                    ElementsAre(AllOf(HasSubstr("prefabs/broken.xml:3"), HasSubstr("Crate"), HasSubstr(complaint))))
            << line;
        EXPECT_TRUE(platform::game().broken());
    }
}

TEST(SceneFiles, ABuildListNamesEachSceneOnce) {
    const struct {
        const char* second;
        const char* complaint;
    } lists[] = {{R"(<scene index="1" name="Menu" file="menu"/>)", "name"},
                 {R"(<scene index="0" name="Other" file="menu"/>)", "index 0"},
                 {R"(<scene index="1" name="Other" file="missing"/>)", "missing"}};
    ProbeGame game;
    game.addAsset("scenes/menu.xml", "<scene/>");
    for (const auto& [second, complaint] : lists) {
        game.addAsset("scenes/build_list.xml",
                      fmt::format("<scenes>\n<scene index=\"0\" name=\"Menu\" file=\"menu\"/>\n{}\n</scenes>", second));
        EXPECT_THAT([] { Scenes(); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("scenes/build_list.xml:3"), HasSubstr(complaint))))
            << second;
    }
}

TEST(SceneFiles, ABuildThatOutgrowsItsBudgetOfObjectsNamesTheLineThatDoes) {
    ProbeGame game;
    game.addAsset("prefabs/crowd.xml", R"(<prefab>
  <object>
    <repeat with="i" from="1" to="40"><object name="Twin" prefab="crowd_row"/></repeat>
  </object>
</prefab>)");
    game.addAsset("prefabs/crowd_row.xml", R"(<prefab>
  <object>
    <repeat with="i" from="1" to="50">
      <repeat with="j" from="1" to="60"><object name="Face {i} {j}"/></repeat>
    </repeat>
  </object>
</prefab>)");
    game.load(R"(<object name="Square" prefab="crowd"/>)");
    EXPECT_THAT(game.takeErrors(), ElementsAre(AllOf(HasSubstr("prefabs/crowd_row.xml:4"), HasSubstr("Square/Twin"),
                                                     HasSubstr("at most 100000 objects"))));
    EXPECT_TRUE(platform::game().broken());
}

TEST(SceneFiles, MalformedMarkupIsAnErrorWithItsLine) {
    ProbeGame game;
    game.addAsset("prefabs/cut.xml", "<prefab>\n<object>\n<Probe other=\"");
    game.load(R"(<object prefab="cut"/>)");
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("prefabs/cut.xml:3")));
}

}  // namespace

namespace {

/// Notes its edit hook with what it can see of the build then.
class Editor : public Behaviour {
public:
    static inline std::vector<std::string> notes;

    static void describe(Type<Editor>& type) { type.field("other", &Editor::other); }

    Ref<Object> other;

private:
    // Notes whether the reference is already resolved and whether the object is still inactive,
    // the two things an edit hook may rely on.
    void onEdit() override {
        notes.push_back(fmt::format("{}:edit-{}-{}", object().name(), other ? other->name() : "none",
                                    object().active() ? "awake" : "asleep"));
        // Adds a component while the hooks are running. The new Editor gets no edit hook in this
        // build; if it did, each one would add another without end.
        if (object().name() == "Grower") object().add<Editor>();
    }
    void onCreate() override { notes.push_back(object().name() + ":create"); }
};

}  // namespace

TEST(SceneFiles, EditHooksRunOnceABuildIsCompleteAndBeforeItWakes) {
    Editor::notes.clear();
    TestGame game(registryOf<Editor>());
    game.addAsset("prefabs/pair.xml",
                  R"(<prefab><object name="Pair"><object name="First"><Editor other="../Second"/></object>
                                         <object name="Second"/></object></prefab>)");
    game.load(R"(<object name="Early"><Editor other="/Late"/></object>
                 <object name="Grower"><Editor/></object>
                 <object name="Late"/>)");
    // Both edit hooks come before the first create, and Early already sees Late, which stands last
    // in the scene. Grower is created twice, for its own Editor and the one it added, yet edited
    // once.
    EXPECT_THAT(Editor::notes, ElementsAre("Early:edit-Late-asleep", "Grower:edit-none-asleep", "Early:create",
                                           "Grower:create", "Grower:create"));
    // A prefab placed at run time runs its own hooks; the objects that were there run theirs no more.
    Editor::notes.clear();
    placePrefab("pair", &find("Late"));
    EXPECT_THAT(Editor::notes, ElementsAre("First:edit-Second-asleep", "First:create"));
}
