#pragma once

#include "maphud/LocationMapInterfaceController.h"

namespace game
{

/// The map's button that leads to the next level. It shows the level's number and difficulty, and is grey when none is left.
class PlayButtonInterfaceController final : public LocationMapInterfaceController
{
public:
    static void Describe(Description<PlayButtonInterfaceController>& d);
    void OnStart() override;

    using LocationMapInterfaceController::SetText;
    void SetText();

private:
    void AddValueOnDebugMode() override;

    AssetRef<Sprite> hardLevel;
    AssetRef<Sprite> normalLevel;
    AssetRef<Material> grayscaleMaterial;
    Ref<Image> buttonImage;
};

}
