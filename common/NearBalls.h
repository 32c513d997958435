#pragma once
// The balls near ball k, found with one scan for two passes over k that only k moves between: the
// liquid tick takes k's contacts with the later balls, moves k, then removes k's overlaps with all
// the others. Every ball that is not marked lay farther than touching distance plus `slack` from
// k when the marks were made; while k stays within `slack` of that place, such a ball stays beyond
// touching distance, so a pass over the marked balls visits every ball a full scan would act on,
// in the same order, and the exact tests decide as before. Once k has strayed farther, the rest
// of the pass scans the balls themselves.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "ContactRule.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kin {

class NearBalls {
public:
    static constexpr int kCapacity = 448;  // balls, a multiple of 64

    // Marks the balls of [0, count) other than k whose centre may lie within touching distance
    // plus `slack` of ball k's centre.
    void collect(const BallArrays& b, int k, int count, float diameter, double slack) {
        k_ = k;
        count_ = count;
        x0_ = b.posX[k];
        y0_ = b.posY[k];
        z0_ = b.posZ[k];
        withinSquared_ = single(slack * slack * (1 - 1e-6));
        const double reach = std::sqrt(touchingLimit(diameter)) + slack;
        const float limit = single(reach * reach * 1.00001);  // the float roundings stay below 1e-6
        near_.fill(0);
        // Four balls at a time and no branch per ball: a moving liquid would mispredict them.
#if defined(__SSE2__)
        const __m128 lim = _mm_set1_ps(limit), kx = _mm_set1_ps(x0_), ky = _mm_set1_ps(y0_), kz = _mm_set1_ps(z0_);
#endif
        for (int w = 0; w << 6 < count; ++w) {
            const int end = count < (w + 1) << 6 ? count : (w + 1) << 6;
            std::uint64_t word = 0;
            int i = w << 6;
#if defined(__SSE2__)
            const auto four = [&](int at) {
                const __m128 dx = _mm_sub_ps(_mm_loadu_ps(b.posX + at), kx);
                const __m128 dy = _mm_sub_ps(_mm_loadu_ps(b.posY + at), ky);
                const __m128 dz = _mm_sub_ps(_mm_loadu_ps(b.posZ + at), kz);
                const __m128 d2 = _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
                return std::uint64_t(_mm_movemask_ps(_mm_cmple_ps(d2, lim)));
            };
            if (end - i == 64) {
                for (int t = 0; t < 64; t += 16)  // a fixed count: the compiler unrolls it
                    word |= (four(i + t) | four(i + t + 4) << 4 | four(i + t + 8) << 8 | four(i + t + 12) << 12) << t;
                i = end;
            }
            for (; i + 4 <= end; i += 4) word |= four(i) << (i & 63);
#endif
            for (; i < end; ++i) {
                const float dx = b.posX[i] - x0_, dy = b.posY[i] - y0_, dz = b.posZ[i] - z0_;
                word |= std::uint64_t(dx * dx + dy * dy + dz * dz <= limit) << (i & 63);
            }
            near_[static_cast<std::size_t>(w)] = word;
        }
        near_[k >> 6] &= ~(std::uint64_t(1) << (k & 63));
    }

    // As forEachNear(b, k, 0, k, ...) and forEachNear(b, k, k + 1, count, ...) for the ball k of
    // the last collect: visits in ascending order every ball below (above) k that may lie within
    // √squared of k, squared being at most the touching distance's square; visit(i) returns
    // whether it moved k.
    template <class Visit>
    void forEachBelow(const BallArrays& b, double squared, Visit&& visit) const {
        forEach(b, 0, k_, squared, visit);
    }
    template <class Visit>
    void forEachAbove(const BallArrays& b, double squared, Visit&& visit) const {
        forEach(b, k_ + 1, count_, squared, visit);
    }

private:
    template <class Visit>
    void forEach(const BallArrays& b, int from, int to, double squared, Visit&& visit) const {
        const int k = k_;
        if (!within(b)) {
            forEachNear(b, k, from, to, squared, visit);
            return;
        }
        const float limit = single(squared * 1.00001);
        float kx = b.posX[k], ky = b.posY[k], kz = b.posZ[k];
        // No ball at or beyond `count` is marked: only the range's own ends are cut off.
        for (int w = from >> 6; w << 6 < to; ++w) {
            std::uint64_t bits = near_[static_cast<std::size_t>(w)];
            if (w == from >> 6) bits &= ~std::uint64_t(0) << (from & 63);
            if (w == (to - 1) >> 6) bits &= ~std::uint64_t(0) >> (63 - ((to - 1) & 63));
            for (; bits != 0; bits &= bits - 1) {
                const int i = (w << 6) + std::countr_zero(bits);
                const float dx = b.posX[i] - kx, dy = b.posY[i] - ky, dz = b.posZ[i] - kz;
                if (!(dx * dx + dy * dy + dz * dz <= limit) || !visit(i)) continue;
                if (!within(b)) {
                    forEachNear(b, k, i + 1, to, squared, visit);
                    return;
                }
                kx = b.posX[k];
                ky = b.posY[k];
                kz = b.posZ[k];
            }
        }
    }

    // Whether ball k is still within `slack` of where the marks were made: in float, against a
    // square shrunk by more than the roundings (each difference of two floats is exact to 6e-8 of
    // itself, the sum of squares to 3e-7).
    bool within(const BallArrays& b) const {
        const float dx = b.posX[k_] - x0_, dy = b.posY[k_] - y0_, dz = b.posZ[k_] - z0_;
        return dx * dx + dy * dy + dz * dz <= withinSquared_;
    }

    std::array<std::uint64_t, kCapacity / 64> near_{};  // bit i: ball i is near
    int k_ = 0;
    int count_ = 0;
    float withinSquared_ = 0;
    float x0_ = 0, y0_ = 0, z0_ = 0;
};

}  // namespace kin
