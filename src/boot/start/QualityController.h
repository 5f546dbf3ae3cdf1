/*
 * Holds the grades by which a device is judged and the shared object that hands them out. The
 * nested enums are also the vocabulary of the detectors, whose header includes this one, so the
 * detector is known here only by a forward declaration.
 */
#pragma once

#include <memory>

namespace game
{
class QualityDetector;

/// Which set of bundles, and which variants of atlases, a device takes.
enum class BundleCompressionPack
{
    Off,
    Low,
    Middle,
    High
};

/// Judges the device once, from its memory, processor and screen.
class QualityController
{
public:
    // The values run from 0 to 5 without a gap, and StepQuality relies on that when it adds a step
    // to them.
    enum class QualityLevel
    {
        Fastest,
        Fast,
        Simple,
        Good,
        Beautiful,
        Fantastic
    };

    // The rising order matters: levels are compared with < and >, as in canRunGameEvents.
    enum class RamLevel
    {
        ExtraLow,
        Low,
        Middle,
        High
    };

    enum class ScreenSize
    {
        Small = 1,
        Middle,
        Big
    };

    enum class TexCompression
    {
        Off,
        Low,
        High
    };

    QualityController();
    static QualityController& instance();
    static void Instantiate() { instance(); }

    void DetectAndSetupQuality();
    void Set(QualityLevel qualityLevel);
    void SetMinimumQuality() { Set(QualityLevel::Fastest); }
    void SetMaximumQuality() { Set(QualityLevel::Fantastic); }
    /// False when there is no level further that way.
    bool IncreaseQuality() { return StepQuality(1); }
    bool DicreaseQuality() { return StepQuality(-1); }

    ScreenSize screen() const;
    bool canUseCacheManager() const { return true; }
    bool canCacheBigFiles() const;
    bool needCompressTex() const;
    bool highCompression() const;
    int ram() const;
    float diagonal() const;
    bool canRunGameEvents() const { return ramLevel > RamLevel::ExtraLow; }

    QualityLevel currentQuality = QualityLevel::Fastest;
    RamLevel ramLevel = RamLevel::High;
    BundleCompressionPack bundlePack = BundleCompressionPack::Off;
    // Bounds for StepQuality; Set takes a level without looking at them.
    int minLevel = static_cast<int>(QualityLevel::Fastest);
    int maxLevel = static_cast<int>(QualityLevel::Fantastic);

private:
    bool StepQuality(int step);

    std::shared_ptr<const QualityDetector> qualityDetector;
};
}
