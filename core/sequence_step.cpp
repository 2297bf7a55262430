/*
 * Turns a tempo into a timer interval and moves the playback position one tick at a time for each
 * playing mode.
 */
#include "core/sequence_step.h"

#include "core/rounding.h"

#include <algorithm>
#include <cmath>

int Seq_Interval(int tempo) {
    const int t = std::clamp(tempo, Seq_Tempo_Min, Seq_Tempo_Max);
    // 7500 / tempo: tempo 30 gives 250 ms, tempo 7 gives 1071.43, rounded to 1071, and tempo 120
    // gives 62.5, rounded to 62.
    const double ms = 1.0 / (t * 8.0 / 60.0) * 1000.0;
    return round_half_even(ms);
}

namespace {

uint8_t random_direction(const std::function<double()>& random) {
    // The clamp keeps the result at 0 or 1.
    return static_cast<uint8_t>(std::clamp(std::floor(2.0 * random()), 0.0, 1.0));
}

} // namespace

void Seq_Tick_Step(Seq_Position& pos, int mode, const std::function<double()>& random,
                   const std::function<void(int step, int prev_step)>& play) {
    if (mode == Seq_Mode_Random_Step || mode == Seq_Mode_Random_During)
        pos.direction = random_direction(random);
    // Tested before any wrap: a step that has just run past an end does not draw.
    if (mode == Seq_Mode_Random_After && (pos.step == 7 || pos.step == 0))
        pos.direction = random_direction(random);

    // Any other direction plays nothing and leaves the step as it is.
    if (pos.direction == 0 || pos.direction == 1) {
        const bool forward = pos.direction == 0;
        const int16_t wrap_to = forward ? 0 : 7;
        // Forward from step 8, the step wraps to 0 before it plays.
        if (pos.step < 0 || pos.step > 7)
            pos.step = wrap_to;
        if (pos.prev_step < 0 || pos.prev_step > 7)
            pos.prev_step = wrap_to;
        play(pos.step, pos.prev_step);
        pos.prev_step = pos.step;
        pos.step = static_cast<int16_t>(pos.step + (forward ? 1 : -1));
    }

    // Ping-pong turns back on reaching an end: from 6 forward it plays 6, the step becomes 7, and
    // the direction turns backward.
    if (mode == Seq_Mode_PingPong && (pos.step == 7 || pos.step == 0))
        pos.direction = pos.direction == 0 ? 1 : 0;
    // The step just moved is replaced by a fresh draw from 0 to 7.
    if (mode == Seq_Mode_Random_Step)
        pos.step = static_cast<int16_t>(std::clamp(std::floor(8.0 * random()), 0.0, 7.0));
}
