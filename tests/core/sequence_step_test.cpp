/*
 * Checks the sequencer's timing and stepping. Seq_Interval turns a tempo into a tick length in
 * milliseconds. Seq_Tick_Step advances a Seq_Position by one call per tick in a direction mode,
 * takes draws from an injected random source and reports each played step with the step before it.
 * play_order scripts those draws, so even the random modes give a fixed order to compare.
 */
#include "core/sequence_step.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

TEST(SequenceInterval, FollowsTempoWithHalvesToEven) {
    const struct {
        int tempo;
        int ms;
    } cases[] = {{1, 7500}, {7, 1071}, {8, 938},  {24, 312}, {30, 250},
                 {40, 188}, {60, 125}, {120, 62}, {0, 7500}, {200, 62}};
    // The values are 7500 divided by the tempo with halves rounded to even: 7500/8 = 937.5 gives
    // 938 and 7500/120 = 62.5 gives 62. Tempo 0 gives the tempo-1 value and 200 gives the
    // tempo-120 value.
    for (const auto& c : cases)
        EXPECT_EQ(Seq_Interval(c.tempo), c.ms) << "tempo " << c.tempo;
}

// Plays `ticks` ticks from a fresh start and returns the steps played, in order.
std::vector<int> play_order(int mode, Seq_Position start, std::deque<double> draws, int ticks) {
    std::vector<int> order;
    // When the script runs out, the lambda records a failure and returns 0.0 so the loop can still
    // finish.
    auto random = [&draws] {
        EXPECT_FALSE(draws.empty()) << "more random draws than scripted";
        if (draws.empty())
            return 0.0;
        const double r = draws.front();
        draws.pop_front();
        return r;
    };
    for (int i = 0; i < ticks; ++i)
        Seq_Tick_Step(start, mode, random, [&order](int step, int) { order.push_back(step); });
    // Draws left over mean the mode drew fewer times than the case expects.
    EXPECT_TRUE(draws.empty()) << "scripted draws left over";
    return order;
}

TEST(SequenceTick, StepOrdersOfTheDirectionModes) {
    const double fwd = 0.2, back = 0.7; // draws giving direction 0 and 1
    const struct {
        std::string name;
        int mode;
        Seq_Position start;
        std::deque<double> draws;
        int ticks;
        std::vector<int> order;
    } cases[] = {
        {"forward wraps from 7 to 0",
         Seq_Mode_Forward,
         {0, 0, 0},
         {},
         10,
         {0, 1, 2, 3, 4, 5, 6, 7, 0, 1}},
        {"backward starts at 7 and wraps to 7",
         Seq_Mode_Backward,
         {7, 0, 1},
         {},
         10,
         {7, 6, 5, 4, 3, 2, 1, 0, 7, 6}},
        {"ping-pong plays each end once",
         Seq_Mode_PingPong,
         {0, 0, 0},
         {},
         17,
         {0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2}},
        {"R1 draws before every step and wraps when the walk goes on",
         Seq_Mode_Random_During,
         {0, 0, 0},
         {back, back, fwd, fwd, fwd},
         5,
         {0, 7, 6, 7, 0}},
        {"R1 run past the end plays the end again when turned back",
         Seq_Mode_Random_During,
         {6, 5, 0},
         {fwd, fwd, back, back},
         4,
         {6, 7, 7, 6}},
        // R2 draws on ticks whose step is 0 or 7 before the wrap only: the tick that wraps 8 to 0
        // does not draw.
        {"R2 draws only at the ends",
         Seq_Mode_Random_After,
         {0, 0, 0},
         {fwd, fwd},
         12,
         {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3}},
        {"R2 turns back at an end",
         Seq_Mode_Random_After,
         {0, 0, 0},
         {fwd, back},
         12,
         {0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3}},
        {"R3 draws a direction and then the next step",
         Seq_Mode_Random_Step,
         {0, 0, 0},
         {fwd, 0.99, back, 0.0, fwd, 0.5, fwd, 0.5},
         4,
         {0, 7, 0, 4}},
    };
    // In the R3 case, each tick plays its step and then uses two draws, a direction and a next
    // step. The drawn steps match the draw times eight with the fraction dropped: 0.99 gives 7,
    // 0.0 gives 0 and 0.5 gives 4. The last pair only sets up a fifth tick.
    for (const auto& c : cases)
        EXPECT_EQ(play_order(c.mode, c.start, c.draws, c.ticks), c.order) << c.name;
}

TEST(SequenceTick, PreviousStepNamesTheLightToSwitchOff) {
    Seq_Position pos{8, 8, 0}; // both run past the end, as a stop between ticks can leave them
    std::vector<std::pair<int, int>> seen;
    auto never = [] { return 0.0; };
    for (int i = 0; i < 3; ++i)
        Seq_Tick_Step(pos, Seq_Mode_Forward, never,
                      [&seen](int step, int prev) { seen.emplace_back(step, prev); });
    // A position run past the end wraps before it is reported: the first tick plays 0 and names 0
    // rather than 8 as the previous step, so no light outside 0 to 7 is named.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 1}}));
}

} // namespace
