/*
 * Turns raw device figures into grades. The base constructor reads processor, memory and screen
 * once, and the methods compare those figures with thresholds. The shared rules call GetRamLevel
 * and GetScreenSize, which are virtual, so the thresholds of a platform class flow into them.
 */
#include "boot/start/QualityDetector.h"

#include "engine/platform/Device.h"
#include "engine/render/Screen.h"

namespace game
{
namespace
{
/// For a display that doesn't tell its own.
constexpr float usualDpi = 96.0f;
constexpr float middleScreenInches = 5.0f;
constexpr float bigScreenInches = 6.0f;
constexpr int fastProcessorMegahertz = 3000;
}

QualityDetector::QualityDetector()
    : procCount(engine::Device::processorCount()), procFreq(engine::Device::processorMegahertz()),
      ram(engine::Device::memoryMegabytes()), dpi(engine::Device::screenDpi()),
      diagonal(glm::length(engine::Screen::size()) / (dpi > 0.0f ? dpi : usualDpi))
{
}

// The arguments must rise. With 1500, 2300 and 2700, a device of 1499 megabytes is ExtraLow, 1500
// is Low, 2300 is Middle and 2700 is High.
QualityDetector::RamLevel DefaultQualityDetector::RamLevelBy(int low, int middle, int high) const
{
    if (ram < middle)
        return ram < low ? RamLevel::ExtraLow : RamLevel::Low;
    return ram < high ? RamLevel::Middle : RamLevel::High;
}

QualityDetector::ScreenSize DefaultQualityDetector::ScreenSizeByDiagonal() const
{
    if (diagonal < middleScreenInches)
        return ScreenSize::Small;
    return diagonal < bigScreenInches ? ScreenSize::Middle : ScreenSize::Big;
}

// With the Android limits, 2000 megabytes gives Low; 2500 gives High on a 5.5 inch screen and Off
// on a 6 inch one; 2700 gives Off on any screen.
QualityDetector::TexCompression DefaultQualityDetector::GetTexCompression() const
{
    if (GetRamLevel() < RamLevel::Middle)
        return TexCompression::Low;
    return GetRamLevel() == RamLevel::Middle && diagonal < bigScreenInches ? TexCompression::High : TexCompression::Off;
}

BundleCompressionPack DefaultQualityDetector::GetBundlePack() const
{
    using enum BundleCompressionPack;
    if (GetRamLevel() < RamLevel::Middle)
        return Low;
    if (GetScreenSize() == ScreenSize::Big)
        return Off;
    const bool isSmall = GetScreenSize() == ScreenSize::Small;
    if (GetRamLevel() == RamLevel::Middle)
        return isSmall ? Low : Middle;
    return isSmall ? Middle : High;
}

// Memory sets the band, and the processor moves the level within it. Eight cores at 2800 megahertz
// give Simple with 2500 megabytes and Good with 4000; above 3000 megahertz they give Good and
// Beautiful. Fantastic is never the result.
QualityDetector::QualityLevel AndroidQualityDetector::GetQualityLevel() const
{
    const bool isFast = procFreq > fastProcessorMegahertz;
    if (GetRamLevel() < RamLevel::Middle)
        return QualityLevel::Fastest;
    if (GetRamLevel() == RamLevel::High)
        return procCount > 6 && isFast ? QualityLevel::Beautiful : QualityLevel::Good;
    if (procCount < 3)
        return QualityLevel::Fast;
    return procCount > 5 && isFast ? QualityLevel::Good : QualityLevel::Simple;
}

BundleCompressionPack AndroidQualityDetector::GetBundlePack() const
{
    if (GetRamLevel() < RamLevel::Middle)
        return BundleCompressionPack::Low;
    return GetRamLevel() == RamLevel::Middle ? BundleCompressionPack::Middle : BundleCompressionPack::High;
}

BundleCompressionPack iOSQualityDetector::GetBundlePack() const
{
    return GetRamLevel() == RamLevel::ExtraLow ? BundleCompressionPack::Low : BundleCompressionPack::High;
}
}
