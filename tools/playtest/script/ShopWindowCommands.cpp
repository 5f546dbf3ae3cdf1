/*
 * Opens the shop's windows and event icons on demand, without the conditions that bring them up in
 * play. Most handlers pass straight to the window manager, with a word of the script choosing
 * between variants. The letter command does more: it builds a sample letter in memory and either
 * opens it at once or puts it among the map's events. The icon commands rely on the map's
 * controllers rather than on a window.
 */
#include "playtest/script/Script.h"

#include "boot/loading/Controllers.h"
#include "events/MessageQuereController.h"
#include "events/TransitEventManager.h"
#include "shop/rewards/SystemLetter.h"
#include "ui/system/WindowManager.h"

#include <ostream>

namespace playtest
{
namespace
{

void OpenShop(Script&, Arguments&)
{
    // As the coin counter does: the store is asked first, and without one the player hears there is no connection.
    game::WindowManager::instance()->LaunchBank(true);
}

void OpenSpecialOffer(Script&, Arguments& arguments)
{
    // The name is optional: a bare "specialoffer" opens the plain one, while an unknown word fails
    // the line.
    const std::string name = arguments.empty() ? "plain" : arguments.Word();
    auto windows = game::WindowManager::instance();
    if (name == "plain")
        windows->LaunchSpecialOffer(true);
    else if (name == "halloween")
        windows->LaunchHalloween(true);
    else if (name == "valentines")
        windows->LaunchValentinesDay(true);
    else
        throw CommandFailed("the special offers are plain, halloween and valentines, not " + name);
}

void OpenNoCrystals(Script&, Arguments&)
{
    game::WindowManager::instance()->LaunchNoCrystals();
}

/// A letter as the game server would send one: its texts in each language and two rewards.
game::InGameSystemLetter SampleLetter(std::optional<int> id)
{
    game::InGameSystemLetter letter;
    // Stays empty when the script gave no number, which makes a letter without an id.
    letter.id = id;
    // Kept as JSON text, the form in which the letter carries its content until DeserializeData is
    // called. The two bonuses differ on purpose in form: one is named by a text, the other by a
    // number, so both ways of reading a name are exercised.
    letter.data = R"({
        "label": {"en": "A gift from the manor", "ru": "Подарок от усадьбы", "de": "Ein Geschenk des Herrenhauses",
                  "es": "Un regalo de la mansión", "fr": "Un cadeau du manoir"},
        "description": {"en": "Thank you for lighting the lanterns with us. Here is a little help for the next rooms.",
                        "ru": "Спасибо, что зажигаешь с нами фонари. Вот немного помощи для следующих комнат.",
                        "de": "Danke, dass du mit uns die Laternen entzündest. Hier ist ein wenig Hilfe für die nächsten Räume.",
                        "es": "Gracias por encender los faroles con nosotros. Aquí tienes una ayuda para las próximas salas.",
                        "fr": "Merci d'allumer les lanternes avec nous. Voici un peu d'aide pour les prochaines pièces."},
        "sign": {"en": "Orrin", "ru": "Оррин", "de": "Orrin", "es": "Orrin", "fr": "Orrin"},
        "bonuses": [{"name": "Coins", "value": 300}, {"name": 0, "value": 2}]
    })";
    return letter;
}

void OpenLetter(Script& script, Arguments& arguments)
{
    bool queued = false;
    std::optional<int> id;
    // The words may come in either order, so "letter queue 7" and "letter 7 queue" do the same; of
    // several numbers the last one counts. A word that is neither "queue" nor a number makes
    // std::stoi throw, which Script reports as a failed line.
    while (!arguments.empty())
    {
        const std::string word = arguments.Word();
        if (word == "queue")
            queued = true;
        else
            id = std::stoi(word);
    }
    auto letter = SampleLetter(id);
    // Printed before the letter is opened or queued, so "read before" speaks of an earlier reading
    // and not of this one.
    script.output() << "letter " << letter.settingsStoreId() << (letter.localReceived() ? ", read before" : "") << '\n';
    // Queued, it waits with its icon on the map as a letter from the server does; else it opens at once.
    if (!queued)
        return game::WindowManager::instance()->LaunchSystemLetter(letter);
    // The queued letter is unpacked here, before the event manager gets it; the letter opened
    // directly is handed over with its text still packed.
    letter.DeserializeData();
    game::TransitEventManager::instance().SystemAddEvent(game::TypesOfEvents::SystemEvent, letter, 0.0f);
}

void ShowVaultIcon(Script&, Arguments&)
{
    // The queue belongs to the map and is null without one, so the command fails with a message
    // instead of dereferencing it.
    if (const auto& queue = game::Controllers::messageQuereController)
        queue->AddToQuere(game::TypesOfEvents::Vault);
    else
        throw CommandFailed("the map has no queue of event icons");
}

void OpenWelcomeBack(Script&, Arguments&)
{
    game::WindowManager::instance()->LaunchWelcomeBackBonus();
}

// Square brackets in the usage mark arguments that may be left out; the handlers test for them
// with arguments.empty() before reading.
const Commands shopWindowCommands{
    {"welcomeback", "", "opens the welcome-back gift, as the map does after days away", OpenWelcomeBack},
    {"letter", "[queue] [ID]",
     "opens a letter of the game server, with or without an id, with its rewards; queued, its icon waits on the map", OpenLetter},
    {"vaulticon", "", "puts the vault's icon in the map's queue of events, as a start of the map past the vault's level does",
     ShowVaultIcon},
    {"shop", "", "opens the shop as the coin counter does", OpenShop},
    {"specialoffer", "[plain|halloween|valentines]", "opens a special offer's window, as its icon on the map does",
     OpenSpecialOffer},
    {"nocrystals", "", "opens the window of a task that costs more crystals than the player has", OpenNoCrystals},
};

}
}
