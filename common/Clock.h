#pragma once
// The time source of every core: monotonic seconds. Cores never read a clock themselves, so a test
// can make ten seconds pass without waiting.
namespace kin {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double seconds() const = 0;
};

// The real clock: std::chrono::steady_clock, in seconds since an arbitrary start.
class SteadyClock final : public Clock {
public:
    double seconds() const override;
};

// A clock that moves only when told to.
class FakeClock final : public Clock {
public:
    explicit FakeClock(double start = 1000.0) : now_(start) {}
    double seconds() const override { return now_; }
    void advance(double s) { now_ += s; }
    void set(double s) { now_ = s; }

private:
    double now_;
};

}  // namespace kin
