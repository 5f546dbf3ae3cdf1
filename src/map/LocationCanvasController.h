#pragma once

#include "core/Game.h"

namespace game
{

/// A canvas whose full-screen image dims the map behind a sequence.
class LocationCanvasController : public Component
{
public:
    void OnWake() override;

    virtual void Launch(float time);
    virtual Routine Appear(float time);
    void Disappear(float time) { StartCoroutine(DisappearCoroutine(time)); }
    /// Fades out, and lets go of the map once every window has closed too.
    virtual Routine DisappearCoroutine(float time);

    void LaunchTransparent();
    Routine Blackout(float time);
    void SetCameraAndSortingLayer(const std::string& sortingLayer, float planeDistance);

protected:
    static Wait WindowsClosed();

    Ref<Canvas> canvas;
    Ref<Image> image;
};

}
