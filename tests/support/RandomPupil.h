// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pupil who presses at random: keys, clicks, menu walks, paste (from an empty clipboard too)
// and waiting, on whatever windows of the program are shown. Each action is one line of text,
// written to a log and flushed before it is done, so the log of a run that crashed ends with the
// action that crashed it; a log given back to `replay` does the same actions again.
#include <cstdint>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <QString>

class QWidget;

namespace kin::test {

class RandomPupil {
public:
    struct Hooks {
        // Told how many seconds of the program's clock an action lets pass.
        std::function<void(double)> passTime;
        // Called after every action (the harness may start the program again there).
        std::function<void()> afterAction;
    };
    RandomPupil(const std::string& logPath, Hooks hooks);

    // `count` actions drawn from `seed`, stopping early after `seconds` of real time.
    void play(std::uint32_t seed, int count, double seconds);
    // The actions of a log written by `play`.
    void replay(const std::string& logPath);
    // The run the environment asks for: the log KIN_RANDOM_INPUT_REPLAY names, replayed; else
    // KIN_RANDOM_INPUT_ACTIONS actions (600) in at most KIN_RANDOM_INPUT_SECONDS (4) from the seed
    // KIN_RANDOM_INPUT_SEED (24) plus `seedOffset`.
    void playAsAsked(std::uint32_t seedOffset);
    // KIN_RANDOM_INPUT_LOG, else `fallback`.
    static std::string logPath(const std::string& fallback);
    int actionsDone() const { return done_; }

private:
    std::string drawAction();
    void perform(const std::string& action);
    void log(const std::string& action);

    std::string drawWidget(QWidget*& top, QWidget*& target);
    std::string drawKey();

    std::mt19937 generator_;
    std::ofstream log_;
    Hooks hooks_;
    int done_ = 0;
};

// The top-level windows the pupil can reach (shown, not a pop-up), in a stable order.
std::vector<QWidget*> shownWindows();
// A window's shown and enabled widgets, itself first, in a stable order.
std::vector<QWidget*> shownWidgets(QWidget* top);

bool isTextBox(const QWidget* w);
// "empty": data without any format, as a desktop where nothing owns the clipboard hands a paste;
// "text": a line of a table.
void fillClipboard(const std::string& what);
// Chooses the paste item of the box's own context menu, when it offers it.
void pasteFromContextMenu(QWidget* box);

}  // namespace kin::test
