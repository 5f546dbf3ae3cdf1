/*
 * Describes the built-in settings to the engine and hands out one shared copy of them. The first
 * call to instance looks the asset up and keeps it, or keeps a default-made one if the lookup
 * fails, so later calls do no search.
 */
#include "core/settings/Definitions.h"

#include "engine/describe/Description.h"

#include <algorithm>
#include <cctype>

namespace game
{

void LoadingControllerDefinition::Describe(Description<LoadingControllerDefinition>& d)
{
    using Self = LoadingControllerDefinition;
    d.Field("MainLoading", &Self::MainLoading);
    d.Field("Loading", &Self::Loading);
    d.Field("BundleLoading", &Self::BundleLoading);
    d.Field("LoadingLocation", &Self::LoadingLocation);
    d.Field("LoadingWithProgressBar", &Self::LoadingWithProgressBar);
    d.Field("GDPRConfirm", &Self::GDPRConfirm);
    d.Field("DataDeleted", &Self::DataDeleted);
    d.Field("LoadingSaveRestoring", &Self::LoadingSaveRestoring);
    d.Field("LoadingSaveUpdating", &Self::LoadingSaveUpdating);
}

void UrlsDefinition::Describe(Description<UrlsDefinition>& d)
{
    d.Field("BundlesRemotePath", &UrlsDefinition::BundlesRemotePath);
    d.Field("SavesUploadUrl", &UrlsDefinition::SavesUploadUrl);
    d.Field("LogUploadUrl", &UrlsDefinition::LogUploadUrl);
    d.Field("ReplayUploadUrl", &UrlsDefinition::ReplayUploadUrl);
    d.Field("ServerUrl", &UrlsDefinition::ServerUrl);
    d.Field("SupportEmail", &UrlsDefinition::SupportEmail);
    d.Field("DefaultTimeoutSeconds", &UrlsDefinition::DefaultTimeoutSeconds);
}

void CharactersDefinition::Describe(Description<CharactersDefinition>& d)
{
    d.Field("characters", &CharactersDefinition::characters);
}

void CharactersDefinition::AddCharacter(const std::string& name, bool inContentEditor)
{
    // An empty name counts as blank too, since all_of is true for no characters. The parameter is
    // unsigned char because isspace is undefined for negative values other than EOF.
    if (!inContentEditor || std::ranges::all_of(name, [](unsigned char c) { return std::isspace(c) != 0; }) ||
        std::ranges::find(characters, name) != characters.end())
        return;
    // Appending gives the new name the next free place: after two names it gets index 2, while 0
    // and 1 stay as they were.
    characters.push_back(name);
}

void ChaptersDefinition::Describe(Description<ChaptersDefinition>& d)
{
    d.Field("chaptersCount", &ChaptersDefinition::chaptersCount);
}

void Definitions::Describe(Description<Definitions>& d)
{
    d.Field("LoadingController", &Definitions::LoadingController);
    d.Field("Urls", &Definitions::Urls);
    d.Field("CharactersDefinition", &Definitions::CharactersDefinition);
    d.Field("Chapters", &Definitions::Chapters);
}

const AssetRef<Definitions>& Definitions::instance()
{
    if (!loaded)
        loaded = Assets::Find<Definitions>(std::string(Assets::resources) + "/" + GetCacheIdentifier());
    // The defaults include empty addresses, no characters and a timeout of 10 seconds. Storing
    // them means callers get a usable object rather than a null one.
    if (!loaded)
        loaded = std::make_shared<Definitions>();
    return loaded;
}

} // namespace game

template class engine::Registered<game::Definitions>;
