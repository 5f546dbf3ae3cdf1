#pragma once

#include "core/Game.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game
{
class BaseAppearancesController;

/// One change inside a look; does nothing by itself.
class BaseAppearanceItem
{
public:
    virtual ~BaseAppearanceItem() = default;

    virtual void Apply(BaseAppearancesController& /*controller*/) {}
    virtual void Revert(BaseAppearancesController& /*controller*/) {}
};

/// A named look that the story puts on a map element and takes off again.
class BaseAppearance
{
public:
    virtual ~BaseAppearance() = default;

    virtual void Apply(BaseAppearancesController& controller) = 0;
    virtual void Revert(BaseAppearancesController& controller) = 0;

    std::string name;
};

/// The looks of one map element, and the one it wears; the save keeps its name.
class BaseAppearancesController : public Component
{
public:
    void OnWake() override { OnCreate(); }

    virtual void OnCreate() {}
    virtual std::vector<std::shared_ptr<BaseAppearance>> GetAppearances() = 0;

    bool TryGetAppearanceByName(const std::string& appearanceName, std::shared_ptr<BaseAppearance>& appearance);
    /// Takes off the current look and puts on the named one; an empty name only takes off.
    void ChangeCharacterAppearanceIfNeed(const std::string& appearanceName);

    const std::optional<std::string>& currentAppearanceName() const { return _currentAppearanceName; }

protected:
    std::optional<std::string> _currentAppearanceName;
};

}
