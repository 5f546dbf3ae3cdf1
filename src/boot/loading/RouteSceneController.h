#pragma once

#include "core/Game.h"

namespace game
{
class LoadingController;

/// Makes its scene a stop on the way: it keeps the cover up and goes on to the stored target.
class RouteSceneController final : public Component
{
public:
    void OnWake() override;
    void OnStart() override;

private:
    Ref<LoadingController> loader;
};

/// Opens the level picker without a cover.
class LoadingScene final : public Component
{
public:
    void OnStart() override { StartCoroutine(LoadPicker()); }

private:
    static Routine LoadPicker();
};
}
