/*
 * Turns a figure's JSON into one view for each drawn facing, and answers for the mirrored facings
 * from the same views. Load passes the JSON to Read, which fills the views in the order of the
 * Facing enum, joints before the parts that hang on them, and checks the names as it goes. The
 * lookups below work on what Read has stored, and DrawnFor decides which view stands for a facing.
 */
#include "engine/figure/FigureRig.h"

#include "engine/assets/AssetPack.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <set>

namespace engine
{
namespace
{

// Looks the part's bone up in `view`, so the view's joints must be filled before its first part is
// read.
FigureRig::Part ReadPart(const Data& data, const FigureRig::View& view)
{
    data.AllowOnly({"name", "sprite", "bone", "at", "pivot", "rotation", "scale", "order", "shown", "fill"});
    FigureRig::Part part;
    data.ReadIfPresent("name", part.name);
    part.sprite = data["sprite"].As<AssetRef<Sprite>>();
    if (!part.sprite)
        data["sprite"].Fail("a part needs a sprite");
    part.bone = data["bone"].String();
    const auto joint = view.joints.find(part.bone);
    if (joint == view.joints.end())
        data["bone"].Fail(fmt::format("there is no joint \"{}\" in this facing", part.bone));
    // The defaults go in before the optional reads, which replace them: a part without "at" sits
    // on its joint, and one without "pivot" takes its sprite's.
    part.at = joint->second;
    part.pivot = part.sprite->pivot();
    data.ReadIfPresent("at", part.at);
    data.ReadIfPresent("pivot", part.pivot);
    data.ReadIfPresent("rotation", part.rotation);
    // A single number scales both ways: 2 gives (2, 2).
    if (data["scale"].IsNumber())
        part.scale = Vec2(data["scale"].Float());
    else
        data.ReadIfPresent("scale", part.scale);
    data.ReadIfPresent("order", part.order);
    data.ReadIfPresent("shown", part.shownAtFirst);
    if (data.Has("shown") && part.name.empty())
        data["shown"].Fail("only a part with a name can be switched");
    if (data.Has("fill"))
    {
        const Data fill = data["fill"];
        fill.AllowOnly({"by", "from", "to", "base"});
        part.fill = fill["by"].String();
        fill.ReadIfPresent("from", part.fillFrom);
        fill.ReadIfPresent("to", part.fillTo);
        fill.ReadIfPresent("base", part.fillBase);
        if (part.name.empty())
            fill.Fail("only a part with a name can be filled");
        // An empty `fill` marks a part drawn whole, so a fill block with an empty name would be
        // lost.
        if (part.fill.empty())
            fill["by"].Fail("a fill needs the name of the value that sets it");
    }
    return part;
}

}

template class AssetKind<FigureRig>;

AssetRef<FigureRig> FigureRig::Load(const AssetFile& file)
{
    return std::make_shared<FigureRig>(Read(file.Json()));
}

FigureRig FigureRig::Read(const Data& data)
{
    data.AllowOnly({"swinging", "facings"});
    FigureRig rig;
    data.ReadIfPresent("swinging", rig.swinging);

    const Data facings = data["facings"];
    std::vector<std::string_view> drawn;
    for (int i = 0; i < drawnFacings; ++i)
        drawn.push_back(NameOf(static_cast<Facing>(i)));
    // A mirrored facing such as "W" is refused here, since the loop below would never look at it.
    for (const auto& [name, value] : facings.Members())
        if (std::ranges::find(drawn, name) == drawn.end())
            facings[name].Fail(fmt::format("the facings drawn are S, SE, E, NE and N; the others mirror them"));

    for (int i = 0; i < drawnFacings; ++i)
    {
        const Data facing = facings[NameOf(static_cast<Facing>(i))];
        if (facing.IsNull())
            facings.Fail(fmt::format("the facing {} is not drawn", NameOf(static_cast<Facing>(i))));
        facing.AllowOnly({"joints", "parts"});
        View& view = rig.views[static_cast<std::size_t>(i)];
        view.joints = facing["joints"].As<std::map<std::string, Vec2>>();
        for (const Data& part : facing["parts"].Items())
            view.parts.push_back(ReadPart(part, view));
        // Stable, so parts of equal order keep their order in the content: a, b, c with orders 0,
        // -1, 0 become b, a, c.
        std::ranges::stable_sort(view.parts, {}, &Part::order);
    }

    // Checked once the views are full; a swinging bone needs a joint in just one of them.
    const auto bones = rig.BoneNames();
    for (const std::string& bone : rig.swinging)
        if (std::ranges::find(bones, bone) == bones.end())
            data["swinging"].Fail(fmt::format("no facing has a joint \"{}\"", bone));
    return rig;
}

// The results are the first five enumerators, which is what lets ViewOf use them as an index into
// `views`: W, 6, becomes E, 2.
Facing FigureRig::DrawnFor(Facing facing)
{
    switch (facing)
    {
    case Facing::NW:
        return Facing::NE;
    case Facing::W:
        return Facing::E;
    case Facing::SW:
        return Facing::SE;
    default:
        return facing;
    }
}

const char* FigureRig::NameOf(Facing facing)
{
    static constexpr std::array names{"S", "SE", "E", "NE", "N", "NW", "W", "SW"};
    return names.at(static_cast<std::size_t>(facing));
}

// Collecting the joints is enough, as ReadPart refuses a part whose bone has no joint. The set
// drops repeats and sorts the names.
std::vector<std::string> FigureRig::BoneNames() const
{
    std::set<std::string> names;
    for (const View& view : views)
        for (const auto& [bone, joint] : view.joints)
            names.insert(bone);
    return {names.begin(), names.end()};
}

bool FigureRig::HasPart(const std::string& name) const
{
    return std::ranges::any_of(views, [&name](const View& view) {
        return std::ranges::any_of(view.parts, [&name](const Part& part) { return part.name == name; });
    });
}

}
