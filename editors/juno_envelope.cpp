#include "editors/juno_envelope.h"

#include <algorithm>

namespace juno {

std::array<Env_Line, 5> env_lines(const uint8_t (&tone)[49]) {
    // A byte above 127 (which no loader keeps) is drawn as 127, so every line stays in the box.
    const auto at = [&tone](int i) { return static_cast<float>(std::min<int>(tone[i], 127)); };
    const float t1 = at(26), l1 = at(27), t2 = at(28), l2 = at(29), t3 = at(30), l3 = at(31),
                t4 = at(32);
    const float x0 = Env_Left, h = Env_Baseline;
    const Env_Point start = {x0, h};
    const Env_Point attack = {x0 + t1 / 2, h - l1};
    const Env_Point decay1 = {x0 + (t1 + t2) / 2, h - l2};
    const Env_Point decay2 = {x0 + (t1 + t2 + t3) / 2, h - l3};
    const Env_Point sustain = {x0 + (t1 + t2 + t3 + Env_Sustain_Time) / 2, h - l3};
    const Env_Point release = {x0 + (t1 + t2 + t3 + Env_Sustain_Time + t4) / 2, h};
    return {{{start, attack},
             {attack, decay1},
             {decay1, decay2},
             {decay2, sustain},
             {sustain, release}}};
}

} // namespace juno
