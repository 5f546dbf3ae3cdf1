/*
 * Holds the level's books in a list without duplicates and, on an endless timer, has each live one
 * hop. The length of that list answers how many books are on the boards.
 */
#include "mechanics/book/BookOnLevelController.h"

#include "board/gems/NameBase.h"
#include "mechanics/book/BookController.h"

namespace game
{
void BookOnLevelController::OnStart()
{
    StartCoroutine(JumpWaiting());
}

void BookOnLevelController::AddToList(const Ref<BookController>& book)
{
    // A null or already listed book is ignored, so count() stays at one per book.
    if (book && std::ranges::count(listOfBooks, book) == 0)
        listOfBooks.push_back(book);
}

void BookOnLevelController::DeleteFromList(const Ref<BookController>& book)
{
    std::erase(listOfBooks, book);
}

void BookOnLevelController::LaunchJumps()
{
    for (const auto& book : listOfBooks)
        if (book)
            book->Jump();
}

Routine BookOnLevelController::JumpWaiting()
{
    for (;;)
    {
        co_await Seconds(timeBetweenJump);
        LaunchJumps();
    }
}

int BookOnLevelController::CountOnBoards(const std::string& name) const
{
    return name == NameBase::Book ? count() : 0;
}

}
