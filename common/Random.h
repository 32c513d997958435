#pragma once
// The uniform random source of every core: values in [0, 1), never 1, reseeded from the clock by
// the set-ups. Tests pass a FakeRandom with a scripted sequence.
#include <cstdint>
#include <random>
#include <vector>

namespace kin {

class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;     // uniform in [0, 1)
    virtual void reseed() = 0;     // reseed from the clock
};

class ClockSeededRandom final : public Random {
public:
    ClockSeededRandom();
    double next() override;
    void reseed() override;
    void seed(std::uint64_t s) { engine_.seed(s); }

private:
    std::mt19937_64 engine_;
    std::uint64_t reseeds_ = 0;
};

// Plays back a fixed sequence (cycling), or a reproducible pseudo-random stream when none is given.
class FakeRandom final : public Random {
public:
    FakeRandom() : engine_(12345) {}
    explicit FakeRandom(std::vector<double> sequence) : sequence_(std::move(sequence)), engine_(12345) {}
    double next() override;
    void reseed() override { ++reseeds; }
    void setSequence(std::vector<double> s) { sequence_ = std::move(s); index_ = 0; }
    int reseeds = 0;
    int draws = 0;

private:
    std::vector<double> sequence_;
    std::size_t index_ = 0;
    std::mt19937_64 engine_;
};

}  // namespace kin
