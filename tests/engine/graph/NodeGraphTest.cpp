/*
 * Builds node graphs from JSON text and from code, and checks their links, their order and the
 * problems they report. Plan splices nodes and links into one document and hands it to
 * NodeGraph::Read, which refuses bad content with a ContentError. A graph put together with Add
 * and Link takes its cycles without complaint and tells of them through Problems. Two small node
 * classes supply the ports that the links name.
 */
#include "engine/graph/NodeGraph.h"

#include "engine/base/Fault.h"
#include "engine/describe/Data.h"
#include "engine/describe/Description.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine
{
namespace
{

/// A step of a plan: it follows the steps linked to "after", and goes on through "then" and "otherwise".
class PlanStepNode final : public GraphNode
{
public:
    PlanStepNode()
    {
        // A link to a node with a single input may leave out the port, so "End" means "End.after".
        // With two outputs a link from a step has to say "then" or "otherwise".
        AddPort("after", GraphPort::Kind::Input);
        AddPort("then", GraphPort::Kind::Output);
        AddPort("otherwise", GraphPort::Kind::Output);
    }

    // A key that is not described here makes reading fail, as "price" does further down.
    static void Describe(Description<PlanStepNode>& d) { d.Field("cost", &PlanStepNode::cost); }

    int cost = 0;
};

/// A pause between steps, with one way in and one way out.
class PlanPauseNode final : public GraphNode
{
public:
    PlanPauseNode()
    {
        AddPort("in", GraphPort::Kind::Input);
        AddPort("out", GraphPort::Kind::Output);
    }
};

std::shared_ptr<NodeGraph> Plan(const std::string& nodes, const std::string& links)
{
    // The file name goes along with the text because the errors are expected to begin with it.
    return NodeGraph::Read(Data::Parse(R"({"nodes": {)" + nodes + R"(}, "links": [)" + links + "]}", "Day.graph.json"));
}

// Keeps the order of the nodes, so that comparing names also compares order. No pointer may be
// null.
std::vector<std::string> NamesOf(const std::vector<GraphNode*>& nodes)
{
    std::vector<std::string> names;
    for (const GraphNode* node : nodes)
        names.push_back(node->name());
    return names;
}

const std::string someSteps = R"("Start": {"class": "PlanStepNode", "cost": 3}, "Wait": {"class": "PlanPauseNode"},
                                 "Left": {"class": "PlanStepNode"}, "Right": {"class": "PlanStepNode"},
                                 "End": {"class": "PlanStepNode"})";

}

TEST(NodeGraph, ReadsNodesInOrderAndLinksPortsBothWays)
{
    // The order of these links matters: Start's link through "otherwise" stands between its two
    // links through "then", and End is linked from Right, then Left, then Start.
    const auto graph = Plan(someSteps, R"(["Start.then", "Wait"], ["Start.otherwise", "Right.after"], ["Wait", "Left"],
                                          ["Right.then", "End"], ["Left.then", "End.after"], ["Start.then", "End"])");

    EXPECT_THAT(NamesOf(graph->StartNodes()), testing::ElementsAre("Start"));
    const GraphNode& end = *graph->Find("End");
    // Predecessors come in the order in which their links were written, not that of the nodes.
    EXPECT_THAT(NamesOf(end.Predecessors()), testing::ElementsAre("Right", "Left", "Start"));
    ASSERT_EQ(end.Links("after").size(), 3u);
    // An entry holds the port at the far end: the third link into End leaves Start by "then".
    EXPECT_EQ(end.Links("after")[2].port, "then");
    // Successors go port by port: both nodes on "then" come before Right on "otherwise", though
    // Right was linked before End.
    EXPECT_THAT(NamesOf(graph->Find("Start")->Successors()), testing::ElementsAre("Wait", "End", "Right"));
    EXPECT_TRUE(end.Links("nowhere").empty());
    EXPECT_EQ(dynamic_cast<const PlanStepNode&>(*graph->Find("Start")).cost, 3);
    EXPECT_EQ(graph->Find("Wait")->graph(), graph.get());
    EXPECT_TRUE(graph->Problems().empty());
}

TEST(NodeGraph, RefusesContentThatNamesWhatIsNotThereOrLinksTheWrongWay)
{
    const std::pair<std::string, std::string> cases[] = {
        {R"(["Start.then", "Nobody"])", "there is no node Nobody"},
        {R"(["Start.then", "Wait.out"])", "Wait has no input out"},
        {R"(["Wait.in", "Left"])", "Wait has no output in"},
        {R"(["Start", "Left"])", "Start has 2 output ports; name one"},
        {R"(["Start.then"])", "a link is"},
        {R"(["Start.then", "Left"], ["Left.then", "Wait"], ["Wait", "Left"])", "Left lies on a cycle of Left, Wait"},
        {R"(["Right.then", "Right"])", "Right lies on a cycle of Right"},
    };
    for (const auto& [links, problem] : cases)
        try
        {
            Plan(someSteps, links);
            // Reached only if Plan threw nothing. It records the failure without ending the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << links;
        }
        catch (const ContentError& error)
        {
            EXPECT_THAT(error.what(), testing::AllOf(testing::StartsWith("Day.graph.json"), testing::HasSubstr(problem)))
                << links;
        }
    EXPECT_THROW(Plan(R"("Odd": {"class": "Unheard"})", ""), ContentError);
    EXPECT_THROW(Plan(R"("Start": {"class": "PlanStepNode", "price": 2})", ""), ContentError);
}

TEST(NodeGraph, NamesEveryCycleAndWhatOnlyACycleReaches)
{
    NodeGraph graph;
    const auto step = [&graph](const char* name) -> GraphNode& { return graph.Add(name, std::make_shared<PlanStepNode>()); };
    GraphNode& start = step("Start");
    GraphNode& a = step("A");
    GraphNode& b = step("B");
    GraphNode& c = step("C");
    GraphNode& d = step("D");
    GraphNode& e = step("E");
    // A and B form a cycle that Start leads into. C and D form one that no start node reaches, and
    // E hangs on it.
    graph.Link(start, "then", a, "after");
    graph.Link(a, "then", b, "after");
    graph.Link(b, "then", a, "after");
    graph.Link(c, "then", d, "after");
    graph.Link(d, "otherwise", c, "after");
    graph.Link(d, "then", e, "after");

    std::vector<std::string> problems;
    for (const auto& problem : graph.Problems())
        problems.push_back(problem.node->name() + ": " + problem.text);
    // A cycle is told once, at its first node. C and D are not also called unreached; that is said
    // of E, which lies on no cycle itself.
    EXPECT_THAT(problems, testing::ElementsAre("A: A lies on a cycle of A, B", "C: C lies on a cycle of C, D",
                                               "E: E is reached from no start node, only from a cycle"));
}

}

// An explicit instantiation brings the template's members into being for this class, although no
// other code here names Registered.
template class engine::Registered<engine::PlanStepNode>;
template class engine::Registered<engine::PlanPauseNode>;
