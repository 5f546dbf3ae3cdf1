#pragma once

#include "core/Game.h"
#include "engine/assets/Asset.h"

#include <string>
#include <vector>

namespace game
{

/// The templates of the loading screens.
struct LoadingControllerDefinition
{
    static void Describe(Description<LoadingControllerDefinition>& d);

    Ref<SceneObject> MainLoading;
    Ref<SceneObject> Loading;
    Ref<SceneObject> BundleLoading;
    Ref<SceneObject> LoadingLocation;
    Ref<SceneObject> LoadingWithProgressBar;
    Ref<SceneObject> GDPRConfirm;
    Ref<SceneObject> DataDeleted;
    Ref<SceneObject> LoadingSaveRestoring;
    Ref<SceneObject> LoadingSaveUpdating;
};

/// Where the game's servers are. Nothing is sent to an address that is empty.
struct UrlsDefinition
{
    static void Describe(Description<UrlsDefinition>& d);

    /// Host and path of the bundle server's root, without a scheme and ending with "/".
    std::string BundlesRemotePath;
    std::string LogUploadUrl;
    std::string SavesUploadUrl;
    std::string ReplayUploadUrl;
    /// The game server's address for its messages, with its scheme; empty plays offline and opens no connection.
    std::string ServerUrl;
    /// Empty leaves the address of a letter to support for the player to fill in.
    std::string SupportEmail;
    int DefaultTimeoutSeconds = 10;
};

/// The story's characters. A name's place in the list is its bit in a mask of characters.
struct CharactersDefinition
{
    static void Describe(Description<CharactersDefinition>& d);

    const std::vector<std::string>& Characters() const { return characters; }
    /// Lists a name that is not blank and not yet listed, at the end, so that the masks already set keep their bits.
    /// Only the content editor adds names; elsewhere the list is as the content gives it.
    void AddCharacter(const std::string& name, bool inContentEditor);

    std::vector<std::string> characters;
};

struct ChaptersDefinition
{
    static void Describe(Description<ChaptersDefinition>& d);

    int chaptersCount = 0;
};

/// What the build must know before any bundle has loaded.
class Definitions final : public SettingsAsset
{
public:
    static void Describe(Description<Definitions>& d);

    /// Holds nothing when the build has lost the asset or what it refers to.
    static const AssetRef<Definitions>& instance();
    static std::string GetCacheIdentifier() { return "Definitions/LocalDefinitions"; }
    /// The asset's place in the project, for tools.
    static std::string GetAssetPath() { return "Assets/Settings/Resources/" + GetCacheIdentifier() + ".asset"; }

    LoadingControllerDefinition LoadingController;
    UrlsDefinition Urls;
    game::CharactersDefinition CharactersDefinition;
    ChaptersDefinition Chapters;

private:
    static inline AssetRef<Definitions> loaded;
};

} // namespace game
