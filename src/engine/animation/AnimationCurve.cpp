/*
 * Turns the short and long ways of writing keys into one list of timed keys. ReadKeys does this
 * for clip tracks too, leaving values as data; ReadCurveKeys converts them for curves and
 * gradients, over a span of 1.
 */
#include "engine/animation/AnimationCurve.h"

#include "engine/describe/Description.h"

namespace engine
{

namespace
{

template <class T>
std::vector<Keyframe<T>> ReadCurveKeys(const Data& data)
{
    std::vector<Keyframe<T>> keys;
    for (const auto& key : ReadKeys(data, 1, Ease::Linear))
        keys.push_back({key.time, key.value.As<T>(), key.ease});
    return keys;
}

}

// An array is taken as a list, so a constant vector must stand inside a key: [[0, [1, 2]]]. An
// empty array gives no keys.
std::vector<Keyframe<Data>> ReadKeys(const Data& data, float length, Ease defaultEase)
{
    if (!data.IsArray())
        return {{0, data}};

    const std::vector<Data> items = data.Items();
    std::vector<Keyframe<Data>> keys;
    for (const Data& item : items)
    {
        if (item.IsArray() != items.front().IsArray())
            item.Fail("keys and bare values cannot be mixed");
        if (!item.IsArray())
        {
            // [0, 1, 0] over a length of 1 gives the times 0, 0.5 and 1. The first is set apart
            // because a single value would divide 0 by 0.
            const float share = keys.empty() ? 0 : static_cast<float>(keys.size()) / static_cast<float>(items.size() - 1);
            keys.push_back({share * length, item, defaultEase});
            continue;
        }
        const std::vector<Data> parts = item.Items();
        if (parts.size() != 2 && parts.size() != 3)
            item.Fail("[time, value] or [time, value, \"Ease\"] is expected");
        // Equal times are allowed.
        if (!keys.empty() && parts[0].Float() < keys.back().time)
            item.Fail("keys must be in order of time");
        keys.push_back({parts[0].Float(), parts[1], parts.size() == 3 ? parts[2].As<Ease>() : defaultEase});
    }
    return keys;
}

AnimationCurve AnimationCurve::Read(const Data& data)
{
    // The ease sits on the second key, the one it leads up to.
    if (data.IsString())
        return {{{0, 0}, {1, 1, data.As<Ease>()}}};
    return data.IsNull() ? AnimationCurve() : AnimationCurve{ReadCurveKeys<float>(data)};
}

Gradient Gradient::Read(const Data& data)
{
    if (!data.IsObject())
        return data.IsNull() ? Gradient() : Gradient{ReadCurveKeys<Color>(data)};
    data.AllowOnly({"colors", "alphas"});
    Gradient gradient;
    // Either part may be absent: without colours the gradient is white, without alphas the colours
    // keep their own.
    if (data.Has("colors"))
        gradient.keys = ReadCurveKeys<Color>(data["colors"]);
    if (data.Has("alphas"))
        gradient.alphaKeys = ReadCurveKeys<float>(data["alphas"]);
    return gradient;
}

}
