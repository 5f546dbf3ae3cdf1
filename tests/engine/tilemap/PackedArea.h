#pragma once

#include "engine/platform/Files.h"
#include "support/Support.h"

#include <string>

namespace engine
{

/// The fixture bundle "manor" of tests/fixtures, packed by the real packer into a data folder of the test's own.
class PackedArea : public testing::Test
{
protected:
    PackedArea();

    /// Adds or replaces a file of the bundle's content, given by its path inside the bundle.
    void Write(const std::string& file, const std::string& text) const;
    /// Packs the bundle; gives what the packer complains of, empty when it succeeds.
    std::string Pack() const;

    TemporaryDirectory folder;
};

}
