/*
 * Walks the tracks of a MIDI file event by event, decoding only tempo and time signature changes
 * and stepping over the rest. The tracks play side by side, so each counts ticks from zero while
 * all feed one tempo map and one last tick. Only after the last track is the end rounded to a beat
 * and the ticks turned into seconds, tempo by tempo.
 */
#include "bake/midi_file.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace gh::bake {
namespace {

// A big-endian reader whose failure sticks: once a read runs past the end, later bytes read as 0
// and `failed` stays set, so callers can check once after several reads.
struct Cursor {
  std::string_view bytes;
  size_t at = 0;
  bool failed = false;

  bool Has(size_t count) const { return !failed && at + count <= bytes.size(); }
  uint32_t Byte() {
    if (!Has(1)) {
      failed = true;
      return 0;
    }
    return uint8_t(bytes[at++]);
  }
  uint32_t Big(int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | Byte();
    return value;
  }
  // Seven bits per byte, highest first, with the top bit meaning more follows: 0x81 0x48 gives 1 *
  // 128 + 72 = 200. A fourth byte that still asks for more is a failure.
  uint32_t Variable() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      uint32_t byte = Byte();
      value = value << 7 | (byte & 0x7f);
      if (!(byte & 0x80)) return value;
    }
    failed = true;
    return 0;
  }
  void Skip(size_t count) {
    if (!Has(count))
      failed = true;
    else
      at += count;
  }
};

}  // namespace

std::optional<double> MidiFile::Duration(std::string_view bytes) {
  Cursor file{bytes};
  if (file.Big(4) != 0x4d546864 || file.Big(4) != 6) return std::nullopt;  // "MThd"
  file.Big(2);
  uint32_t tracks = file.Big(2), division = file.Big(2);
  if (file.failed || division == 0) return std::nullopt;

  std::map<uint64_t, uint32_t> tempos{{0, 500000}};  // tick -> microseconds per quarter note
  uint64_t lastTick = 0;
  uint32_t beatPower = 2;  // the time signature's beat is a 1 / 2^beatPower note; a quarter unless it says
  for (uint32_t track = 0; track < tracks; ++track) {
    if (file.Big(4) != 0x4d54726b) return std::nullopt;  // "MTrk"
    uint32_t length = file.Big(4);
    if (!file.Has(length)) return std::nullopt;
    // A cursor of its own keeps a damaged event from reading into the next track.
    Cursor events{bytes.substr(file.at, length)};
    file.Skip(length);
    uint64_t tick = 0;
    uint32_t status = 0;
    while (events.Has(1)) {
      tick += events.Variable();
      uint32_t byte = events.Byte();
      if (byte == 0xff) {
        uint32_t type = events.Byte(), size = events.Variable();
        if (type == 0x51 && size == 3) {
          tempos[tick] = events.Big(3);
        } else if (type == 0x58 && size == 4) {
          events.Byte();
          beatPower = events.Byte();
          events.Skip(2);
        } else {
          events.Skip(size);
        }
      } else if (byte == 0xf0 || byte == 0xf7) {
        events.Skip(events.Variable());
      } else {
        if (byte & 0x80) {
          status = byte;
        } else {
          if (!status) return std::nullopt;
          --events.at;  // running status: this byte is the first data byte
        }
        // The low four bits are the channel. Program change (0xc0) and channel pressure (0xd0)
        // carry one data byte.
        uint32_t kind = status & 0xf0;
        events.Skip(kind == 0xc0 || kind == 0xd0 ? 1 : 2);
      }
      if (events.failed) return std::nullopt;
      lastTick = std::max(lastTick, tick);
    }
  }

  // The high byte is the negated frame rate: 0xe728 means 25 frames of 40 ticks, 1000 ticks a
  // second.
  if (division & 0x8000) {
    int framesPerSecond = -int8_t(division >> 8);
    int ticksPerFrame = int(division & 0xff);
    if (framesPerSecond <= 0 || ticksPerFrame <= 0) return std::nullopt;
    return double(lastTick) / (framesPerSecond * ticksPerFrame);  // time code, no beats to round to
  }
  // A writer pads the end of a track by a few ticks after the last bar; the tune ends on a beat.
  uint64_t beat = std::max<uint64_t>(1, uint64_t(division) * 4 >> std::min<uint32_t>(beatPower, 6));
  // With 480 ticks a beat, 1930 becomes 1920, and anything shorter than a beat becomes 480.
  lastTick = std::max(beat, (lastTick + beat / 2) / beat * beat);
  double seconds = 0;
  // At division 480, 960 ticks at 500000 and 960 more at 250000 give 1 + 0.5 seconds.
  for (auto it = tempos.begin(); it != tempos.end() && it->first < lastTick; ++it) {
    auto next = std::next(it);
    uint64_t until = next == tempos.end() ? lastTick : std::min(next->first, lastTick);
    seconds += double(until - it->first) * it->second / 1e6 / division;
  }
  return seconds;
}

}  // namespace gh::bake
