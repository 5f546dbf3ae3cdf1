/*
 * Tells CacheManager what to load early. A plain list names its entries outright, a conditional
 * one can decline to be cached for now, and a language list derives its names from a locale. A
 * list can be conditional and bound to a language at once.
 */
#pragma once

#include "locale/Locale.h"

#include <memory>
#include <vector>

namespace game
{
// A declaration is enough for the alias below, but code that creates entries needs the full type.
class ICacheImplementator;
using CacheImplementators = std::vector<std::shared_ptr<const ICacheImplementator>>;

/// What one part of the game wants loaded ahead of its use.
class ICachedList
{
public:
    virtual ~ICachedList() = default;
    virtual CacheImplementators GetImplementators() const = 0;
};

// The base is virtual so that SpecialOfferLocaleCachedList has a single ICachedList. The final
// GetImplementators of ILocaleCachedList then also serves calls made through this interface; with
// two bases the class would stay abstract.
class IConditionalCachedList : public virtual ICachedList
{
public:
    virtual bool ShouldBeCached() const = 0;
};

/// A list whose names carry the language.
class ILocaleCachedList : public virtual ICachedList
{
public:
    /// For the current language.
    CacheImplementators GetImplementators() const final { return GetImplementators(Locale::notSet); }
    CacheImplementators GetImplementators(Locale locale) const;

protected:
    virtual CacheImplementators EntriesFor(const std::string& localeName) const = 0;
};

class LocationFirstRunCachedList final : public ICachedList
{
public:
    CacheImplementators GetImplementators() const override;
};

class SpecialOfferCachedList final : public IConditionalCachedList
{
public:
    CacheImplementators GetImplementators() const override;
    bool ShouldBeCached() const override;
};

class SpecialOfferLocaleCachedList final : public ILocaleCachedList, public IConditionalCachedList
{
public:
    // Constant, so unlike SpecialOfferCachedList this list does not depend on the bundle being
    // open.
    bool ShouldBeCached() const override { return true; }

private:
    CacheImplementators EntriesFor(const std::string& localeName) const override;
};

class LevelCachedList final : public ICachedList
{
public:
    CacheImplementators GetImplementators() const override;
};

class LevelLocaleCachedList final : public ILocaleCachedList
{
    CacheImplementators EntriesFor(const std::string& localeName) const override;
};

class LocationCachedList final : public IConditionalCachedList
{
public:
    CacheImplementators GetImplementators() const override;
    bool ShouldBeCached() const override;
};
}
