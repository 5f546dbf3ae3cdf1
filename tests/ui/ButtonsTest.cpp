/*
 * Checks which events a button raises during a press, and in what order. A template puts a
 * PressJournal on the same object as the button and binds seven of the button's events to the
 * journal's Note, so a whole press ends up as one space-separated string that the table compares
 * in one go.
 */
#include "engine/describe/Description.h"
#include "support/Support.h"
#include "ui/widgets/ButtonCustomController.h"

namespace game
{
/// Writes down the events that a button raises, in their order.
class PressJournal final : public Component
{
public:
    static void Describe(Description<PressJournal>& d) { d.Operation("Note", &PressJournal::Note); }
    void Note(const std::string& event) { events += (events.empty() ? "" : " ") + event; }

    std::string events;
};

namespace
{

Ref<ButtonCustomController> MakeButton(float timeToTap)
{
    // Each binding starts with a comma because the list is appended straight after the timeToTap
    // number, inside the same JSON object.
    std::string events;
    for (const char* event :
         {"StatusPressed", "StatusFree", "PointerDown", "PointerUp", "PointerClick", "PointerExit", "PointerLongTap"})
        events += std::string(R"(, ")") + event + R"(": {"call": "Note", "argument": ")" + event + "\"}";
    return Instantiate(support::LoadTemplate(R"({"components": {"PressJournal": {}, "ButtonCustomController": {"timeToTap": )" +
                                             std::to_string(timeToTap) + events + "}}}"))
        ->GetComponent<ButtonCustomController>();
}

TEST(Buttons, APressRaisesItsEventsInOrderAndALongOneSwallowsTheClick)
{
    struct Press
    {
        // Both in seconds. Held for 1.5 against a hold time of 1, the button raises StatusFree and
        // PointerLongTap before the release, which then adds just StatusFree.
        float timeToTap, held;
        bool slidesOff;
        const char* events;
    };
    for (const Press& press :
         {Press{1, 0.5f, false, "PointerDown StatusPressed PointerUp PointerClick StatusFree"},
          Press{1, 1.5f, false, "PointerDown StatusPressed StatusFree PointerLongTap StatusFree"},
          // A hold time of 0 fires inside the press, which then goes on as a plain one.
          Press{0, 0.1f, false, "StatusFree PointerLongTap PointerDown StatusPressed PointerUp PointerClick StatusFree"},
          Press{1, 0.5f, true, "PointerDown StatusPressed StatusFree PointerExit StatusFree"}})
    {
        const auto button = MakeButton(press.timeToTap);
        button->OnPointerDown({});
        support::StepSeconds(press.held);
        if (press.slidesOff)
            button->OnPointerExit({});
        button->OnPointerUp({});
        // Runs on past the longest hold time, 1 s, so that a long tap still firing after the
        // release or the exit would show up in the journal.
        support::StepSeconds(1.5f);
        EXPECT_EQ(button->GetComponent<PressJournal>()->events, press.events)
            << "hold time " << press.timeToTap << ", held " << press.held;
    }
}

}
}

template class engine::Registered<game::PressJournal>;
