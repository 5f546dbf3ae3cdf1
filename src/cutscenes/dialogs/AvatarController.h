#pragma once

#include "core/Game.h"

#include <optional>
#include <string>

namespace game
{

/// A speaker of the dialog window: a body pose and a face from the character's bundle, a name, and a thought cloud. Poses
/// are sprites of their own name ("<character>Pose00" the first), faces "<character>Emotion<emotion>".
class AvatarController final : public Component
{
public:
    static void Describe(Description<AvatarController>& d);

    /// The starting emotion.
    static constexpr const char* startEmotion = "00";

    void Init(bool isLeft, const std::string& characterName, int number);
    /// Tints the pictures, each keeping its own alpha.
    void SetColor(Color color);
    void SetAvatarColor(Color color) { avatarColor = color; }
    /// With the avatar's own offset.
    void SetPosition(float x, float y);
    void SetSize(Vec3 size);
    float GetWidth() const;
    /// The expanded name tag when it expands to something else, else the localised name.
    std::string GetName() const;
    void SetStartEmoji(const std::string& name);
    void SetInitialBody();
    void SetStartBody(const std::string& name);

    /// Cross-fades the face; a request that comes during a fade is applied when the fade ends.
    Routine SetEmoji(std::string emotion, bool withoutAnimation);
    /// Cross-fades the pose, as SetEmoji the face.
    Routine SetBody(std::string pose, bool withoutAnimation);
    /// An empty name hides the cloud.
    Routine SetThought(std::string spriteName);
    /// Moves the thought cloud down from where it is drawn, as little as it must, so that with the avatar at the size
    /// `size` the cloud's top stays `margin` under a height of the screen, given as a point of the world at that height:
    /// beside the head still, below the letterbox's top bar.
    void KeepThoughtUnder(Vec3 ceiling, float size, float margin);
    Routine ChangeEmoji(AssetRef<Sprite> sprite, std::string emotion, float time);
    Routine ChangeBody(AssetRef<Sprite> sprite, std::string pose, float time);
    /// A quiet search reports no miss.
    Routine FindSpriteInDirectoryAsync(std::string name, bool isBody, bool quiet = false);

    Ref<Image> body;
    /// In front of body during a pose's cross-fade only.
    Ref<Image> bodyFront;
    /// A label tag, replaced by its text at Init.
    std::string localName;
    /// A name with macros, such as "[Player]".
    std::string nameTag;
    Ref<Image> head;
    Ref<Image> headFront;
    Ref<RectTransform> rect;
    /// Its scale is the avatar's size.
    Ref<CanvasGroup> group;
    /// Its bool "isEnabled" shows the cloud.
    Ref<Animator> cloudOfThought;
    Ref<Image> thought;
    bool isLeft = false;
    /// As the dialog writes it: "Hero" for the player.
    std::string characterName;
    /// The place on its side, 0 to 2.
    int number = 0;
    /// What the body takes back after a pose's cross-fade.
    Color avatarColor;
    Vec2 translateVector{0.0f};

private:
    static bool IsStartEmotion(const std::string& emotion);

    AssetRef<Sprite> bodySprite;
    AssetRef<Sprite> headSprite;
    /// Where the thought cloud is drawn, before it is kept under the bar.
    std::optional<Vec2> thoughtPlace;
    bool changingBody = false;
    bool changingFace = false;
    std::string startEmoji;
    std::string currentBody;
    std::string currentEmoji;
    /// The latest asked for, which a cross-fade takes up as it ends.
    std::string requestedBody;
    std::string requestedEmoji;
};

}
