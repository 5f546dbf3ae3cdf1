#pragma once

// Components that choose a picture by the language.

#include "core/Game.h"
#include "locale/Locale.h"

namespace game
{
/// Holds a sprite for each language, in the order of Locale.
class LocaleImageController final : public Component
{
public:
    static void Describe(Description<LocaleImageController>& d);
    void OnStart() override { Refresh(); }
    /// A language without a sprite leaves the image as it is.
    void Refresh();
    bool ContainsLocale(Locale locale) const { return static_cast<std::size_t>(locale) < sprites.size(); }

private:
    std::vector<AssetRef<Sprite>> sprites;
    Ref<Image> image;
    bool isSetNativeSize = false;
};

/// Takes the sprite "<spriteName>_de" from the atlas "de_UI", and likewise for the other languages.
class LocaleLabelLoader final : public Component
{
public:
    static void Describe(Description<LocaleLabelLoader>& d);
    void OnWake() override;

private:
    Ref<Image> image;
    Ref<SpriteRenderer> sprite;
    std::string spriteName;
};

/// An image that is shown, and loaded, only in one language.
class LetterLoadController final : public Component
{
public:
    static void Describe(Description<LetterLoadController>& d);
    void OnWake() override;

private:
    Locale locale = Locale::en;
    std::string path;
    Ref<Image> image;
};
}
