/*
 * Picks pictures by the current language, which is read from LocaleController when a component
 * starts or wakes. One component indexes a list of its own sprites by the number of the language;
 * the two others ask AtlasManager for a sprite in the atlas of the language. Nothing here
 * subscribes to localeChanged, so a picture already on screen follows a new language only if
 * Refresh is called again or its object is made anew.
 */
#include "locale/LocaleImages.h"

#include "boot/resources/AtlasManager.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "locale/LocaleController.h"

namespace game
{
namespace
{
AssetRef<Sprite> SpriteOfLanguage(const std::string& name)
{
    return AtlasManager::instance().GetSprite(LocaleController::instance().GetCurrentLocale() + "_UI", name, true);
}
}

void LocaleImageController::Describe(Description<LocaleImageController>& d)
{
    d.Field("sprites", &LocaleImageController::sprites);
    d.Field("image", &LocaleImageController::image);
    d.Field("isSetNativeSize", &LocaleImageController::isSetNativeSize);
}

void LocaleImageController::Refresh()
{
    const Locale locale = LocaleController::instance().locale;
    if (!image)
        image = GetComponent<Image>();
    // The list is indexed by the enum's number, so its order has to follow Locale: with two
    // sprites, a language numbered 2 or higher stops here.
    if (!image || !ContainsLocale(locale))
        return;
    image->sprite = sprites[static_cast<std::size_t>(locale)];
    if (isSetNativeSize)
        image->SetNativeSize();
}

void LocaleLabelLoader::Describe(Description<LocaleLabelLoader>& d)
{
    d.Field("image", &LocaleLabelLoader::image);
    d.Field("sprite", &LocaleLabelLoader::sprite);
    d.Field("spriteName", &LocaleLabelLoader::spriteName);
}

// Either target may be left unset. The UI image is also resized to the new picture, since its
// width differs between languages; the sprite renderer's object is left at its scale.
void LocaleLabelLoader::OnWake()
{
    const auto picture = SpriteOfLanguage(spriteName + "_" + LocaleController::instance().GetCurrentLocale());
    if (image)
    {
        image->sprite = picture;
        image->SetNativeSize();
    }
    if (sprite)
        sprite->sprite = picture;
}

void LetterLoadController::Describe(Description<LetterLoadController>& d)
{
    d.Field("locale", &LetterLoadController::locale);
    d.Field("path", &LetterLoadController::path);
    d.Field("image", &LetterLoadController::image);
}

// The path is used as the sprite's name, with no language suffix added. The image has to be set in
// the content, as it is used without a check.
void LetterLoadController::OnWake()
{
    const bool isCurrent = locale == LocaleController::instance().locale;
    image->SetEnabled(isCurrent);
    if (isCurrent)
        image->sprite = SpriteOfLanguage(path);
}
}

template class engine::Registered<game::LocaleImageController>;
template class engine::Registered<game::LocaleLabelLoader>;
template class engine::Registered<game::LetterLoadController>;
