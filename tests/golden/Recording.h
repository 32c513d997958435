// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recording of a run: one line per step of a script, each line naming the step and digests of
// the state it left, with a full readable dump at a few points. The test compares a new run line by
// line with the recording kept beside it, so any change of a number, a caption or a pixel shows as
// the first line that differs. With KIN_GOLDEN_RECORD=1 in the environment the run rewrites the
// recording instead (for a change that is meant to alter behaviour, which then shows in the diff).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kin::golden {

// FNV-1a over the exact bytes of every value fed to it.
class Digest {
public:
    void bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            h_ ^= p[i];
            h_ *= 0x100000001b3ull;
        }
    }
    template <class T>
    Digest& operator<<(const T& v) {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
        bytes(&v, sizeof v);
        return *this;
    }
    Digest& operator<<(const std::string& s) {
        *this << s.size();
        bytes(s.data(), s.size());
        return *this;
    }
    template <class T, std::size_t N>
    Digest& operator<<(const std::array<T, N>& a) {
        for (const T& v : a) *this << v;
        return *this;
    }
    std::uint64_t value() const { return h_; }
    std::string hex() const {
        std::ostringstream s;
        s << std::hex << std::setw(16) << std::setfill('0') << h_;
        return s.str();
    }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

// Whether this run rewrites the recordings (KIN_GOLDEN_RECORD=1).
inline bool recordingAsked() {
    const char* record = std::getenv("KIN_GOLDEN_RECORD");
    return record && std::strcmp(record, "1") == 0;
}

class Recording {
public:
    explicit Recording(std::string name) : name_(std::move(name)) {}

    void line(const std::string& text) { lines_.push_back(text); }
    void dump(const std::string& title, const std::vector<std::string>& body) {
        line("== " + title);
        for (const std::string& l : body) line("   " + l);
    }

    // Compares with the kept recording (or rewrites it when asked to).
    void check() const {
        const std::string path = std::string(KIN_SOURCE_DIR) + "/tests/golden/recordings/" + name_ + ".txt";
        if (recordingAsked()) {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            for (const std::string& l : lines_) out << l << '\n';
            ASSERT_TRUE(out.good()) << "cannot write " << path;
            return;
        }
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in.good()) << "no recording " << path << " (run with KIN_GOLDEN_RECORD=1 to make it)";
        std::vector<std::string> kept;
        for (std::string l; std::getline(in, l);) kept.push_back(l);
        for (std::size_t i = 0; i < std::min(kept.size(), lines_.size()); ++i) {
            ASSERT_EQ(lines_[i], kept[i]) << name_ << ": first difference at line " << i + 1 << context(i);
        }
        ASSERT_EQ(lines_.size(), kept.size()) << name_ << ": the run has another number of steps";
    }

private:
    std::string context(std::size_t i) const {
        std::string s = "\nthe steps before it in this run:";
        for (std::size_t k = i >= 4 ? i - 4 : 0; k < i; ++k) s += "\n  " + lines_[k];
        return s;
    }

    std::string name_;
    std::vector<std::string> lines_;
};

}  // namespace kin::golden
