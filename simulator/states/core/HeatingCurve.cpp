#include "HeatingCurve.h"

#include <cmath>
#include <optional>

namespace kin {

namespace {

constexpr double kBinKJmol = 0.1;          // the curve is averaged over bins of this much heat
constexpr int kSlopeHalfWindow = 3;        // bins either side in the slope's fit
constexpr double kFlatSlope = 8.0;         // K per kJ/mol: flatter than any single phase heats
constexpr double kMinLengthKJmol = 0.3;    // shorter flat stretches are noise
constexpr double kMergeGapKJmol = 0.25;    // flat stretches this close, at one temperature, are one
constexpr double kMergeKelvin = 2.0;
constexpr double kBranchGapKJmol = 0.3;    // the sloping branches are fitted from this far off
constexpr double kBranchSpanKJmol = 1.0;   // over this much heat

struct Bin {
    double x = 0.0;     // heat in the run's direction (kJ/mol)
    double t = 0.0;     // mean temperature
    int boiling = 0;    // points that showed gas with the condensed phase, or gas alone
    int count = 0;
};

struct Line {
    double slope, x0, t0;   // t = t0 + slope (x − x0)
};

// Least-squares line through the bins with x in [from, to]; none if fewer than three.
std::optional<Line> fitLine(const std::vector<Bin>& bins, double from, double to) {
    double sx = 0.0, st = 0.0, sxx = 0.0, sxt = 0.0;
    int n = 0;
    for (const Bin& b : bins)
        if (b.x >= from && b.x <= to) {
            sx += b.x;
            st += b.t;
            sxx += b.x * b.x;
            sxt += b.x * b.t;
            ++n;
        }
    if (n < 3) return std::nullopt;
    const double mx = sx / n, mt = st / n;
    const double vxx = sxx / n - mx * mx;
    if (vxx <= 0.0) return std::nullopt;
    return Line{(sxt / n - mx * mt) / vxx, mx, mt};
}

std::vector<Bin> binned(const std::vector<CurvePoint>& run, bool cooling) {
    const double sign = cooling ? -1.0 : 1.0;
    const double start = sign * run.front().heatKJmol;
    std::vector<Bin> bins;
    for (const CurvePoint& p : run) {
        const double x = sign * p.heatKJmol - start;
        const auto index = static_cast<std::size_t>(std::max(0.0, std::floor(x / kBinKJmol)));
        if (index >= bins.size()) bins.resize(index + 1);
        Bin& b = bins[index];
        b.x += x;
        b.t += p.temperatureK;
        b.boiling += (p.state == PhaseState::LiquidGas || p.state == PhaseState::Gas) ? 1 : 0;
        ++b.count;
    }
    std::vector<Bin> filled;
    for (Bin b : bins)
        if (b.count > 0) {
            b.x = b.x / b.count + start;
            b.t /= b.count;
            filled.push_back(b);
        }
    return filled;
}

struct Stretch {
    std::size_t first, last;   // bins
};

std::vector<Stretch> flatStretches(const std::vector<Bin>& bins) {
    std::vector<Stretch> stretches;
    const double half = kSlopeHalfWindow * kBinKJmol;
    for (std::size_t i = 0; i < bins.size(); ++i) {
        const auto line = fitLine(bins, bins[i].x - half, bins[i].x + half);
        const bool flat = line && std::fabs(line->slope) < kFlatSlope;
        if (!flat) continue;
        if (!stretches.empty() && stretches.back().last + 1 == i)
            stretches.back().last = i;
        else
            stretches.push_back({i, i});
    }
    return stretches;
}

double meanTemperature(const std::vector<Bin>& bins, const Stretch& s) {
    double sum = 0.0;
    for (std::size_t i = s.first; i <= s.last; ++i) sum += bins[i].t;
    return sum / static_cast<double>(s.last - s.first + 1);
}

std::vector<Stretch> merged(const std::vector<Bin>& bins, const std::vector<Stretch>& stretches) {
    std::vector<Stretch> out;
    for (const Stretch& s : stretches) {
        if (!out.empty() && bins[s.first].x - bins[out.back().last].x <= kMergeGapKJmol + kBinKJmol
            && std::fabs(meanTemperature(bins, s) - meanTemperature(bins, out.back())) < kMergeKelvin)
            out.back().last = s.last;
        else
            out.push_back(s);
    }
    return out;
}

// Where a sloping branch, extended as a line, reaches the plateau's temperature; the plateau's own
// edge when there is no such branch.
double branchMeets(const std::vector<Bin>& bins, double from, double to, double plateauK, double edge) {
    const auto line = fitLine(bins, from, to);
    if (!line || std::fabs(line->slope) < kFlatSlope) return edge;
    const double x = line->x0 + (plateauK - line->t0) / line->slope;
    return std::fabs(x - edge) <= kBranchSpanKJmol ? x : edge;
}

}  // namespace

std::vector<Plateau> findPlateaus(const std::vector<CurvePoint>& run, bool cooling) {
    std::vector<Plateau> found;
    if (run.size() < 2) return found;
    const std::vector<Bin> bins = binned(run, cooling);
    const double sign = cooling ? -1.0 : 1.0;
    for (const Stretch& s : merged(bins, flatStretches(bins))) {
        const double from = bins[s.first].x, to = bins[s.last].x;
        if (to - from + kBinKJmol < kMinLengthKJmol) continue;
        const double t = meanTemperature(bins, s);
        const double begin = branchMeets(bins, from - kBranchGapKJmol - kBranchSpanKJmol, from - kBranchGapKJmol, t, from);
        const double end = branchMeets(bins, to + kBranchGapKJmol, to + kBranchGapKJmol + kBranchSpanKJmol, t, to);
        int boiling = 0, count = 0;
        for (std::size_t i = s.first; i <= s.last; ++i) {
            boiling += bins[i].boiling;
            count += bins[i].count;
        }
        const double lower = cooling ? sign * end : begin;
        found.push_back({2 * boiling > count ? Plateau::Boiling : Plateau::Fusion, t, lower,
                         std::fabs(end - begin), cooling});
    }
    return found;
}

std::vector<Plateau> HeatingCurve::plateaus() const {
    std::vector<Plateau> all;
    std::vector<CurvePoint> run;
    int direction = 0;
    auto flush = [&] {
        if (direction == 0) return;
        const auto some = findPlateaus(run, direction < 0);
        all.insert(all.end(), some.begin(), some.end());
    };
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const double dq = points_[i].heatKJmol - points_[i - 1].heatKJmol;
        if (dq == 0.0) continue;   // the heater was off: the point belongs to neither direction
        const int d = dq > 0.0 ? 1 : -1;
        if (d != direction) {
            flush();
            run.assign(1, points_[i - 1]);
            direction = d;
        }
        run.push_back(points_[i]);
    }
    flush();
    return all;
}

}  // namespace kin
