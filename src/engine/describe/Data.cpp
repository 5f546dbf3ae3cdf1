/*
 * Gives typed access to a parsed JSON tree through small values that share ownership of the
 * document and point at one node in it. Lookups and iteration go through Descend, which carries
 * along the path for error messages. A lookup of an absent member yields a null node rather than
 * an error, so the complaint comes from the getter called on it, which can then name the full
 * path.
 */
#include "engine/describe/Data.h"

#include "engine/base/Fault.h"
#include "engine/describe/DataAccess.h"

#include <fmt/format.h>

namespace engine
{

struct Data::Document
{
    DataAccess::Json json;
    std::string fileName;
};

Data DataAccess::Wrap(Json json, std::string fileName)
{
    Data data;
    data.document = std::make_shared<Data::Document>(Data::Document{std::move(json), std::move(fileName)});
    // The pointer is taken from the JSON in its final place on the heap, after the move, so copies
    // of the Data can share it.
    data.node = &data.document->json;
    return data;
}

const DataAccess::Json& DataAccess::JsonOf(const Data& data)
{
    // A shared null value stands in for an absent node, so the type checks need no pointer test of
    // their own.
    static const Json missing;
    return data.node ? *static_cast<const Json*>(data.node) : missing;
}

Data Data::Parse(std::string_view text, std::string fileName)
{
    try
    {
        auto json = DataAccess::Json::parse(text, nullptr, true, true);
        return DataAccess::Wrap(std::move(json), std::move(fileName));
    }
    catch (const DataAccess::Json::exception& error)
    {
        // The name is moved from only once parsing has succeeded, so it is still intact here.
        throw ContentError(fmt::format("{}: {}", fileName, error.what()));
    }
}

bool Data::IsNull() const
{
    return DataAccess::JsonOf(*this).is_null();
}

bool Data::IsBool() const
{
    return DataAccess::JsonOf(*this).is_boolean();
}

bool Data::IsNumber() const
{
    return DataAccess::JsonOf(*this).is_number();
}

bool Data::IsString() const
{
    return DataAccess::JsonOf(*this).is_string();
}

bool Data::IsArray() const
{
    return DataAccess::JsonOf(*this).is_array();
}

bool Data::IsObject() const
{
    return DataAccess::JsonOf(*this).is_object();
}

bool Data::Bool() const
{
    if (!IsBool())
        Fail("true or false is expected");
    return DataAccess::JsonOf(*this).get<bool>();
}

std::int64_t Data::Integer() const
{
    // The written form counts: 3 passes, but 3.0 is a floating-point number to the parser and
    // fails.
    if (!DataAccess::JsonOf(*this).is_number_integer())
        Fail("a whole number is expected");
    return DataAccess::JsonOf(*this).get<std::int64_t>();
}

int Data::Int() const
{
    // The test is made on the 64-bit value, so 3000000000 fails instead of wrapping round.
    if (!std::in_range<int>(Integer()))
        Fail("the number is too large");
    return static_cast<int>(Integer());
}

float Data::Float() const
{
    if (!IsNumber())
        Fail("a number is expected");
    return DataAccess::JsonOf(*this).get<float>();
}

const std::string& Data::String() const
{
    if (!IsString())
        Fail("a text is expected");
    return DataAccess::JsonOf(*this).get_ref<const std::string&>();
}

Data Data::Descend(const void* child, std::string_view step) const
{
    Data data = *this;
    data.node = child;
    // "children" followed by "Lamp" gives "children.Lamp"; the first step from the root gets no
    // dot.
    data.place.append(place.empty() ? "" : ".").append(step);
    return data;
}

bool Data::Has(std::string_view key) const
{
    // A member that is present but null counts as there, unlike with IsNull.
    return DataAccess::JsonOf(*this).contains(std::string(key));
}

Data Data::operator[](std::string_view key) const
{
    const auto& json = DataAccess::JsonOf(*this);
    const auto member = json.find(std::string(key));
    return Descend(member == json.end() ? nullptr : &*member, key);
}

std::vector<std::pair<std::string, Data>> Data::Members() const
{
    // Null passes as empty, so callers can loop over an optional member without asking for it
    // first.
    if (!IsObject() && !IsNull())
        Fail("{ ... } is expected");
    std::vector<std::pair<std::string, Data>> members;
    for (const auto& member : DataAccess::JsonOf(*this).items())
        members.emplace_back(member.key(), Descend(&member.value(), member.key()));
    return members;
}

std::vector<Data> Data::Items() const
{
    if (!IsArray() && !IsNull())
        Fail("[ ... ] is expected");
    std::vector<Data> items;
    // The size before the insertion is the item's index, so the third item of "position" is at
    // "position.2".
    for (const auto& item : DataAccess::JsonOf(*this))
        items.push_back(Descend(&item, std::to_string(items.size())));
    return items;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const
{
    for (const auto& [key, value] : Members())
        if (std::ranges::find(keys, key) == keys.end())
            value.Fail(fmt::format("unknown member; there are {}", fmt::join(keys, ", ")));
}

std::string Data::Dump() const
{
    return DataAccess::JsonOf(*this).dump();
}

void Data::Fail(std::string_view problem) const
{
    throw ContentError(fmt::format("{}: {}{}{}", document ? document->fileName : "", place, place.empty() ? "" : ": ", problem));
}

Data Data::WithOrigin(SceneObject* object) const
{
    Data data = *this;
    data.origin = object;
    return data;
}

}
