#include "Random.h"

#include <chrono>

namespace kin {

namespace {
// 53 random bits scaled into [0, 1): never reaches 1.
double unit(std::mt19937_64& e) { return static_cast<double>(e() >> 11) * 0x1.0p-53; }
}  // namespace

ClockSeededRandom::ClockSeededRandom() { reseed(); }

double ClockSeededRandom::next() { return unit(engine_); }

void ClockSeededRandom::reseed() {
    // The clock alone would repeat a seed when two reseeds fall in the same clock tick.
    const auto t = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    ++reseeds_;
    std::seed_seq seq{static_cast<std::uint32_t>(t), static_cast<std::uint32_t>(t >> 32),
                      static_cast<std::uint32_t>(reseeds_), static_cast<std::uint32_t>(engine_())};
    engine_.seed(seq);
}

double FakeRandom::next() {
    ++draws;
    if (sequence_.empty()) return unit(engine_);
    const double v = sequence_[index_];
    index_ = (index_ + 1) % sequence_.size();
    return v;
}

}  // namespace kin
