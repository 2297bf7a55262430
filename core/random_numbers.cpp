/*
 * One Mersenne Twister for the whole program; until Randomize seeds it, it starts from its default
 * seed, so the draws repeat from run to run.
 */
#include "core/random_numbers.h"

#include <chrono>
#include <random>

namespace {
std::mt19937& generator() {
    static std::mt19937 g;
    return g;
}
} // namespace

void Randomize() {
    generator().seed(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

// 32 random bits over 2^32: never reaches 1.
double Rnd() {
    return generator()() / 4294967296.0;
}
