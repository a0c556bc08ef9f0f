/*
 * Turns notes and pitch sweeps into mono float samples and stores them as WAV. Play and Glide
 * first grow the buffer, then add to what it holds, so layers can be mixed by repeated calls. The
 * sum may pass 1 meanwhile; Finish rescales the whole, so it belongs after the last layer and
 * before WriteWav, which clips what is still too loud. Noise is seeded afresh in each call, which
 * keeps the result repeatable.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>

namespace sound {
namespace {

/// The same noise on every build.
float Noise(std::uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  // The top 24 bits divided by 2^23 give 0 up to just under 2, so the result lies in [-1, 1).
  return static_cast<float>(state >> 8) / static_cast<float>(1 << 23) - 1.0f;
}

// The phase counts whole cycles, not radians, and only its fraction matters. Noise ignores it and
// advances the state instead.
float Sample(Wave wave, double phase, std::uint32_t& noise) {
  const double cycle = phase - std::floor(phase);
  switch (wave) {
    case Wave::sine:
      return static_cast<float>(std::sin(2 * std::numbers::pi * cycle));
    case Wave::square:
      return cycle < 0.5 ? 0.6f : -0.6f;
    case Wave::triangle:
      return static_cast<float>(4 * std::abs(cycle - 0.5) - 1);
    case Wave::saw:
      return static_cast<float>(2 * cycle - 1) * 0.6f;
    case Wave::noise:
      return Noise(noise) * 0.5f;
  }
  return 0;
}

// Never shrinks the buffer, so a short layer keeps a longer one intact; new samples start at zero,
// ready for adding.
void Grow(Samples& out, double end) {
  const auto size = static_cast<std::size_t>(std::ceil(end * kRate));
  if (out.size() < size) out.resize(size);
}

}  // namespace

// Twelve steps double the frequency: 69 gives 440 Hz, 81 gives 880.
double Frequency(int pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12.0); }

void Play(Samples& out, const std::vector<Note>& notes, Wave wave, double decay) {
  std::uint32_t noise = 12345;
  for (const Note& note : notes) {
    Grow(out, note.start + note.length);
    const auto first = static_cast<std::size_t>(note.start * kRate);
    const auto count = static_cast<std::size_t>(note.length * kRate);
    const double frequency = Frequency(note.pitch);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double attack = std::min(1.0, t / 0.005);
      const double release = std::min(1.0, (note.length - t) / 0.01);
      // After `decay` seconds the exponential has fallen to about 37%. It must not be zero, or the
      // first sample becomes 0/0.
      const double envelope = attack * release * std::exp(-t / decay);
      out[first + i] += static_cast<float>(envelope) * note.volume * Sample(wave, t * frequency, noise);
    }
  }
}

void Glide(Samples& out, double start, double length, double from, double to, Wave wave, float volume) {
  std::uint32_t noise = 777;
  Grow(out, start + length);
  const auto first = static_cast<std::size_t>(start * kRate);
  const auto count = static_cast<std::size_t>(length * kRate);
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double share = static_cast<double>(i) / static_cast<double>(count);
    // The phase is summed step by step because the frequency changes; multiplying time by the
    // current frequency would sweep too far. Halfway from 320 to 760 a sample adds 540 / kRate
    // cycles.
    phase += (from + (to - from) * share) / kRate;
    // Rises over the first fortieth of the length, then falls evenly towards zero.
    const double envelope = std::min(1.0, share * 40) * (1 - share);
    out[first + i] += static_cast<float>(envelope) * volume * Sample(wave, phase, noise);
  }
}

void Finish(Samples& out, float peak) {
  float loudest = 0;
  for (const float sample : out) loudest = std::max(loudest, std::abs(sample));
  // Silence has no peak to scale by, and dividing by it would fill the buffer with NaN.
  if (loudest > 0) {
    for (float& sample : out) sample *= peak / loudest;
  }
  const std::size_t fade = std::min<std::size_t>(out.size(), kRate / 100);
  // Counts back from the end, so the very last sample is multiplied by 0.
  for (std::size_t i = 0; i < fade; ++i)
    out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void WriteWav(const std::string& path, const Samples& samples) {
  std::ofstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot write " + path);
  const auto put = [&file](std::uint32_t value, int bytes) {
    // Lowest byte first, as WAV requires, whatever the byte order of the machine.
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  const auto data = static_cast<std::uint32_t>(samples.size() * 2);
  file.write("RIFF", 4);
  // The size leaves out the first 8 bytes of the 44-byte header: one second has 44100 bytes of
  // data and gives 44136.
  put(36 + data, 4);
  file.write("WAVEfmt ", 8);
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(kRate, 4);
  put(kRate * 2, 4);
  put(2, 2);
  put(16, 2);
  file.write("data", 4);
  put(data, 4);
  for (const float sample : samples) {
    // Clamping comes first, since converting a float beyond the 16-bit range is undefined.
    const auto value = static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767);
    put(static_cast<std::uint16_t>(value), 2);
  }
}

}  // namespace sound
