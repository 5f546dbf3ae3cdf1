/*
 * Keeps the tallies of board events that are scored for the bot. Each counter class hands its name
 * and its attribute names to ObjectMatchCounter, and its Add methods raise those attributes by
 * name. Counters owns one of each and is reached through a static instance, which is replaced as a
 * whole rather than cleared.
 */
#pragma once

#include "core/frame/LevelState.h"
#include "debug/bot/ObjectMatchCounter.h"

#include <array>
#include <memory>

namespace game
{
// A declaration is enough for the reference and the shared pointer below; Counters.cpp includes
// the full type, which it needs to make one.
class BombsCounter;

/// Counts the hits on blockers and their ends.
class BlockersCounter : public ObjectMatchCounter
{
public:
    // The names in this list and in the Add methods have to match letter for letter, since the
    // compiler doesn't tie them together.
    BlockersCounter() : ObjectMatchCounter("Blockers", {"Damage", "Crush"}) {}
    void AddDamage(unsigned count) { AddAttribute("Damage", count); }
    void AddCrush(unsigned count) { AddAttribute("Crush", count); }

protected:
    using ObjectMatchCounter::ObjectMatchCounter;
};

class GooCounter : public BlockersCounter
{
public:
    // The inherited Add methods still use "Damage" and "Crush", so the list repeats them beside
    // "Flow".
    GooCounter() : BlockersCounter("Goo", {"Damage", "Crush", "Flow"}) {}
    void AddFlow(unsigned count) { AddAttribute("Flow", count); }
};

// Adds no attribute of its own; the separate type keeps these hits out of the general "Blockers"
// tally.
class SurpriseBoxCounter : public BlockersCounter
{
public:
    SurpriseBoxCounter() : BlockersCounter("SurpriseBoxes", {"Damage", "Crush"}) {}
};

class GrassCounter : public BlockersCounter
{
public:
    GrassCounter() : BlockersCounter("Grass", {"Damage", "DamageOnDragon", "Crush", "CrushOnDragon"}) {}
    // Passes on only the dragon attribute, so such a hit isn't entered under "Damage" as well.
    void AddDamageOnDragon(unsigned count) { AddAttribute("DamageOnDragon", count); }
    void AddCrushOnDragon(unsigned count) { AddAttribute("CrushOnDragon", count); }
};

/// Counts the steps towards the goals; the last step of each counts as "Done" instead.
class CollectCounter : public ObjectMatchCounter
{
public:
    CollectCounter() : ObjectMatchCounter("Collect", {"Collect", "Done"}) {}
    void AddCollect(unsigned count) { AddAttribute("Collect", count); }
    void AddDone(unsigned count) { AddAttribute("Done", count); }
};

class PotionsCounter : public ObjectMatchCounter
{
public:
    PotionsCounter() : ObjectMatchCounter("Potions", {"Ingredient", "Crush"}) {}
    void AddIngredient(unsigned count) { AddAttribute("Ingredient", count); }
    void AddCrush(unsigned count) { AddAttribute("Crush", count); }
};

// BookController adds a step whenever a book is sent in a direction, and a collect when a book
// that the goal awaits is finished.
class BooksCounter : public ObjectMatchCounter
{
public:
    BooksCounter() : ObjectMatchCounter("Books", {"Step", "Collect"}) {}
    void AddStep(unsigned count) { AddAttribute("Step", count); }
    void AddCollect(unsigned count) { AddAttribute("Collect", count); }
};

class IceAlarmClocksCounter : public ObjectMatchCounter
{
public:
    IceAlarmClocksCounter() : ObjectMatchCounter("IceAlarmClocks", {"Freeze", "Crush"}) {}
    /// A cell that a ringing clock has frozen.
    void AddFreeze(unsigned count) { AddAttribute("Freeze", count); }
    void AddCrush(unsigned count) { AddAttribute("Crush", count); }
};

class OwlsCounter : public ObjectMatchCounter
{
public:
    OwlsCounter() : ObjectMatchCounter("Owls", {"Key", "Crush"}) {}
    /// A key that has reached its cage.
    void AddKey(unsigned count) { AddAttribute("Key", count); }
    void AddCrush(unsigned count) { AddAttribute("Crush", count); }
};

/// The tally of what has happened on the board in this level, by which the bot weighs its moves.
/// Each counter is made, and reads its costs, when it is first asked for.
class Counters
{
public:
    // Never null, as an absent instance is made on the spot.
    static std::shared_ptr<Counters> instance();
    // Null is accepted here: the next call of `instance` then starts an empty tally.
    static void SetInstance(std::shared_ptr<Counters> counters) { instanceObject = std::move(counters); }
    static void Reset() { SetInstance(std::make_shared<Counters>()); }

    BlockersCounter& blockers();
    CollectCounter& collect();
    PotionsCounter& potions();
    GrassCounter& grass();
    BooksCounter& books();
    BombsCounter& bombs();
    GooCounter& goo();
    SurpriseBoxCounter& surpriseBoxes();
    IceAlarmClocksCounter& iceAlarmClocks();
    OwlsCounter& owls();

    // The pointers belong to this object and must not be kept beyond its life. A new counter has
    // to be added to this list, and the size raised, or the bot's score leaves it out.
    std::array<const ObjectMatchCounter*, 10> counters();
    // Not const, because asking for the score may build counters.
    float GetScoreForBot();

private:
    static inline std::shared_ptr<Counters> instanceObject;
    // Its initialiser names instanceObject, so it has to stay below that declaration.
    static inline LevelStateOf<std::shared_ptr<Counters>> carriedInstance{instanceObject};

    // Each of these pointers is null until its accessor first runs, so read them through the
    // accessors.
    std::shared_ptr<BlockersCounter> blockersCounter;
    std::shared_ptr<CollectCounter> collectCounter;
    std::shared_ptr<PotionsCounter> potionsCounter;
    std::shared_ptr<GrassCounter> grassCounter;
    std::shared_ptr<BooksCounter> booksCounter;
    std::shared_ptr<BombsCounter> bombsCounter;
    std::shared_ptr<GooCounter> gooCounter;
    std::shared_ptr<SurpriseBoxCounter> surpriseBoxesCounter;
    std::shared_ptr<IceAlarmClocksCounter> iceAlarmClocksCounter;
    std::shared_ptr<OwlsCounter> owlsCounter;
};
}
