// The loudness meter against the broadcasters' reference signals, and how a
// song is brought to the music's level without clipping.
#include "loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <stdexcept>

namespace soundgen {
namespace {

struct Stretch {
  double dbfs, seconds;
};

// A 1 kHz sine in both channels, one level after another.
Audio sine(std::initializer_list<Stretch> stretches) {
  Audio a;
  int64_t frame = 0;
  for (const Stretch& s : stretches) {
    const double amplitude = std::pow(10.0, s.dbfs / 20);
    for (int64_t end = frame + std::llround(s.seconds * 44100); frame < end; ++frame) {
      float v =
          static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * 1000 * static_cast<double>(frame) / 44100));
      a.samples.push_back(v);
      a.samples.push_back(v);
    }
  }
  return a;
}

TEST(Loudness, ReferenceSignalsMeasureAsTheStandardSays) {
  struct Case {
    const char* what;
    Audio audio;
    double lufs;
  };
  // The test signals broadcasters check their meters with; a stereo 1 kHz
  // sine measures its own level in dBFS.
  const Case cases[] = {
      {"steady", sine({{-23, 20}}), -23},
      {"quieter", sine({{-33, 20}}), -33},
      {"quiet ends under the relative gate", sine({{-36, 10}, {-23, 60}, {-36, 10}}), -23},
      {"silence and quiet ends under both gates", sine({{-72, 10}, {-36, 10}, {-23, 60}, {-36, 10}, {-72, 10}}), -23},
      {"a louder middle counts with the rest", sine({{-26, 20}, {-20, 20.1}, {-26, 20}}), -23},
  };
  for (const Case& c : cases) EXPECT_NEAR(integratedLoudness(c.audio), c.lufs, 0.1) << c.what;
}

TEST(Loudness, SilenceAndAudioShorterThanABlockHaveNoLoudness) {
  for (const Audio& a : {Audio{}, sine({{-80, 5}}), sine({{-10, 0.3}})}) EXPECT_EQ(integratedLoudness(a), -INFINITY);
}

TEST(Levelling, AQuietSongIsRaisedToTheTarget) {
  Audio a = sine({{-30, 10}});
  Levelled l = levelTo(a, -16, 0.89);
  EXPECT_NEAR(l.before, -30, 0.1);
  EXPECT_NEAR(l.after, -16, 0.01);
  EXPECT_NEAR(l.peak, std::pow(10.0, -16.0 / 20), 0.001);
  EXPECT_EQ(l.peak, samplePeak(a));
}

TEST(Levelling, PeaksHoldASongUnderTheTargetByHalfALUAtMost) {
  // A sine's peak stands 0 dB over its level: a limit 0.3 dB under the peak
  // the target would give holds the song 0.3 LU under it.
  const double targetPeak = std::pow(10.0, -16.0 / 20);
  Audio a = sine({{-30, 10}});
  Levelled l = levelTo(a, -16, targetPeak * std::pow(10.0, -0.3 / 20));
  EXPECT_NEAR(l.after, -16.3, 0.02);
  EXPECT_NEAR(l.peak, targetPeak * std::pow(10.0, -0.3 / 20), 1e-6);

  Audio held = sine({{-30, 10}});
  const Audio before = held;
  EXPECT_THROW(levelTo(held, -16, targetPeak * std::pow(10.0, -0.6 / 20)), std::runtime_error);
  EXPECT_EQ(held.samples, before.samples);  // refused, so left as it was

  Audio silent = sine({{-90, 5}});
  Levelled s = levelTo(silent, -16, 0.89);
  EXPECT_EQ(s.after, -INFINITY);
  EXPECT_LT(samplePeak(silent), 0.0001);
}

}  // namespace
}  // namespace soundgen
