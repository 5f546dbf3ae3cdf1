#pragma once

namespace game
{

/// One owner's hold on the board's rest: however often it is asked, it holds at most once.
class StaticAreaHolder
{
public:
    explicit StaticAreaHolder(bool enableHoldings) : enableHoldings(enableHoldings) {}

    void SetHoldStaticArea(bool enabled);

private:
    bool staticAreaHolding = false;
    bool enableHoldings;
};

} // namespace game
