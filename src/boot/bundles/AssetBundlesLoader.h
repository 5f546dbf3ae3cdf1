#pragma once

#include "boot/bundles/AssetBundleXmlInfo.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "engine/platform/DateTime.h"

#include <deque>
#include <filesystem>
#include <set>

namespace game
{
class AssetBundleChecker;
struct AssetBundlesContainer;
template <class T>
struct CoroutineResult;

/// A bundle waiting its turn. The record belongs to one of the loader's lists, which never change once they are read.
struct AssetBundleForLoadingInfo
{
    AssetBundleXmlInfo* bundle;
    bool isRequired;
};

/// Gets the content onto the device and holds it open: the bundle list, the main load over several streams,
/// and later downloads and deletions as the player's progress asks for them.
class AssetBundlesLoader final : public Component
{
public:
    using Queue = std::deque<AssetBundleForLoadingInfo>;
    /// Receives whether a download started.
    using Started = std::shared_ptr<CoroutineResult<bool>>;

    /// Measures how quickly one bundle follows another.
    class Timer
    {
    public:
        void SetPoint();
        void Stop() { _timePoints.clear(); }

        /// Mean seconds between the starts of two bundles.
        float speed = 0.0f;

    private:
        std::vector<float> _timePoints;
    };

    /// Where the list of the last successful fetch is kept.
    static std::filesystem::path GetLocalBundlesListDirectoryFullPath();

    /// Ends when `loaded` is set.
    Routine loading();
    bool successfully() const { return errors.empty() && lostRequiredBundles.empty(); }
    int inBuildAssetBundlesCount() const;
    /// Bytes per second; 0 during the first second of a queue.
    std::int64_t DownloadSpeed() const;
    bool IsLoadingFromCache() const;

    /// The main load: the lists, then ordinary bundles, then those of events.
    Routine LoadBundles(int streamMaxCount);
    Routine LoadBundles(int streamMaxCount, Queue bundlesToDownload);
    void ResetErrorStatus();

    // Each gives the routine of the download, or an empty handle when there was nothing to download.
    RoutineHandle DownloadRequiredBundlesIfNeed(bool background = true, const Started& started = nullptr);
    RoutineHandle DownloadAvailableBundlesIfNeed(bool background = true, const Started& started = nullptr);
    RoutineHandle DownloadAvailableBundlesWhileImporting(bool background = true, const Started& started = nullptr);
    RoutineHandle DownloadAvailableDeleteUnusedBundles(bool background = true, const Started& started = nullptr);
    bool TryDownloadRequiredBundlesIfNeed(bool background, RoutineHandle& routine);
    bool TryDownloadAvailableBundlesIfNeed(bool background, RoutineHandle& routine);

    void DeleteBundlesIfNeed(const AssetBundleChecker& checker);
    void UnloadBundles();
    void Clear();

    /// The last queue ended without losing a required bundle.
    bool loaded = false;
    bool isInMainLoading = false;
    int currentBundleVersion = 0;
    /// Empty until a list has been read.
    std::vector<AssetBundleXmlInfo> assetBundlesList;
    std::map<std::string, std::shared_ptr<AssetPack>> bundles;

    std::vector<AssetBundlesManager::Error> errors;
    std::vector<std::string> lostRequiredBundles;
    std::vector<std::string> lostAvailableBundles;

    // Of the queue being processed.
    int countBundles = 0;
    int readyBundles = 0;
    int countBundlesToDownload = 0;
    int readyDownloadedBundles = 0;
    /// Of the most advanced stream's present bundle, from 0 to 1.
    float currentProgress = 0.0f;
    std::optional<Timer> timer;
    /// Since the loader was created.
    std::int64_t DownloadedBytes = 0;

    static inline bool hasActiveDownloads = false;
    static inline RoutineHandle activeDownloadCoroutine;

private:
    /// Logs a failure the first time since the last load that ended well: the manager tries again twice a second, and
    /// the same damaged file would fill the log.
    void Tell(const std::string& failure) const;
    void InitContainers(bool forceInitialize);
    Routine LoadInBuildBundlesList();
    Routine LoadBundlesList();
    std::optional<AssetBundlesContainer> ListWithoutServer(bool hasHost) const;

    Queue GetQueueBundle(bool ofEvents);
    Routine ProcessLoadBundles(int streamMaxCount, Queue queue);
    Routine CurrentBundleLoadings(int streamIndex);
    /// The build's record of this very version, when the bundle may be taken from there.
    AssetBundleXmlInfo* BuildCopyOf(const AssetBundleXmlInfo& record);
    Routine DownloadAndCache(AssetBundleForLoadingInfo entry, int streamIndex);
    Routine DownloadAndCacheThroughWebRequest(AssetBundleForLoadingInfo entry, int streamIndex, std::string fullPath,
                                              bool inBuild);
    void ProcessDownloadedBundle(AssetBundleXmlInfo& record, const std::shared_ptr<AssetPack>& bundle, bool inBuild);
    void AddToLostBundles(const AssetBundleForLoadingInfo& entry);
    void ShowProgress(int streamIndex, float progress);

    RoutineHandle DownloadBundlesIfNeed(bool background, const AssetBundleChecker& checker, bool isRequired,
                                        const Started& started);
    Routine SequentialDownloading(Queue downloads);

    std::shared_ptr<AssetBundlesContainer> inBuildList;
    Queue queueBundle;
    std::vector<float> bundleProgresses;
    DateTime startLoadTime;
    mutable std::set<std::string> told;
};
}
