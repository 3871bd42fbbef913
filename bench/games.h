#pragma once

#include <string>
#include <vector>

/// Frame times are judged at this percentile.
constexpr double kPercentile = 0.99;

/// The sample below which a share `p` of the samples lie.
double Percentile(std::vector<double> samples, double p);

// Plays every sequence that the menus reach twice, by the driver's pointer, in this process, and prints one
// line of JSON with what it saw: memory while each game runs and after each pass, the longest frames and the
// p99 frame of every game, grouped by the kind of game. `make bench` runs it as a program of its own, so that
// its memory is the app's alone.
int PlayEverything(const std::string& contentDir, const std::string& dataDir);
