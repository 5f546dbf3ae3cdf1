#pragma once

#include <string>
#include <vector>

namespace game
{

/// A tally of one kind of event on the board. The bot weighs each attribute by its cost in the scoring tables.
class ObjectMatchCounter
{
public:
    /// The kind and the attributes are the names of elements in the scoring tables.
    ObjectMatchCounter(std::string counterKind, const std::vector<std::string>& attributes);

    const std::string& counterKind() const { return kind; }
    /// These three log an attribute that the kind doesn't have.
    void AddAttribute(const std::string& attribute, unsigned count);
    unsigned GetCount(const std::string& attribute) const;
    float GetScoreOfAttribute(const std::string& attribute) const;
    float GetScore() const;

    /// The cost in the level's own table, else in the shared one of the data folder, else in the build's; 0 in none.
    static float GetScoreData(const std::string& counterKind, const std::string& scoreKind);

private:
    struct Tally
    {
        std::string attribute;
        unsigned count = 0;
        float cost = 0.0f;

        float score() const { return cost * static_cast<float>(count); }
    };

    /// The number of tallies for an unknown attribute.
    std::size_t IndexOf(const std::string& attribute) const;

    std::string kind;
    std::vector<Tally> tallies;
};

} // namespace game
