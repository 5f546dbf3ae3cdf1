/*
 * Keeps one lasting manager that starts its loader when first created and repeats the load until
 * the loader reports success. Creation runs from Instantiate through Init to the LoadBundles
 * routine; the progress methods then read the loader's state and give fixed answers while there is
 * no loader. The address helpers are static and choose between local files, a test folder and a
 * numbered release folder. Asset lookups find an open bundle in the loader's map, and polling
 * currentPhase feeds the phase timer, which StopTimer hands to analytics.
 */
#include "boot/bundles/AssetBundlesManager.h"

#include "boot/bundles/AssetBundlesLoader.h"
#include "boot/loading/NavigationController.h"
#include "boot/start/QualityController.h"
#include "core/frame/SingletonGoInstancer.h"
#include "core/log/Logger.h"
#include "core/settings/Definitions.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "engine/assets/BundleCache.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/describe/Description.h"
#include "engine/platform/Application.h"
#include "engine/render/SpriteAtlas.h"
#include "services/UniversalAnalyticsController.h"
#include "state/files/GameVersionConfig.h"

#include <fmt/format.h>

namespace game
{
namespace
{
constexpr float secondsBetweenLoadAttempts = 0.5f;
/// Bundles that follow each other faster than this are not being downloaded.
constexpr float slowestCachedBundleSeconds = 0.1f;

AssetRef<ExternalSettingsDefinition> LoadExternalSettings()
{
    return AssetBundlesManager::instance()->LoadResource<ExternalSettingsDefinition>(
        Bundles::Data::common(), ExternalSettingsDefinition::GetCacheIdentifier(), true);
}

/// The global settings come from the common bundle once it is up.
const bool suppliesExternalSettings =
    (ExternalSettingsDefinition::SetBundleSource(&AssetBundlesManager::isInstantiated, &LoadExternalSettings), true);
}

void AssetBundlesManager::PhaseManager::StartTimer()
{
    timers.clear();
    // startTime has to be set before SetPhase, because started() decides whether time is booked;
    // with lastTime equal to it, the first interval is close to zero.
    lastTime = startTime = Time::Unscaled();
    SetPhase(Phase::Waiting);
    UniversalAnalyticsController::instance().StartFirstLoading();
}

void AssetBundlesManager::PhaseManager::SetPhase(Phase phase)
{
    // The interval since the last call goes to the phase passed in: with lastTime 10 and the clock
    // at 12, SetPhase(Downloading) adds 2 to Downloading. Before StartTimer nothing is booked.
    if (started())
        timers[EnumName(phase)] += Time::Unscaled() - lastTime;
    currentPhase = phase;
    lastTime = Time::Unscaled();
}

void AssetBundlesManager::PhaseManager::StopTimer()
{
    if (!started())
        return;
    // Passing the current phase again books the last open interval and moves lastTime to now, so
    // Whole covers the full span from startTime.
    SetPhase(currentPhase);
    timers["Whole"] = lastTime - startTime;
    const auto manager = instance();
    UniversalAnalyticsController::instance().FinishFirstLoading(
        timers, manager->loader ? manager->loader->inBuildAssetBundlesCount() : -1, manager->maximumSimultaneouslyBundlesAtTime);
    timers.clear();
    // A negative start makes started() false, so a second StopTimer returns early and the same
    // load is not reported twice.
    startTime = -1.0f;
}

float AssetBundlesManager::PhaseManager::GetTime(const std::string& name) const
{
    const auto timer = timers.find(name);
    return timer == timers.end() ? 0.0f : timer->second;
}

float AssetBundlesManager::PhaseManager::GetTime(Phase phase) const
{
    return GetTime(EnumName(phase));
}

void AssetBundlesManager::Describe(Description<AssetBundlesManager>& d)
{
    d.Field("maximumSimultaneouslyBundlesAtTime", &AssetBundlesManager::maximumSimultaneouslyBundlesAtTime);
}

Ref<AssetBundlesManager> AssetBundlesManager::instance()
{
    Instantiate();
    return _instance;
}

bool AssetBundlesManager::isInstantiated()
{
    return static_cast<bool>(_instance);
}

void AssetBundlesManager::Instantiate()
{
    // Init runs only for a newly made instance, so repeated calls to instance() do not start a
    // second load routine.
    if (!_instance)
        SingletonGoInstancer<AssetBundlesManager>::Lasting(_instance, "Common/Prefabs/AssetBundlesManager")->Init();
}

bool AssetBundlesManager::conditionForDestroying() const
{
    return IsThisImplementationExtra(_instance);
}

void AssetBundlesManager::Init()
{
    loader = Owner().GetOrAddComponent<AssetBundlesLoader>();
    StartCoroutine(LoadBundles());
}

Routine AssetBundlesManager::LoadBundles()
{
    while (loader && !loader->loaded)
    {
        co_await loader->StartCoroutine(loader->LoadBundles(maximumSimultaneouslyBundlesAtTime));
        // The loader may have gone while the routine was suspended, so it is tested again before
        // it is read.
        if (!loader || loader->loaded)
            co_return;
        co_await Seconds(secondsBetweenLoadAttempts);
        loader->ResetErrorStatus();
    }
}

void AssetBundlesManager::DeleteCachedBundles()
{
    // Reads _instance directly, because instance() would create a manager and begin a load just as
    // the cache is being cleared.
    if (_instance && _instance->loader)
        _instance->loader->Clear();
    BundleCache::Clear();
}

std::string AssetBundlesManager::GetQualityPostfix(BundleCompressionPack bundlePack)
{
    return "_" + EnumName(bundlePack);
}

std::string AssetBundlesManager::qualityPostfix()
{
    return GetQualityPostfix(QualityController::instance().bundlePack);
}

std::string AssetBundlesManager::GetQualityFolder(const std::string& prefix, BundleCompressionPack bundlePack)
{
    return prefix + GetQualityPostfix(bundlePack) + "/";
}

std::string AssetBundlesManager::serverUrl()
{
    if (NavigationController::localBundles())
        return Application::dataPath() / "AssetBundles/";
    const std::string root = Definitions::instance() ? Definitions::instance()->Urls.BundlesRemotePath : "";
    if (root.empty())
        return "";
    if (NavigationController::isTestBuild)
        return root + "Debug/";
    // Nothing here puts a slash after the root, so the configured path must end in one: root
    // host/, number 12 and postfix _X give host/12_X/.
    return fmt::format("{}{}{}/", root, GameVersionConfig::instance()->GetAssetBundlesNumber(true), qualityPostfix());
}

std::string AssetBundlesManager::currentPath()
{
    const std::string server = serverUrl();
    if (server.empty())
        return "";
    return NavigationController::localBundles() ? HttpRequest::FileURL(server) : "https://" + server;
}

std::string AssetBundlesManager::localInBuildPath()
{
    return Application::dataPath() / "bundles";
}

std::string AssetBundlesManager::inBuildPath()
{
    return HttpRequest::FileURL(localInBuildPath());
}

bool AssetBundlesManager::areBundlesLoaded() const
{
    return loader && loader->loaded;
}

int AssetBundlesManager::bundleCount() const
{
    return loader ? loader->countBundles : 0;
}

int AssetBundlesManager::countBundlesToDownload() const
{
    return loader ? loader->countBundlesToDownload : 0;
}

int AssetBundlesManager::bundleReadyCount() const
{
    return bundleCount() > 0 ? loader->readyBundles : 0;
}

int AssetBundlesManager::readyDownloadedBundles() const
{
    return countBundlesToDownload() > 0 ? loader->readyDownloadedBundles : 0;
}

float AssetBundlesManager::percentLoading() const
{
    // An empty list counts as complete and gives 100, which keeps areBundlesLoading false.
    // Otherwise a progress of 0.25 gives 25.
    return bundleCount() > 0 ? loader->currentProgress * 100.0f : 100.0f;
}

bool AssetBundlesManager::areBundlesLoading() const
{
    // With 5 bundles, 3 ready means loading; 5 ready still does while the progress is 40 percent,
    // and stops doing so at 100.
    return bundleReadyCount() < bundleCount() || (bundleReadyCount() == bundleCount() && percentLoading() < 100.0f);
}

bool AssetBundlesManager::isLoadingFromCache() const
{
    if (!loader || loader->loaded)
        return false;
    const auto& timer = loader->timer;
    // The value is compared as a time, so smaller is faster: 0.05 is under the 0.1 limit and
    // counts as cache, 0.3 does not.
    return timer && timer->speed < slowestCachedBundleSeconds;
}

bool AssetBundlesManager::IsLoadingFromCache() const
{
    return loader && loader->IsLoadingFromCache();
}

// More than a getter: each call books the time since the last one, so reading it changes the
// report. With no bundles listed, nothing loaded and no fast timer, the answer is Unpacking.
AssetBundlesManager::Phase AssetBundlesManager::currentPhase()
{
    if (areBundlesLoaded())
        phases.SetPhase(Phase::Loading);
    else if (isLoadingFromCache())
        phases.SetPhase(Phase::Initialization);
    else
        phases.SetPhase(areBundlesLoading() ? Phase::Downloading : Phase::Unpacking);
    return phases.currentPhase;
}

bool AssetBundlesManager::CheckBundle(const std::string& bundleName) const
{
    // The message does not stop the lookup; the answer depends on the open bundle alone. During
    // the main loading, bundles that are already open can be used without it.
    if (!loader || (!loader->isInMainLoading && !loader->loaded))
        Console::Error("AssetBundleManager hasn't been loaded yet!");
    return OpenBundle(bundleName) != nullptr;
}

bool AssetBundlesManager::CheckBundle(const std::string& bundleName, const std::string& objectName) const
{
    return !bundleName.empty() && !objectName.empty() && CheckBundle(bundleName);
}

std::shared_ptr<AssetPack> AssetBundlesManager::OpenBundle(const std::string& bundleName) const
{
    // The key must match exactly. LoadResource lower-cases the name first, while LoadSubResource,
    // LoadAllResources and the asynchronous loads pass it as given. The contains test is needed
    // because at throws on an absent key.
    return loader && loader->bundles.contains(bundleName) ? loader->bundles.at(bundleName) : nullptr;
}

std::vector<std::string> AssetBundlesManager::SubResourceNames(const std::string& bundleName,
                                                               const std::string& resourceName) const
{
    if (!CheckBundle(bundleName, resourceName))
        return {};
    const auto atlas = LoadResourceFromBundle<SpriteAtlas>(bundleName, resourceName);
    // Anything but an atlas is its own single sub-resource. An atlas without sprites gives an
    // empty list, which LoadSubResource treats as a miss.
    if (!atlas)
        return {resourceName};
    std::vector<std::string> names;
    for (const auto& sprite : atlas->sprites)
        names.push_back(sprite->name);
    return names;
}

std::string AssetBundlesManager::NormalBundleName(const std::string& bundleName, const std::string& resourceName)
{
    // Logs but does not stop: the empty name is returned, and CheckBundle then turns it down.
    if (bundleName.empty())
        Logger::LogError(resourceName.empty() ? "bundleName and resourceName is null or empty"
                                              : "BundleName was null or empty for resource " + resourceName);
    return ToLower(bundleName);
}

void AssetBundlesManager::CheckResultAndLogError(bool found, const std::string& bundleName, const std::string& resourceName,
                                                 bool showErrorMessage) const
{
    // Misses before the load has ended stay quiet. Two empty names are skipped as well, since
    // NormalBundleName logs that case; LoadAllResources passes an empty resource, so a bundle name
    // alone is enough for a report.
    if (!found && showErrorMessage && areBundlesLoaded() && !(bundleName.empty() && resourceName.empty()))
        Logger::LogError(fmt::format("Can't load resource {} from {}!", resourceName, bundleName));
}
}

template class engine::Registered<game::AssetBundlesManager>;
