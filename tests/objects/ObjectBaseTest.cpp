/*
 * Pins down how a map object decides whether an event's target text means it, using objects that
 * have little more than a name and an id. One table sends each target through CompareId and
 * CompareNameId, both as a string and wrapped in std::any. The other tests cover values that are
 * not accepted as text, and a parent change that finds no area. In the table no target matches in
 * both ways: a bare number goes by id, a name with a number goes by name and id.
 */
#include "engine/describe/Description.h"
#include "objects/base/ObjectBaseScriptController.h"
#include "support/Support.h"

namespace game
{
/// An object of the map that shows nothing, for the tests by which objects pick out the events meant for them.
class ProbeObject final : public ObjectBaseScriptController
{
public:
    static void Describe(Description<ProbeObject>&) {}
    // The overrides do nothing, so what the tests see comes from the base class, the name and the
    // id alone.
    void Init(const CharacterOrObject&, float, float, bool, bool) override {}
    void Init(const std::string&, float, float, bool) override {}
    void Fill(const FillObject&) override {}
    void RefreshInEditor(const std::vector<AssetRef<SpriteAtlas>>&) override {}
    void Load() override {}
    void LoadForce() override {}
    void Unload() override {}
};

namespace
{

Ref<ProbeObject> MakeObject(const std::string& name, int id)
{
    const auto object = SceneObject::Create(name)->AddComponent<ProbeObject>();
    object->id = id;
    return object;
}

// Zero stands for any id: "0" reaches all four objects and "Lamp_0" all three lamps, while
// "Lamp_3" reaches lamp 3 only. "00" reaches nobody, not even lamp 0, and neither does a name
// without a number.
TEST(MapObjectTargets, AnEventReachesTheObjectsThatItsTargetNames)
{
    const auto lamp3 = MakeObject("Lamp", 3);
    const auto lamp4 = MakeObject("Lamp", 4);
    const auto lamp0 = MakeObject("Lamp", 0);
    // Shares its id with lamp3 but not its name, so a comparison that ignored either half would
    // show up.
    const auto bench3 = MakeObject("Bench", 3);
    struct Case
    {
        std::string target;
        // Expected answers of CompareId and CompareNameId; index i belongs to objects[i], so the
        // two orders must stay the same.
        bool byId[4], byNameId[4];
    };
    // The objects in the order lamp 3, lamp 4, lamp 0, bench 3.
    const Case cases[] = {
        {"3", {true, false, false, true}, {false, false, false, false}},
        {"0", {true, true, true, true}, {false, false, false, false}},
        {"00", {false, false, false, false}, {false, false, false, false}},
        {"Lamp_3", {false, false, false, false}, {true, false, false, false}},
        {"Lamp_0", {false, false, false, false}, {true, true, true, false}},
        {"Bench_0", {false, false, false, false}, {false, false, false, true}},
        {"Lamp", {false, false, false, false}, {false, false, false, false}},
    };
    const Ref<ProbeObject> objects[] = {lamp3, lamp4, lamp0, bench3};
    for (const Case& c : cases)
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(objects[i]->CompareId(c.target), c.byId[i]) << c.target << " by id, object " << i;
            EXPECT_EQ(objects[i]->CompareId(std::any(c.target)), c.byId[i]) << c.target << " untyped, object " << i;
            EXPECT_EQ(objects[i]->CompareNameId(c.target), c.byNameId[i]) << c.target << " by name and id, object " << i;
            EXPECT_EQ(objects[i]->CompareNameId(std::any(c.target)), c.byNameId[i]) << c.target << " untyped";
        }
    // The integer overload treats 0 as any id too, so it accepts a lamp whose id is 4.
    EXPECT_TRUE(lamp4->CompareId(0));
    EXPECT_TRUE(lamp4->CompareId(4));
    EXPECT_FALSE(lamp4->CompareId(3));
    EXPECT_EQ(lamp0->GetNameId(), "Lamp_0");
    EXPECT_EQ(lamp0->GetNameZeroId(), "Lamp_0");
    EXPECT_EQ(lamp4->GetNameId(), "Lamp_4");
}

TEST(MapObjectTargets, OnlyATextCanBeATarget)
{
    const auto lamp = MakeObject("Lamp", 0);
    // The lamp's id is 0, so the int and the string_view would match if they were converted;
    // std::any_cast needs the exact type.
    for (const std::any& target : {std::any(), std::any(0), std::any(std::string_view("0"))})
    {
        EXPECT_FALSE(lamp->CompareId(target));
        EXPECT_FALSE(lamp->CompareNameId(target));
    }
    // This std::any holds a const char*, not a std::string, and is still accepted.
    EXPECT_TRUE(lamp->CompareNameId(std::any("Lamp_0")));
}

TEST(MapObjectTargets, AnObjectStaysWhereItIsWithoutItsAreaOrParent)
{
    const auto lamp = MakeObject("Lamp", 0);
    const auto holder = SceneObject::Create("Holder");
    // A real parent is set first, so that losing it can be told from never having had one.
    lamp->Owner().SetParent(holder);
    lamp->SetParent("NoSuchArea", "Lanterns");
    EXPECT_EQ(lamp->Owner().Parent().Get(), holder.Get());
}

}
}

// An explicit instantiation must stand in a namespace that encloses its template, hence after game
// is closed.
template class engine::Registered<game::ProbeObject>;
