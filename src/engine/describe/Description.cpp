/*
 * Turns JSON values into the plain types, object references and callbacks that described fields
 * hold. The ReadPlain overloads are the leaves that the templates in the header end in, and the
 * vector-like ones share ReadNumbers. Callback::Read splits its text into an object and an
 * operation and relies on ResolvePath for the object, which needs a Data with an origin.
 * Mismatches are reported through Data::Fail, so they carry the file and place.
 */
#include "engine/describe/Description.h"

#include <fmt/format.h>

namespace engine
{
namespace
{

/// Fills at least `least` of the numbers from a list, or all of them from one number.
void ReadNumbers(const Data& data, std::initializer_list<float*> numbers, std::size_t least)
{
    // One number fills every component: 2 read into a Vec3 gives (2, 2, 2).
    if (data.IsNumber())
    {
        for (float* number : numbers)
            *number = data.Float();
        return;
    }
    const auto items = data.Items();
    if (items.size() < least || items.size() > numbers.size())
        data.Fail(fmt::format("{} numbers are expected", numbers.size()));
    // Numbers beyond the end of a shorter list keep their old values, so the caller's defaults
    // matter.
    for (std::size_t i = 0; i < items.size(); ++i)
        *numbers.begin()[i] = items[i].Float();
}

// Goes through the whole subtree without stopping at the first match, because ResolvePath must
// notice a second one.
void CollectPathEnds(SceneObject& object, std::string_view path, std::vector<Ref<SceneObject>>& matches)
{
    if (auto match = object.Find(path))
        matches.push_back(std::move(match));
    for (const auto& child : object.ChildList())
        CollectPathEnds(*child, path, matches);
}

}

Ref<SceneObject> ResolvePath(const Data& place, std::string_view path)
{
    if (!place.Origin())
        place.Fail("only a template can refer to an object by path");
    if (auto exact = place.Origin()->Find(path))
        return exact;

    // A path that starts with a dot is relative to the origin and gets no wider search; it has
    // failed if the exact lookup found nothing.
    for (Ref<SceneObject> scope = place.Origin(); scope && !path.starts_with('.'); scope = scope->Parent())
    {
        if (auto exact = scope->Find(path))
            return exact;
        std::vector<Ref<SceneObject>> matches;
        CollectPathEnds(*scope, path, matches);
        // The nearest scope with a match decides: two matches there are an error, even if an
        // ancestor has an exact one.
        if (matches.size() > 1)
            place.Fail(fmt::format("\"{}\" could be {} or {}", path, matches[0]->Path(), matches[1]->Path()));
        if (!matches.empty())
            return matches.front();
    }
    place.Fail(fmt::format("there is no object \"{}\"", path));
}

Argument ReadArgument(const Data& data)
{
    if (data.IsNull())
        return {};
    if (data.IsBool())
        return data.Bool();
    return data.IsNumber() ? Argument(data.Float()) : Argument(data.String());
}

Callback Callback::Read(const Data& data)
{
    if (data.IsNull())
        return {};
    if (data.IsObject())
        data.AllowOnly({"call", "argument"});
    const std::string text = data.IsObject() ? data["call"].String() : data.String();
    const std::size_t colon = text.rfind(':');
    const bool namesObject = colon != std::string::npos;
    // Without a colon, npos + 1 wraps to 0 and the whole text is the operation. "Door:Open" splits
    // into the object "Door" and the operation "Open".
    const std::string operation = text.substr(colon + 1);

    // A named object is the only one tried. Otherwise the search starts at the origin and climbs
    // through its parents, and the first component with the operation is taken.
    for (auto object = ResolvePath(data, namesObject ? text.substr(0, colon) : "."); object;
         object = namesObject ? nullptr : object->Parent())
        for (const auto& component : object->Components())
            if (component->Class().FindOperation(operation))
                return {component, operation, ReadArgument(data["argument"])};
    data.Fail(fmt::format("no component describes the operation \"{}\"", text));
}

void Callback::operator()(const Argument& given) const
{
    // An argument written in the content wins over the one given by the caller. A callback without
    // a target does nothing.
    if (target)
        target->CallOperation(operation, std::holds_alternative<std::monostate>(argument) ? given : argument);
}

namespace detail
{

void ReadPlain(const Data& data, bool& value)
{
    value = data.Bool();
}

void ReadPlain(const Data& data, float& value)
{
    value = data.Float();
}

void ReadPlain(const Data& data, double& value)
{
    value = data.Float();
}

void ReadPlain(const Data& data, std::string& value)
{
    value = data.String();
}

void ReadPlain(const Data& data, Vec2& value)
{
    ReadNumbers(data, {&value.x, &value.y}, 2);
}

void ReadPlain(const Data& data, Vec3& value)
{
    ReadNumbers(data, {&value.x, &value.y, &value.z}, 2);
}

void ReadPlain(const Data& data, Vec4& value)
{
    ReadNumbers(data, {&value.x, &value.y, &value.z, &value.w}, 4);
}

void ReadPlain(const Data& data, Vec2i& value)
{
    // Goes through an array of int, so exactly two whole numbers are needed and a single number
    // isn't spread over both.
    const auto numbers = data.As<std::array<int, 2>>();
    value = {numbers[0], numbers[1]};
}

void ReadPlain(const Data& data, Color& value)
{
    // Set first so that a list of three numbers keeps white's alpha.
    value = Color::White();
    if (data.IsArray())
        return ReadNumbers(data, {&value.r, &value.g, &value.b, &value.a}, 3);
    const auto parsed = Color::Parse(data.String());
    if (!parsed)
        data.Fail("\"#rrggbb\" or \"#rrggbbaa\" is expected");
    value = *parsed;
}

void ReadPlain(const Data& data, Rect& value)
{
    ReadNumbers(data, {&value.x, &value.y, &value.width, &value.height}, 4);
}

int ReadEnum(const Data& data, std::string_view text, const EnumTable& table)
{
    // Gathers the names passed on the way, so that the message can list them all when none
    // matches.
    std::string known;
    for (const auto& [number, name] : table)
    {
        if (name == text)
            return number;
        known += " " + name;
    }
    data.Fail(fmt::format("\"{}\" is none of{}", text, known));
}

}
}
