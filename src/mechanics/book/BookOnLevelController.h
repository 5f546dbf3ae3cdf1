#pragma once

#include "level/status/AdditionComponent.h"

namespace game
{
class BookController;

/// Keeps the books that are on the level's boards.
class BookOnLevelController final : public AdditionComponent
{
public:
    int count() const;
    void DeleteFromList(const Ref<BookController>& book);
};
}
