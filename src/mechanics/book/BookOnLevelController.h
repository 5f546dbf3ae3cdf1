#pragma once

#include "level/status/AdditionComponent.h"

namespace game
{
class BookController;

/// Keeps the books that are on the level's boards, and has them hop together now and then.
class BookOnLevelController final : public AdditionComponent
{
public:
    static constexpr float timeBetweenJump = 15.0f;

    void Init() override { listOfBooks.clear(); }
    void OnStart() override;

    int count() const { return static_cast<int>(listOfBooks.size()); }
    int CountOnBoards(const std::string& name) const override;
    void AddToList(const Ref<BookController>& book);
    void DeleteFromList(const Ref<BookController>& book);
    void LaunchJumps();

private:
    Routine JumpWaiting();

    std::vector<Ref<BookController>> listOfBooks;
};
}
