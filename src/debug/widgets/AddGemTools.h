#pragma once

#include "core/Game.h"

namespace game
{
class CellController;
class GemController;

/// The testers' panel that changes what stands in a cell. Every action closes it.
class AddGemTools final : public Component
{
public:
    static void Describe(Description<AddGemTools>& d);

    /// Closes the open panel, and opens one over the cell if there is one.
    static void Show(const Ref<CellController>& cell, const Ref<GemController>& gem);

    /// By its name, as "RedGem".
    void AddGem(const std::string& gemColor);
    /// By the name of its `KindBomb`.
    void AddBomb(const std::string& type);
    void Remove();
    void Close();

private:
    void Replace(const std::function<Ref<GemController>()>& make);

    static inline Ref<AddGemTools> current;

    Ref<CellController> cell;
    Ref<GemController> gem;
};
}
