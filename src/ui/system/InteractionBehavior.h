#pragma once

#include "core/Game.h"

namespace game
{

/// What opening a window or a sheet does to the entities that are already open.
enum class UIIntersectionEnum
{
    None,
    Close,
    Hide
};

/// Carries out an entity's UIIntersectionEnum as it opens and closes.
class InteractionBehavior
{
public:
    static std::unique_ptr<InteractionBehavior> Create(UIIntersectionEnum type);
    virtual ~InteractionBehavior() = default;

    virtual void OnOpen() {}
    /// Gives the others a head start in leaving, when there were any.
    Routine OnOpenWaiting() const;
    virtual void OnClose() {}

    /// Whether the opening, and the closing, acted on other entities.
    bool isOpenConditionComplete = false;
    bool isCloseConditionComplete = false;
    float waitOnOpen = 0.5f;
};

class NoActionsWithUIEntities final : public InteractionBehavior
{
};

class CloseUIEntities final : public InteractionBehavior
{
public:
    void OnOpen() override;
};

/// Brings back the last hidden entity when its own closes.
class HideUIEntities final : public InteractionBehavior
{
public:
    void OnOpen() override;
    void OnClose() override;
};

}
