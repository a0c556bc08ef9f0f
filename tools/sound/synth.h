#pragma once

#include <string>
#include <vector>

namespace sound {

constexpr int kRate = 22050;  ///< Samples a second, mono.

using Samples = std::vector<float>;

/// A note: its start and length in seconds, its pitch as a MIDI number, and how loud it is.
struct Note {
  double start = 0;
  double length = 0;
  int pitch = 60;
  float volume = 1;
};

enum class Wave { sine, square, triangle, saw, noise };

double Frequency(int pitch);
/// Mixes the notes into `out`, which grows to hold them, with a short attack and an exponential decay.
void Play(Samples& out, const std::vector<Note>& notes, Wave wave, double decay);
/// A tone whose pitch glides from one frequency to another.
void Glide(Samples& out, double start, double length, double from, double to, Wave wave, float volume);
/// Keeps the peak at `peak`, and fades the last few milliseconds so that a loop does not click.
void Finish(Samples& out, float peak);
/// 16-bit PCM.
void WriteWav(const std::string& path, const Samples& samples);

}  // namespace sound
