/*
 * Downloads bundles, opens them and deletes those no longer wanted. LoadBundles reads the lists,
 * builds a queue with the checkers and hands it to ProcessLoadBundles, whose streams drain one
 * shared queue. Later checks enter through DownloadBundlesIfNeed, which runs that same path with
 * one stream or starts a background sequence. Both ways meet in DownloadAndCache, which ends with
 * the record marked as loaded or its name noted as lost. Queues hold pointers into
 * assetBundlesList, so that vector must not be resized or replaced while a download runs.
 */
#include "boot/bundles/AssetBundlesLoader.h"

#include "boot/bundles/AssetBundleChecker.h"
#include "boot/bundles/BundlesBackgroundLoadingController.h"
#include "boot/loading/ClearWhileLoading.h"
#include "boot/loading/NavigationController.h"
#include "core/frame/Waits.h"
#include "core/log/Logger.h"
#include "engine/assets/Assets.h"
#include "engine/assets/BundleCache.h"
#include "engine/platform/Calendar.h"
#include "server/ServerDataManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace game
{
namespace
{
/// The share of a download at which its stream shows as complete.
constexpr float fullDownloadProgress = 0.9f;
constexpr std::size_t fewestPointsForSpeed = 3;
}

void AssetBundlesLoader::Timer::SetPoint()
{
    _timePoints.push_back(Time::Now());
    // Points at 10, 12 and 16 seconds give (16 - 10) / 2 = 3. With fewer than three points the
    // speed keeps its previous value.
    if (_timePoints.size() >= fewestPointsForSpeed)
        speed = (_timePoints.back() - _timePoints.front()) / static_cast<float>(_timePoints.size() - 1);
}

Routine AssetBundlesLoader::loading()
{
    co_await Until([this] { return loaded; });
}

std::int64_t AssetBundlesLoader::DownloadSpeed() const
{
    const int seconds = (Calendar::UtcNow() - startLoadTime).wholeSeconds();
    return seconds < 1 ? 0 : DownloadedBytes / seconds;
}

bool AssetBundlesLoader::IsLoadingFromCache() const
{
    // all_of holds for an empty list, so a list not yet read is ruled out first.
    return !assetBundlesList.empty() &&
           std::ranges::all_of(assetBundlesList, &BundleCache::HasAnyVersion, &AssetBundleXmlInfo::bundleName);
}

void AssetBundlesLoader::Tell(const std::string& failure) const
{
    if (told.insert(failure).second)
        Logger::LogError(failure);
}

void AssetBundlesLoader::InitContainers(bool forceInitialize)
{
    timer = Timer();
    loaded = false;
    // The open bundles stay: their records are marked as loaded, so nothing would open them again.
    if (forceInitialize)
        ResetErrorStatus();
}

void AssetBundlesLoader::ResetErrorStatus()
{
    lostRequiredBundles.clear();
    lostAvailableBundles.clear();
    errors.clear();
}

Routine AssetBundlesLoader::LoadBundles(int streamMaxCount)
{
    if (NavigationController::localBundles())
        BundleCache::Clear();
    InitContainers(NavigationController::localBundles());
    if (!inBuildList)
        co_await LoadInBuildBundlesList();
    // Filled once only: replacing the records would leave dangling pointers in a queue and forget
    // which bundles are loaded.
    if (assetBundlesList.empty())
        co_await LoadBundlesList();
    // Unless local bundles are in use, an error left from an earlier attempt stops the load here
    // even if the list has now been read, so ResetErrorStatus must come before a retry.
    if (!errors.empty())
        co_return;

    // Ordinary bundles first: the settings that say whether an event's bundle is wanted are in them.
    isInMainLoading = true;
    co_await ProcessLoadBundles(streamMaxCount, GetQueueBundle(false));
    // `loaded` is withdrawn while the events' bundles load, so at the end it speaks for the second
    // group. If the first group lost a required bundle, the second is not tried.
    if (std::exchange(loaded, false))
        co_await ProcessLoadBundles(streamMaxCount, GetQueueBundle(true));
    else
        Tell("Unknown error while downloading group 1");
    isInMainLoading = false;
    if (loaded)
        told.clear();
}

// The queue comes by value, since the coroutine can outlive the caller that built it. Names lost
// earlier stay lost, so `loaded` can end up false even when this whole queue succeeds.
Routine AssetBundlesLoader::LoadBundles(int streamMaxCount, Queue bundlesToDownload)
{
    InitContainers(false);
    co_await ProcessLoadBundles(streamMaxCount, std::move(bundlesToDownload));
    if (loaded)
        told.clear();
}

AssetBundlesLoader::Queue AssetBundlesLoader::GetQueueBundle(bool ofEvents)
{
    Queue queue;
    for (AssetBundleXmlInfo& record : assetBundlesList)
    {
        if (record.gameEvent.has_value() != ofEvents)
            continue;
        // Required is tested first and wins: the flag decides which lost list a failure goes to,
        // and only a lost required bundle keeps `loaded` false. The checkers need no list to test
        // a single record.
        const bool isRequired = RequiredAssetBundleChecker().IsSuitableForDownload(record);
        if (isRequired || AvailableAssetBundleChecker().IsSuitableForDownload(record))
            queue.push_back({&record, isRequired});
    }
    return queue;
}

Routine AssetBundlesLoader::ProcessLoadBundles(int streamMaxCount, Queue queue)
{
    if (!errors.empty())
        co_return;
    const auto fromServer = std::ranges::count_if(queue, [this](const auto& entry) { return !BuildCopyOf(*entry.bundle); });
    countBundles = static_cast<int>(queue.size());
    // Of 5 bundles with 2 in the build this gives 3. With all 5 in the build it gives 5, so it is
    // not 0 for a filled queue.
    countBundlesToDownload = fromServer > 0 ? static_cast<int>(fromServer) : countBundles;
    readyBundles = 0;
    readyDownloadedBundles = 0;
    queueBundle = std::move(queue);
    bundleProgresses.assign(static_cast<std::size_t>(streamMaxCount), 0.0f);
    hasActiveDownloads = false;
    startLoadTime = Calendar::UtcNow();

    // No more streams than bundles. An empty queue starts none and goes straight to the verdict
    // below.
    const int streamCount = std::min(streamMaxCount, countBundles);
    std::vector<RoutineHandle> streams;
    streams.reserve(static_cast<std::size_t>(std::max(streamCount, 0)));
    for (int stream = 0; stream < streamCount; ++stream)
        streams.push_back(StartCoroutine(CurrentBundleLoadings(stream)));
    for (const RoutineHandle& stream : streams)
        co_await stream;

    hasActiveDownloads = false;
    loaded = lostRequiredBundles.empty();
    if (loaded && timer)
        timer->Stop();
    else if (!loaded)
        Tell(fmt::format("Has {} lost bundles!", lostRequiredBundles.size()));
}

Routine AssetBundlesLoader::CurrentBundleLoadings(int streamIndex)
{
    while (!queueBundle.empty())
    {
        if (timer)
            timer->SetPoint();
        // Copied and popped before the first wait, so no two streams take the same entry, and
        // nothing refers to the element after pop_front.
        const AssetBundleForLoadingInfo entry = queueBundle.front();
        queueBundle.pop_front();
        co_await DownloadAndCache(entry, streamIndex);
    }
}

Routine AssetBundlesLoader::DownloadAndCache(AssetBundleForLoadingInfo entry, int streamIndex)
{
    const AssetBundleXmlInfo& record = *entry.bundle;
    if (BuildCopyOf(record))
    {
        co_await DownloadAndCacheThroughWebRequest(entry, streamIndex, AssetBundlesManager::inBuildPath() + "/" + record.path,
                                                   true);
        if (record.loaded)
            co_return;
        Tell(fmt::format("An unknown error with local bundle {}, need to download it from the server", record.bundleName));
    }
    // A failed build copy has already put the name among the lost ones; success from the server
    // takes it out again.
    co_await DownloadAndCacheThroughWebRequest(entry, streamIndex, AssetBundlesManager::currentPath() + record.path, false);
}

Routine AssetBundlesLoader::DownloadAndCacheThroughWebRequest(AssetBundleForLoadingInfo entry, int streamIndex,
                                                              std::string fullPath, bool inBuild)
{
    BundleRequest request(fullPath, entry.bundle->bundleName, entry.bundle->bundleVersion);
    for (std::int64_t counted = 0;;)
    {
        const bool isDone = request.Poll();
        const std::int64_t received = request.downloadedBytes();
        // The request gives a running total, so only the growth is added: totals of 100 and then
        // 250 add 100 and 150. This comes before the check for the end, so the last bytes count
        // too.
        DownloadedBytes += received - std::exchange(counted, received);
        if (isDone)
            break;
        // A reported 0.45 shows as 0.45 / 0.9 = 0.5.
        ShowProgress(streamIndex, request.downloadProgress() / fullDownloadProgress);
        co_await NextFrame();
    }
    // A request that ends without receiving a byte shows as 0, not as a full download.
    ShowProgress(streamIndex, request.downloadedBytes() > 0 ? 1.0f : 0.0f);

    if (request.bundle())
    {
        ProcessDownloadedBundle(*entry.bundle, request.bundle(), inBuild);
        co_return;
    }
    AddToLostBundles(entry);
    if (lostRequiredBundles.size() == 1)
        Tell(request.error() + " " + fullPath);
}

void AssetBundlesLoader::ShowProgress(int streamIndex, float progress)
{
    const auto stream = static_cast<std::size_t>(streamIndex);
    // A background sequence may come before a main load has sized the array, or use index 1 where
    // there was one stream. Growing the array resets the other streams to 0.
    if (stream >= bundleProgresses.size())
    {
        if (!bundleProgresses.empty())
            Logger::LogError(fmt::format("bundleProgresses length <= {}", stream));
        bundleProgresses.assign(stream + 1, 0.0f);
    }
    bundleProgresses[stream] = std::min(progress, 1.0f);
    currentProgress = std::ranges::max(bundleProgresses);
}

void AssetBundlesLoader::ProcessDownloadedBundle(AssetBundleXmlInfo& record, const std::shared_ptr<AssetPack>& bundle,
                                                 bool inBuild)
{
    hasActiveDownloads = true;
    record.SetLoaded();
    std::erase(lostRequiredBundles, record.bundleName);
    std::erase(lostAvailableBundles, record.bundleName);
    bundles[record.bundleName] = bundle;
    Assets::Open(bundle);
    ++readyBundles;
    readyDownloadedBundles += inBuild ? 0 : 1;
    BundleCache::ClearOtherVersions(record.bundleName, record.bundleVersion);
}

void AssetBundlesLoader::AddToLostBundles(const AssetBundleForLoadingInfo& entry)
{
    auto& lost = entry.isRequired ? lostRequiredBundles : lostAvailableBundles;
    // A bundle can fail twice in one turn, from the build and then from the server.
    if (std::ranges::count(lost, entry.bundle->bundleName) == 0)
        lost.push_back(entry.bundle->bundleName);
}

RoutineHandle AssetBundlesLoader::DownloadRequiredBundlesIfNeed(bool background, const Started& started)
{
    return DownloadBundlesIfNeed(background, RequiredAssetBundleChecker(assetBundlesList), true, started);
}

RoutineHandle AssetBundlesLoader::DownloadAvailableBundlesIfNeed(bool background, const Started& started)
{
    return DownloadBundlesIfNeed(background, AvailableAssetBundleChecker(assetBundlesList), false, started);
}

RoutineHandle AssetBundlesLoader::DownloadAvailableBundlesWhileImporting(bool background, const Started& started)
{
    return DownloadBundlesIfNeed(background, AvailableWithChaptersAssetBundleChecker(assetBundlesList), false, started);
}

RoutineHandle AssetBundlesLoader::DownloadAvailableDeleteUnusedBundles(bool background, const Started& started)
{
    return DownloadBundlesIfNeed(background, AvailableDeleteUnusedAssetBundleChecker(assetBundlesList), false, started);
}

bool AssetBundlesLoader::TryDownloadRequiredBundlesIfNeed(bool background, RoutineHandle& routine)
{
    routine = DownloadRequiredBundlesIfNeed(background);
    return static_cast<bool>(routine);
}

bool AssetBundlesLoader::TryDownloadAvailableBundlesIfNeed(bool background, RoutineHandle& routine)
{
    routine = DownloadAvailableBundlesIfNeed(background);
    return static_cast<bool>(routine);
}

RoutineHandle AssetBundlesLoader::DownloadBundlesIfNeed(bool background, const AssetBundleChecker& checker, bool isRequired,
                                                        const Started& started)
{
    Queue entries;
    for (AssetBundleXmlInfo* record : checker.suitableBundlesForDownload())
        entries.push_back({record, isRequired});
    // Set before any return, so the caller can read it as soon as the call is back.
    if (started)
        started->Object = !entries.empty();
    if (entries.empty())
    {
        // Deletion waits until a check finds nothing to download.
        DeleteBundlesIfNeed(checker);
        return nullptr;
    }
    if (!background)
        return StartCoroutine(LoadBundles(1, std::move(entries)));

    // A running sequence takes nothing on; the next check finds these bundles again.
    if (activeDownloadCoroutine.IsRunning())
        return activeDownloadCoroutine;
    const RoutineHandle sequence = StartCoroutine(SequentialDownloading(std::move(entries)));
    // A sequence may finish before StartCoroutine returns; storing its ended handle would undo the
    // reset that the sequence makes at its end.
    activeDownloadCoroutine = sequence.IsRunning() ? sequence : nullptr;
    return sequence;
}

Routine AssetBundlesLoader::SequentialDownloading(Queue downloads)
{
    const int streamIndex = ServerDataManager::instance().GetData().config.useOneStreamIndex ? 1 : 0;
    hasActiveDownloads = true;
    BundlesBackgroundLoadingController::Activate();
    // This path bypasses ProcessLoadBundles: `loaded` and the queue counts are not reset, and a
    // failed bundle is left for a later check to find.
    for (const AssetBundleForLoadingInfo& entry : downloads)
        co_await DownloadAndCache(entry, streamIndex);
    BundlesBackgroundLoadingController::Disactivate();
    hasActiveDownloads = false;
    activeDownloadCoroutine = nullptr;
}

void AssetBundlesLoader::DeleteBundlesIfNeed(const AssetBundleChecker& checker)
{
    std::size_t closed = 0;
    // deleteBundles returns a finished selection, so clearing the flag here does not disturb the
    // loop.
    for (AssetBundleXmlInfo* record : checker.deleteBundles())
    {
        record->SetUnloaded();
        closed += bundles.erase(record->bundleName);
        Assets::Close(record->bundleName);
        BundleCache::ClearAllVersions(record->bundleName);
    }
    if (closed > 0)
        ClearWhileLoading::ClearResource();
}

void AssetBundlesLoader::UnloadBundles()
{
    // Names stay as keys with a null value, so a reader of `bundles` must test the pointer too.
    for (auto& [name, bundle] : bundles)
    {
        Assets::Close(name);
        bundle = nullptr;
    }
}

void AssetBundlesLoader::Clear()
{
    errors.clear();
    UnloadBundles();
}
}
