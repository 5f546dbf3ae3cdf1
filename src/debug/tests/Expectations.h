#pragma once

#include <string_view>
#include <vector>

namespace game
{

/// How much a broken expectation on the content weighs.
enum class ExpectationSeverity
{
    None = -1,
    Info = 0,
    Warning = 1,
    Error = 2,
    All = 3,
    Off = 4
};

/// What a content checker must verify of a field that the content fills. The game itself never reads it.
class ExpectationAttribute
{
public:
    ExpectationAttribute() = default;
    explicit ExpectationAttribute(ExpectationSeverity severity) : severity(severity) {}
    virtual ~ExpectationAttribute() = default;

    ExpectationSeverity severity = ExpectationSeverity::Error;
};

/// Nothing is to be checked here.
class ExpectIgnore final : public ExpectationAttribute
{
public:
    ExpectIgnore() : ExpectationAttribute(ExpectationSeverity::Off) {}
};

/// The content must set it.
class ExpectNotNull final : public ExpectationAttribute
{
};

/// No two records of the content share the value.
class ExpectUniqueValueAttribute final : public ExpectationAttribute
{
};

/// A mission held by its id names a mission that exists.
class ExpectValidAssetHolderAttribute final : public ExpectationAttribute
{
};

class ExpectValidChapterAttribute final : public ExpectationAttribute
{
};

class ExpectValidDayAttribute final : public ExpectationAttribute
{
};

class ExpectValidSayAttribute final : public ExpectationAttribute
{
};

/// A text tag that the text tables hold.
class ExpectValidTagAttribute final : public ExpectationAttribute
{
};

class ExpectValidTimelineAttribute final : public ExpectationAttribute
{
};

/// Where each expectation stands: a member of a class, or the class itself when the member is empty.
struct MarkedMember
{
    std::string_view className;
    std::string_view member;
    const ExpectationAttribute& marker;
};

/// Every expectation on the content's classes, for the content checker.
const std::vector<MarkedMember>& MarkedMembers();

}
