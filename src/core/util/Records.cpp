/*
 * Reads intervals and small keyed records from content, and draws an id from a weighted list. The
 * Describe functions tie field names to members. The draw rewrites the weights of the list it is
 * given.
 */
#include "core/util/Records.h"

#include "core/util/Range.h"
#include "core/util/StringFunctions.h"
#include "engine/describe/Description.h"

namespace game
{

template <class Number>
RangeOf<Number> RangeOf<Number>::Read(const Data& data)
{
    const auto ends = data.As<std::array<Number, 2>>();
    return {ends[0], ends[1]};
}

// Read is defined in this source file, so each number type in use needs its instantiation here.
template struct RangeOf<float>;
template struct RangeOf<int>;

void StringInt::Describe(Description<StringInt>& d)
{
    d.Field("name", &StringInt::name);
    d.Field("value", &StringInt::value);
}

// Names that differ only in case are equivalent, so an ordered set keeps one of them.
bool StringInt::operator<(const StringInt& other) const
{
    return StringFunctions::ToLower(name) < StringFunctions::ToLower(other.name);
}

void StringFloat::Describe(Description<StringFloat>& d)
{
    d.Field("name", &StringFloat::name);
    d.Field("value", &StringFloat::value);
}

void IntFloat::Describe(Description<IntFloat>& d)
{
    d.Field("id", &IntFloat::id);
    d.Field("value", &IntFloat::value);
}

// Weights 1 and 3 become 25 and 75. A threshold of 50 leaves only the second id, while one of 10
// leaves both with equal chances. If the sum is not positive, all weights become 0 and every id is
// a candidate.
int IntFloat::RandomAsProbability(std::vector<IntFloat>& array)
{
    float sum = 0.0f;
    for (const IntFloat& entry : array)
        sum += entry.value;
    float largest = array.at(0).value * (sum > 0.0f ? 100.0f / sum : 0.0f);
    for (IntFloat& entry : array)
    {
        entry.value *= sum > 0.0f ? 100.0f / sum : 0.0f;
        largest = std::max(largest, entry.value);
    }

    // The cap ensures that the largest entry reaches the threshold, so there is a candidate to
    // pick.
    const float threshold = std::min(largest, Random::Play().Range(0.0f, largest));
    std::vector<int> candidates;
    for (const IntFloat& entry : array)
        if (entry.value >= threshold)
            candidates.push_back(entry.id);
    return candidates.at(Random::Play().Index(candidates.size()));
}

}
