#include "FuzzSupport.h"

#include "server/CloudSaveRecords.h"
#include "state/records/SaveData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::OpenGame();
    return 0;
}

/// A cloud-save text as the game server hands it over, in the layout that the first byte chooses (even V0, odd V1):
/// the reader answers none for a text that is no save of that layout.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto format = data[0] % 2 == 0 ? game::CloudSaveFormat::V0 : game::CloudSaveFormat::V1;
    game::PlayerCloudSave::Read(fuzz::Text(data + 1, size - 1), format);
    return 0;
}
