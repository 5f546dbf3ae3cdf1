/*
 * Reads ranges, colours and bursts from their written forms and draws one particle's share of
 * them. The draws use Random::Looks, so they leave the Play generator's sequence alone.
 */
#include "engine/particles/Particle.h"

#include "engine/describe/Description.h"
#include "engine/math/Random.h"

namespace engine
{

ParticleRange ParticleRange::Read(const Data& data)
{
    const auto ends = data.As<Vec2>();
    return {ends.x, ends.y};
}

float ParticleRange::Draw() const
{
    // Equal ends use up no random number.
    return min == max ? min : At(Random::Looks().Value());
}

ParticleColor ParticleColor::Read(const Data& data)
{
    // An array of numbers alone is one colour, not a list; an empty array also goes this way.
    if (data.IsString() || (data.IsArray() && std::ranges::all_of(data.Items(), &Data::IsNumber)))
        return data.As<Color>();

    if (data.IsObject() && data.Has("gradient"))
    {
        data.AllowOnly({"gradient"});
        return ParticleColor(data["gradient"].As<Gradient>());
    }

    ParticleColor result;
    result.blends = !data.IsObject();
    if (data.IsObject())
        data.AllowOnly({"oneOf"});
    result.colors = (result.blends ? data : data["oneOf"]).As<std::vector<Color>>();
    if (result.colors.empty())
        data.Fail("a colour is expected");
    return result;
}

Color ParticleColor::Draw() const
{
    Random& random = Random::Looks();
    if (gradient)
        return gradient->Evaluate(random.Value());
    // Must come before the blend, which needs two neighbours.
    if (colors.size() == 1)
        return color();
    if (!blends)
        return colors.at(random.Index(colors.size()));
    // Of three colours it picks 0 or 1, so the next one exists.
    const int from = random.Index(colors.size() - 1);
    return Lerp(colors.at(from), colors.at(from + 1), random.Value());
}

ParticleBurst ParticleBurst::Read(const Data& data)
{
    const auto parts = data.Items();
    if (parts.size() != 2)
        data.Fail("[time, count] is expected");
    return {parts[0].Float(), ParticleRange::Read(parts[1])};
}

}
