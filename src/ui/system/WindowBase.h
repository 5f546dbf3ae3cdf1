#pragma once

#include "ui/system/WindowManager.h"

namespace game
{

/// What windows, views, bars and sheets share: the HUD makes way for them, and comes back when they go.
///
/// The root of an entity's template is its canvas, with the backdrop's image; the entity sits on a child of that root.
class WindowBase : public Component, public UIEntityBehavour
{
public:
    static void Describe(Description<WindowBase>& d);

    std::string prefabName() const override;
    void CloseBySystem() override = 0;
    void CloseByUser() override = 0;
    virtual void HideInterface();
    virtual void UnhideInterface();

    /// The HUD's last transitions, whoever started them.
    static inline RoutineHandle tableInterfaceCoroutine;
    static inline RoutineHandle buttonInterfaceCoroutine;

    bool isDeletedFromQueue = true;
    /// The HUD is still to be restored when the entity goes.
    bool shouldUnhideInterface = true;

    // What stays of the HUD while the entity is shown.
    bool showHeartTable = false;
    bool showCoinTable = false;
    bool showCrystalTable = false;
    bool showSettingsButton = false;
    bool showCurrency = false;
    bool showPlayButton = false;
    bool showTaskButton = false;
    bool disableCoinTableMoving = false;

    /// The seconds of a HUD transition, and the unit of a window's animations.
    float time = 0.2f;

protected:
    static Routine WaitForInterface();
    /// Adds a block to the map's camera or takes one away; nothing without a map that is ready.
    static void SetMapCameraBlocked(bool blocked);

    /// Takes the parent's image for `canvas`, unless the template names another.
    void FindBackdrop();
    /// Puts the backdrop's canvas in front of the older windows, on the scene's interface layer.
    void RaiseCanvas();
    void LowerCanvas();
    /// Fades the whole entity.
    Ref<CanvasGroup> backdropGroup() const;
    /// The short fades of views and sheets.
    Routine FadeBackdropIn(float alpha) const;
    Routine FadeBackdropOut() const;

    /// The backdrop. Destroying its object destroys the entity.
    Ref<Image> canvas;
};

/// An entity that is listed in the manager's stack of kind T.
template <class T>
class StackedWindowBase : public WindowBase
{
public:
    /// A class that overrides it passes it on.
    void OnDestroy() override
    {
        const auto& manager = WindowManager::existing();
        if (!manager)
            return;
        if (!isDeletedFromQueue)
            RemoveFromList(true);
        if (shouldUnhideInterface && !manager->IsOpened(true))
            UnhideInterface();
    }

    virtual void AddToList(bool accountOpen)
    {
        isDeletedFromQueue = false;
        WindowManager::instance()->Add<T>(static_cast<T*>(this), accountOpen);
    }

    virtual void RemoveFromList(bool accountClose)
    {
        isDeletedFromQueue = true;
        WindowManager::instance()->Remove<T>(static_cast<T*>(this), accountClose);
    }

private:
    StackedWindowBase() = default;
    friend T;
};

}
