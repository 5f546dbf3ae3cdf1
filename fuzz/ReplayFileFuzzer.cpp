#include "FuzzSupport.h"

#include "debug/replay/TurnsRecord.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Prepare();
    return 0;
}

/// A replay file: the reader throws for a text that is no record, and the picker logs that.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try
    {
        game::TurnsRecord::Deserialize(fuzz::Text(data, size));
    }
    catch (const std::exception&)
    {
    }
    return 0;
}
