#pragma once

#include "covers/jelly/JellyController.h"

namespace game
{
/// Jelly with a star inside, in the place of a gem.
class JellyWithStarController final : public JellyController
{
public:
    static void Describe(Description<JellyWithStarController>& d);

    bool hasStar() const override { return true; }
    void SetLives(int value) override;
    Routine CrushCoroutine(DestroyType type, std::optional<int> relatedMove) override;

    Ref<SceneObject> star;

protected:
    /// Removes whatever stood in its cell.
    Ref<GemController> GetAbsorbingGemOrCreate(const Ref<GemController>& gem) override;
    void PreClickActions() override { EnableStarSprites(lives != 1); }
    void PostClickActions() override { EnableStarSprites(true); }

private:
    void EnableStarSprites(bool enable);
    void LaunchElement();
};
}
