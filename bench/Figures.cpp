#include "Figures.h"
#include "Alone.h"
#include "BudgetReporter.h"

#include <fmt/format.h>

#include <cmath>

namespace bench
{

Figures::~Figures()
{
    // The figures start with a space each.
    if (!over.empty())
        state.SetLabel(fmt::format("{}{}; all: {}", overBudget, over.substr(1), all.substr(1)));
}

void Figures::Add(const std::string& figure, double value, double budget)
{
    state.counters[figure] = value;
    HandBack(fmt::format("{} {} {}", figure, value, budget));
    all += fmt::format(" {}={:.2f}", figure, value);
    // A figure that could not be computed is no figure within its budget.
    if (std::isnan(value))
        over += fmt::format(" {} is not a number", figure);
    else if (value > budget)
        over += fmt::format(" {}={:.3g} is over its budget of {} by {:.3g}{}", figure, value, budget, value - budget,
                            budget > 0 ? fmt::format(" ({:.0f} %)", (value / budget - 1) * 100) : "");
}

}
