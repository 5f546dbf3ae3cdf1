#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace engine
{
class SpriteMask;
class SpriteRenderer;
}

namespace game
{
class CellController;
class SceneController;

/// Darkens all but the board and the mortar's button while the player aims.
class MaskController final : public CustomSceneBehaviour
{
public:
    static void Describe(Description<MaskController>& d);
    void OnDestroy() override;

    /// None when its template is missing. `mortar` is the button.
    static Ref<MaskController> Add(const Ref<SceneObject>& mortar, const Ref<SceneController>& scene);
    /// The cell glows until the aiming ends.
    void AddLight(const Ref<SceneController>& scene, int column, int row);
    /// Fades out and removes itself.
    void Destroy();

private:
    void Init(const Ref<SceneObject>& mortar, const Ref<SceneController>& scene);
    Routine Mark(float startAlpha, float endAlpha, bool destroy);

    Ref<SpriteRenderer> maskRenderer;
    Ref<SpriteMask> boardMask;
    /// These two live under the button.
    Ref<SceneObject> unmarkMortar;
    Ref<SceneObject> lightMortar;
    std::vector<Ref<CellController>> cellLights;
};
}
