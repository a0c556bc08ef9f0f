// velto-sound OUTPUT: synthesises the game's effects and music into OUTPUT/sounds, each sound as a WAV file
// with the clip that names it: "effects/jump" is OUTPUT/sounds/effects/jump.json.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "synth.h"

namespace sound {
namespace {

namespace fs = std::filesystem;

struct Output {
  fs::path root;

  // The samples come by value, so Finish can rescale and fade this copy without touching the
  // caller's buffer. `file` is joined to root for writing but goes into the clip without it, so
  // the clip does not depend on where the output folder lies. The clip shares the WAV's folder, so
  // one create_directories call serves both.
  void Write(const std::string& name, Samples samples, float peak, bool streamed) const {
    Finish(samples, peak);
    const std::string file = "sounds/" + name + ".wav";
    fs::create_directories((root / file).parent_path());
    WriteWav((root / file).string(), samples);
    std::ofstream clip(root / ("sounds/" + name + ".json"));
    clip << "{ \"$type\": \"AudioClip\", \"file\": \"" << file
         << "\", \"seconds\": " << static_cast<double>(samples.size()) / kRate
         << (streamed ? ", \"streamed\": true" : "") << " }\n";
  }
};

// Each effect is layered into one buffer before Write sets its peak, so a volume counts only
// against the other layers of the same effect. Jump has a single layer, so its loudness comes from
// the peak passed to Write and not from Glide's volume.
void Effects(const Output& out) {
  Samples jump;
  Glide(jump, 0, 0.14, 320, 760, Wave::square, 0.5f);
  out.Write("effects/jump", jump, 0.5f, false);

  Samples landing;
  Glide(landing, 0, 0.12, 140, 60, Wave::sine, 1);
  Play(landing, {{0, 0.06, 40, 0.5f}}, Wave::noise, 0.02);
  out.Write("effects/landing", landing, 0.45f, false);

  Samples checkpoint;
  Play(checkpoint, {{0, 0.3, 88, 1}, {0.09, 0.35, 95, 1}}, Wave::triangle, 0.12);
  out.Write("effects/checkpoint", checkpoint, 0.55f, false);

  Samples death;
  Glide(death, 0, 0.55, 420, 70, Wave::saw, 1);
  Play(death, {{0, 0.3, 40, 0.6f}}, Wave::noise, 0.1);
  out.Write("effects/death", death, 0.6f, false);

  Samples finish;
  Play(finish, {{0, 0.5, 72, 1}, {0.1, 0.5, 76, 1}, {0.2, 0.5, 79, 1}, {0.3, 0.8, 84, 1.2f}}, Wave::square,
       0.25);
  Play(finish, {{0.3, 0.8, 60, 0.8f}}, Wave::triangle, 0.4);
  out.Write("effects/finish", finish, 0.6f, false);

  Samples coin;
  Play(coin, {{0, 0.07, 83, 0.8f}, {0.06, 0.3, 88, 1}}, Wave::square, 0.09);
  out.Write("effects/coin", coin, 0.4f, false);

  Samples button;
  Play(button, {{0, 0.05, 84, 1}}, Wave::triangle, 0.015);
  out.Write("effects/button", button, 0.4f, false);
}

/// A loop of eight bars: a bass on the roots, an arpeggio over the chords, and a beat.
struct Song {
  const char* name;
  double bpm;
  int key;                   ///< MIDI number of the tonic.
  std::array<int, 4> roots;  ///< Degrees in semitones, two bars each.
  bool minor;
  bool drive;  ///< A busier arpeggio and a harder beat, for the maps.
};

void Music(const Output& out, const Song& song) {
  const double beat = 60.0 / song.bpm;
  Samples samples;
  std::vector<Note> bass, arpeggio, kick, hat;
  const int third = song.minor ? 3 : 4;
  for (int bar = 0; bar < 8; ++bar) {
    // Bars 2 and 3 of "sunrise" take roots[1], giving 60 + 9 = 69; the bass then plays 45, two
    // octaves lower.
    const int root = song.key + song.roots[bar / 2];
    const double start = bar * 4 * beat;
    for (int b = 0; b < 4; ++b) {
      bass.push_back({start + b * beat, beat * 0.9, root - 24, 0.9f});
      kick.push_back({start + b * beat, 0.12, 36, song.drive ? 1.0f : 0.6f});
      hat.push_back({start + (b + 0.5) * beat, 0.04, 90, song.drive ? 0.35f : 0.2f});
    }
    const int chord[] = {0, third, 7, 12, 7, third};
    const int steps = song.drive ? 8 : 4;
    // The count restarts in each bar, and the six-note pattern with it: at 8 notes a bar it breaks
    // off after its second entry, at 16 after its fourth. With drive the notes are a quarter of a
    // beat apart but last 0.45 of a beat, so they overlap.
    for (int s = 0; s < steps * 2; ++s) {
      const double at = start + s * (4 * beat) / (steps * 2);
      arpeggio.push_back({at, beat * 0.45, root + chord[s % 6], 0.5f});
    }
  }
  Play(samples, bass, Wave::triangle, 0.5);
  Play(samples, arpeggio, song.drive ? Wave::square : Wave::sine, song.drive ? 0.12 : 0.3);
  Play(samples, kick, Wave::sine, 0.05);
  Play(samples, hat, Wave::noise, 0.015);
  // Eight bars are 32 beats: at 128 bpm, 15 seconds or 330750 samples. This must follow every
  // layer, because the last arpeggio note of a driving song runs to beat 32.2 and is cut here,
  // while a calmer song is padded with silence to the full bar. Any other length would put the
  // loop off the beat.
  samples.resize(static_cast<std::size_t>(32 * beat * kRate));
  out.Write(std::string("music/") + song.name, samples, 0.5f, true);
}

}  // namespace
}  // namespace sound

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velto-sound OUTPUT\n");
    return 2;
  }
  // A failure in create_directories or WriteWav arrives as an exception and ends the run with
  // status 1; sounds written before it stay on disk.
  try {
    const sound::Output out{argv[1]};
    sound::Effects(out);
    // The menu's playlist, then the maps'.
    sound::Music(out, {"sunrise", 92, 60, {0, 9, 5, 7}, false, false});
    sound::Music(out, {"rooftops", 88, 57, {0, 5, 3, 7}, true, false});
    sound::Music(out, {"momentum", 128, 62, {0, 10, 8, 7}, true, true});
    sound::Music(out, {"slipstream", 132, 64, {0, 5, 9, 7}, false, true});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velto-sound: %s\n", error.what());
    return 1;
  }
  return 0;
}
