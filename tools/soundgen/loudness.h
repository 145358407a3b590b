// How loud music sounds, as broadcasters measure it: integrated loudness in
// LUFS after the K-weighting filter, over 400 ms blocks gated against silence
// and quiet passages (ITU-R BS.1770, EBU R128). Every song is brought to one
// figure so that the title, preparation and battle music sit at one level.
#pragma once

#include "render.h"

namespace soundgen {

// The level every song is brought to: a common level for game music, leaving
// room for the effects above it and the peaks below full scale.
constexpr double kMusicLoudness = -16.0;  // LUFS

// Integrated loudness of stereo audio at 44,100 Hz; -infinity when nothing in
// it passes the silence gate (-70 LUFS).
double integratedLoudness(const Audio& audio);

// The largest sample, as a fraction of full scale.
double samplePeak(const Audio& audio);

// What bringing a song to its level did: its loudness before and after
// (LUFS) and its peak afterwards (fraction of full scale).
struct Levelled {
  double before = 0, after = 0, peak = 0;
};

// Scales the audio to `target` LUFS, or as near under it as the peaks allow
// without passing `peakLimit`. Music the peaks would hold more than half a LU
// under the target is an error: its peaks stand out too far from the rest,
// and the song needs another mix. Music too quiet to measure stays as it is.
Levelled levelTo(Audio& audio, double target, double peakLimit);

}  // namespace soundgen
