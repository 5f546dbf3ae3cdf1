/*
 * Checks that templates written as JSON become objects and that a mistake in one is reported
 * usefully. A pack is opened from strings, a Lamp is found in it as a source that never wakes, and
 * Instantiate makes live copies whose inner references point into the copy. What Lamp and Wick
 * describe decides which of their members are read from JSON and carried over by a copy.
 */
#include "engine/scene/Probe.h"

namespace probes
{

enum class Glow
{
    Out = -1,
    Dim,
    Bright
};

struct Wick
{
    // The description reaches into the elements of the list, so each wick's holder can be read by
    // name and pointed at the copy's own Cup.
    static void Describe(Description<Wick>& d) { d.Field("holder", &Wick::holder); }

    Ref<SceneObject> holder;
};

class Lamp : public Component
{
public:
    static void Describe(Description<Lamp>& d)
    {
        d.Field("glow", &Lamp::glow);
        d.Field("wicks", &Lamp::wicks);
        d.Field("spare", &Lamp::spare);
        d.Field("onTap", &Lamp::onTap);
        d.Operation("SetGlow", &Lamp::SetGlow);
    }

    void OnWake() override
    {
        // Noted at waking, so a test can tell whether the fields and references were already in
        // place by then.
        wicksAtWake = wicks.size();
        holderAtWake = wicks.empty() ? nullptr : wicks.front().holder;
    }
    void SetGlow(Glow value) { glow = value; }

    Glow glow = Glow::Dim;
    std::vector<Wick> wicks;
    Ref<Lamp> spare;
    Callback onTap;
    std::size_t wicksAtWake = 0;
    Ref<SceneObject> holderAtWake;
    // Left out of Describe on purpose of the test: a copy starts again from 0, whatever the
    // original holds.
    int undescribed = 0;
};

namespace
{

constexpr const char* lampTemplate = R"({
    "parameters": {"glow": "Dim"},
    "components": {"Lamp": {"glow": "${glow}", "wicks": [{"holder": "Cup"}], "spare": "@lamps/Tall",
                            "onTap": {"call": "SetGlow", "argument": "Out"}}},
    "children": {"Foot": {"children": {"Cup": {}}}, "Shade": {}}})";

TEST(Template, ExtendsAnotherAndIsCopiedWithItsReferencesRemapped)
{
    support::OpenPack("lamps",
                      {{"Lamp.template.json", lampTemplate},
                       {"more/All.templates.json", R"({"Tall": {"extends": "lamps/Lamp", "parameters": {"glow": "Bright"},
                                                                  "children": {"Shade": null, "Foot": {"scale": 2}}}})"}});
    // The pack spells the name "Tall", so the search does not mind upper and lower case.
    const auto source = Assets::Find<Lamp>("lamps/tall");
    ASSERT_TRUE(source);
    EXPECT_FALSE(FindComponent<Lamp>(true));
    EXPECT_EQ(source->wicksAtWake, 0u);

    const auto lamp = Instantiate(source);
    EXPECT_EQ(lamp->Owner().Name(), "Tall(Clone)");
    EXPECT_EQ(lamp->glow, Glow::Bright);
    EXPECT_EQ(lamp->wicksAtWake, 1u);
    // Setting Shade to null in the extending template removes it, while Foot is merged and keeps
    // its Cup, which takes on the scale of 2.
    EXPECT_EQ(lamp->Owner().ChildCount(), 1);
    EXPECT_EQ(lamp->wicks.at(0).holder, lamp->Owner().Find("Foot/Cup"));
    EXPECT_EQ(lamp->holderAtWake, lamp->wicks.at(0).holder) << "wake comes once the copy is linked";
    EXPECT_EQ(lamp->wicks.at(0).holder->WorldScale(), Vec3(2));

    // Runs SetGlow with Out on this lamp alone, which is why the source below is still Bright.
    lamp->onTap();
    lamp->undescribed = 3;
    lamp->spare = Make<Lamp>();
    const auto copy = Instantiate(lamp);
    EXPECT_EQ(source->glow, Glow::Bright);
    EXPECT_EQ(copy->glow, Glow::Out);
    EXPECT_EQ(copy->undescribed, 0);
    // A reference to something outside the copied tree stays as it is, while the callback's
    // target, which lies inside, becomes the copy.
    EXPECT_EQ(copy->spare, lamp->spare);
    EXPECT_EQ(copy->onTap.target, copy);
}

TEST(Template, AMistakeNamesItsFileAndWhatIsWrong)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": {"Lump": {}}})", "Lump"},
        {R"({"components": {"Lamp": {"glwo": "Dim"}}})", "glwo"},
        {R"({"components": {"Lamp": {"glow": "Blinding"}}})", "Blinding"},
        {R"({"components": {"Lamp": {"spare": "Nowhere"}}})", "Nowhere"},
        {R"({"components": {"Lamp": {"onTap": "Explode"}}})", "Explode"},
        {R"({"components": {"SpriteRenderer": {"sprite": "bad/unpainted"}}})", "bad/unpainted"},
        {R"({"extends": "bad/Bad"})", "circle"},
        {R"({"children": )", "parse error"},
    };
    for (const auto& [text, word] : cases)
    {
        // The watch must exist before the pack is loaded, as it is the log that has to name both
        // the file and the wrong word.
        const support::LogWatch log;
        EXPECT_FALSE(support::OpenPack("bad", {{"Bad.template.json", text}})->Load<SceneObject>("Bad"));
        EXPECT_THAT(log.text, testing::AllOf(testing::HasSubstr("bad/Bad.template.json"), testing::HasSubstr(word)));
    }
}

}
}

// An explicit instantiation must stand in a namespace that encloses its template, so it is written
// out here with full names.
template class engine::Registered<probes::Lamp>;
