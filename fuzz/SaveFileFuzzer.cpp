#include "FuzzSupport.h"

#include "state/files/SaveSerializers.h"
#include "state/records/SaveData.h"

#include <stdexcept>

namespace
{

template <class Record>
void Read(int form, const std::string& bytes)
{
    static const game::JsonEncryptedSaveSerializer encrypted;
    static const game::JsonSaveSerializer plain;
    static const game::JsonBinarySaveSerializer binary;
    const game::ISaveSerializer* forms[] = {&encrypted, &plain, &binary};
    forms[form % 3]->Deserialize<Record>(bytes);
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::OpenGame();
    return 0;
}

/// One part of a save in one of its forms, both chosen by the first byte; the rest is the file.
/// The game catches what the readers throw and takes the backup instead.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int choice = data[0];
    const std::string bytes = fuzz::Text(data + 1, size - 1);
    try
    {
        switch (choice / 3 % 5)
        {
        case 0:
            Read<game::SaveData>(choice, bytes);
            break;
        case 1:
            Read<game::DictionarySaveData>(choice, bytes);
            break;
        case 2:
            Read<game::LocationsSetSaveData>(choice, bytes);
            break;
        case 3:
            Read<game::LocationSaveData>(choice, bytes);
            break;
        default:
            Read<game::MissionsSaveData>(choice, bytes);
            break;
        }
    }
    catch (const std::exception&)
    {
    }
    return 0;
}
