/*
 * Describes a device in two layers: figures measured once in the base constructor, and virtual
 * grades worked out from them when asked. A middle class supplies fixed top grades and shared
 * rules, and the platform classes replace what differs for them.
 */
#pragma once

#include "boot/start/QualityController.h"

namespace game
{
/// Measures the device when it is made; its subclasses judge the measurements.
class QualityDetector
{
public:
    using QualityLevel = QualityController::QualityLevel;
    using RamLevel = QualityController::RamLevel;
    using ScreenSize = QualityController::ScreenSize;
    using TexCompression = QualityController::TexCompression;

    QualityDetector();
    virtual ~QualityDetector() = default;

    virtual RamLevel GetRamLevel() const = 0;
    virtual ScreenSize GetScreenSize() const = 0;
    virtual QualityLevel GetQualityLevel() const = 0;
    virtual TexCompression GetTexCompression() const = 0;
    virtual BundleCompressionPack GetBundlePack() const = 0;

    int procCount;
    /// Megahertz.
    int procFreq;
    /// Megabytes.
    int ram;
    // Stays above diagonal: members are initialised in the order of declaration, and diagonal
    // divides by this one. It keeps the reported value, even a 0 for which the usual one was used.
    float dpi;
    /// Inches.
    float diagonal;
};

// Left as it is, this class grades a device at the top whatever its figures, and its own rules
// then give Off for both texture compression and bundle pack.
class DefaultQualityDetector : public QualityDetector
{
public:
    RamLevel GetRamLevel() const override { return RamLevel::High; }
    ScreenSize GetScreenSize() const override { return ScreenSize::Big; }
    QualityLevel GetQualityLevel() const override { return QualityLevel::Fantastic; }
    TexCompression GetTexCompression() const override;
    BundleCompressionPack GetBundlePack() const override;

protected:
    /// Each argument is the least memory of that level.
    RamLevel RamLevelBy(int low, int middle, int high) const;
    ScreenSize ScreenSizeByDiagonal() const;
};

class AndroidQualityDetector final : public DefaultQualityDetector
{
public:
    RamLevel GetRamLevel() const override { return RamLevelBy(1500, 2300, 2700); }
    ScreenSize GetScreenSize() const override { return ScreenSizeByDiagonal(); }
    QualityLevel GetQualityLevel() const override;
    BundleCompressionPack GetBundlePack() const override;
};

class iOSQualityDetector final : public DefaultQualityDetector
{
public:
    // The first limit also decides the bundle pack here: below 1400 megabytes it is Low, from
    // there on High.
    RamLevel GetRamLevel() const override { return RamLevelBy(1400, 1800, 3000); }
    ScreenSize GetScreenSize() const override { return ScreenSizeByDiagonal(); }
    QualityLevel GetQualityLevel() const override { return QualityLevel::Simple; }
    BundleCompressionPack GetBundlePack() const override;
};
}
