#pragma once

namespace game
{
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
    static QualityController& instance();

    BundleCompressionPack bundlePack = BundleCompressionPack::Off;
};
}
