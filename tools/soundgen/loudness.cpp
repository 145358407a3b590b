#include "loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace soundgen {

namespace {
constexpr int kRate = 44100;
constexpr int kStep = kRate / 10;  // blocks of 400 ms start every 100 ms
constexpr int kBlock = 4 * kStep;

// One second-order section, direct form I.
struct Biquad {
  std::array<double, 3> b{}, a{};
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double operator()(double x) {
    double y = b[0] * x + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// The K-weighting's two stages, designed for this sample rate from the analogue
// filters the standard's 48 kHz coefficients come from: a high shelf of about
// +4 dB above 1.7 kHz (the head's effect) and a high pass near 38 Hz.
Biquad shelf() {
  const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * f0 / kRate);
  const double vh = std::pow(10.0, gain / 20), vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1 + k / q + k * k;
  Biquad f;
  f.b = {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0};
  f.a = {1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  return f;
}

Biquad highPass() {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * f0 / kRate);
  const double a0 = 1 + k / q + k * k;
  Biquad f;
  f.b = {1, -2, 1};
  f.a = {1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  return f;
}

double lufs(double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); }
}  // namespace

double integratedLoudness(const Audio& audio) {
  // The K-weighted power of every 100 ms step, both channels summed.
  const int64_t steps = audio.frames() / kStep;
  std::vector<double> stepPower(static_cast<size_t>(steps), 0.0);
  for (int c = 0; c < 2; ++c) {
    Biquad stage1 = shelf(), stage2 = highPass();
    for (int64_t i = 0; i < steps * kStep; ++i) {
      double y = stage2(stage1(audio.samples[static_cast<size_t>(i) * 2 + c]));
      stepPower[static_cast<size_t>(i / kStep)] += y * y;
    }
  }
  std::vector<double> blocks;
  for (int64_t s = 0; s + 4 <= steps; ++s)
    blocks.push_back((stepPower[s] + stepPower[s + 1] + stepPower[s + 2] + stepPower[s + 3]) / kBlock);

  // Silence never counts; then nothing more than 10 LU under the loud part.
  auto gatedMean = [&](double threshold) {
    double sum = 0;
    int n = 0;
    for (double p : blocks)
      if (lufs(p) > threshold) sum += p, ++n;
    return n ? sum / n : 0.0;
  };
  const double ungated = gatedMean(-70);
  if (ungated == 0) return -std::numeric_limits<double>::infinity();
  const double gated = gatedMean(lufs(ungated) - 10);
  return lufs(gated);
}

double samplePeak(const Audio& audio) {
  double peak = 0;
  for (float v : audio.samples) peak = std::max(peak, double{std::fabs(v)});
  return peak;
}

Levelled levelTo(Audio& audio, double target, double peakLimit) {
  Levelled out;
  out.before = integratedLoudness(audio);
  out.after = out.before;
  out.peak = samplePeak(audio);
  if (!std::isfinite(out.before)) return out;
  const double gain = std::min(std::pow(10.0, (target - out.before) / 20), peakLimit / out.peak);
  const double shortfall = target - (out.before + 20 * std::log10(gain));
  if (shortfall > 0.5)
    throw std::runtime_error("its peaks hold it " + std::to_string(shortfall) + " LU under " + std::to_string(target) +
                             " LUFS");
  for (float& v : audio.samples) v = static_cast<float>(v * gain);
  out.after = integratedLoudness(audio);
  out.peak = samplePeak(audio);
  return out;
}

}  // namespace soundgen
