/*
 * Scans the assets into sources, page groups and audio jobs, compares them with the manifest of
 * the last bake, and redoes on a thread pool what differs. Each SVG belongs to two groups, one for
 * its sprites and one for its icon; Draw fills its slots in both, and the last Draw of a dirty
 * group starts Pack. Scanning must end before the first task starts, because tasks hold references
 * into the containers it fills. Once the pool has finished, old and new records are merged into
 * the next manifest, and only then are indexes written and leftovers deleted, since both read it.
 */
#include "bake/baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include "bake/atlas_packer.h"
#include "bake/files.h"
#include "bake/manifest.h"
#include "bake/music_baker.h"
#include "bake/sound_recipe.h"
#include "bake/sprite_drawer.h"
#include "bake/thread_pool.h"

namespace gh::bake {
namespace {

namespace fs = std::filesystem;

// The atlases and how each is packed; assets/README.md describes them for the artists.
struct AtlasKind {
  std::string_view name;
  AtlasUnit unit;
  bool perFile;  // a page set for each file, or for each folder
};

// Sources keep pointers to these entries. The names must equal the folders under art/, and
// ScanArt's error message lists them by hand, so a new atlas has to be added there too.
constexpr AtlasKind kAtlases[] = {
    {"room_items", AtlasUnit::Room, true}, {"backdrops", AtlasUnit::Room, true}, {"pets", AtlasUnit::Room, false},
    {"avatar", AtlasUnit::Room, false},    {"ui", AtlasUnit::Interface, false},
};
constexpr std::string_view kIconAtlas = "ui";
constexpr const char* kManifest = ".bake-manifest.json";

struct Source {
  fs::path path;    // as opened, and as errors name it
  std::string key;  // from the assets folder, with '/' between folders
  std::string text;
  std::string hash;
  const AtlasKind* atlas = nullptr;
  std::string group;
  std::string iconGroup;
};

struct Group {
  std::string key;  // also the name of its pages, relative to the atlases folder
  std::string atlas;
  bool icons = false;
  // Indexes into _sources; a file's position here is its slot in drawn and animations.
  std::vector<size_t> files;
  SourceHashes hashes;
  bool dirty = false;

  // Filled in while baking: one slot per file, so drawing order never depends on which thread finished first.
  std::vector<std::vector<DrawnSprite>> drawn;
  std::vector<std::vector<SvgAnimation>> animations;
  // Files still to be drawn. Draw counts it down, and the one task that brings it to zero submits
  // Pack.
  std::atomic<int> waiting = 0;
  std::atomic<bool> failed = false;
  std::optional<GroupRecord> record;
};

struct AudioJob {
  fs::path path;
  std::string key;
  std::string hash;
  std::string output;  // relative to the output folder
  bool music = false;
  bool dirty = false;
  bool done = false;
};

std::string Slashed(const fs::path& path) { return path.generic_string(); }

// Sorted because directory order is unspecified, and the order of sources decides slots, packing
// order and which of two clashing files is named first. The extension must match in case; a
// missing folder gives an empty list.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  std::error_code code;
  if (!fs::is_directory(folder, code)) return files;
  for (auto it = fs::recursive_directory_iterator(folder, code); !code && it != fs::recursive_directory_iterator();
       it.increment(code))
    if (it->is_regular_file(code) && it->path().extension() == extension) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string PageFile(const std::string& group, size_t page) { return fmt::format("{}-{}.png", group, page); }

class Bake {
 public:
  explicit Bake(const BakeOptions& options)
      : _options(options), _atlases(options.out / "atlases"), _old(Manifest::Load(options.out / kManifest)) {}

  BakeReport Run() {
    bool fresh = _old.version != Baker::kVersion;
    ScanArt();
    ScanAudio();
    for (auto& [key, group] : _groups) group->dirty = fresh || GroupChanged(*group);
    for (AudioJob& job : _audio) job.dirty = fresh || AudioChanged(job);

    {
      ThreadPool pool(_options.jobs);
      // Audio first: a tune takes longer than any drawing, so it should not wait behind them.
      for (AudioJob& job : _audio)
        if (job.dirty) pool.Submit([this, &job] { BakeAudio(job); });
      // Slots and counters are set for all groups before the first Draw is submitted. A running
      // Draw writes into the slots and counts down, so a later resize or reset would race with it.
      for (auto& [key, group] : _groups) {
        group->drawn.resize(group->files.size());
        group->animations.resize(group->files.size());
        group->waiting = int(group->files.size());
      }
      // A file is drawn when either of its groups is dirty, so a dirty group gets a Draw from each
      // of its files and its counter does reach zero.
      for (size_t i = 0; i < _sources.size(); ++i)
        if (Dirty(_sources[i].group) || Dirty(_sources[i].iconGroup)) pool.Submit([this, i, &pool] { Draw(i, pool); });
      pool.Wait();
    }

    Manifest next;
    next.version = Baker::kVersion;
    Record(next);
    for (const AtlasKind& atlas : kAtlases) WriteIndex(atlas.name, next);
    RemoveLeftovers(next);
    std::string text = next.Text();
    // A missing manifest reads as nullopt, which differs from any text, so it is written; an equal
    // one is left untouched.
    if (ReadFile(_options.out / kManifest) != text) {
      std::string error;
      if (!WriteFile(_options.out / kManifest, text, error)) Fail(error);
    }
    std::error_code code;
    fs::remove_all(_options.out / ".work", code);
    std::sort(_report.errors.begin(), _report.errors.end());
    return std::move(_report);
  }

 private:
  void Fail(std::string message) {
    std::lock_guard lock(_mutex);
    _report.errors.push_back(std::move(message));
  }
  void Fail(const fs::path& file, const std::string& message) { Fail(fmt::format("{}: {}", file.string(), message)); }

  // The first caller for a key fixes its atlas and icons flag. Later callers get the group
  // unchanged, which AddArt relies on to spot a clash.
  Group& GroupOf(const std::string& key, std::string_view atlas, bool icons) {
    auto& group = _groups[key];
    if (!group) {
      group = std::make_unique<Group>();
      group->key = key;
      group->atlas = atlas;
      group->icons = icons;
    }
    return *group;
  }

  bool Dirty(const std::string& key) const { return _groups.at(key)->dirty; }

  void ScanArt() {
    fs::path art = _options.assets / "art";
    std::error_code code;
    if (!fs::is_directory(art, code)) return;
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(art, code))
      if (entry.is_directory(code)) folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    for (const fs::path& folder : folders) {
      const AtlasKind* atlas = nullptr;
      for (const AtlasKind& kind : kAtlases)
        if (folder.filename() == kind.name) atlas = &kind;
      if (!atlas) {
        Fail(folder, "is no atlas: the atlases are room_items, backdrops, pets, avatar and ui");
        continue;
      }
      for (const fs::path& file : FilesBelow(folder, ".svg")) AddArt(file, folder, *atlas);
    }
  }

  // For art/room_items/chairs/oak.svg the key is that path, the group is room_items/chairs/oak and
  // the icon group is ui/_icons/room_items/chairs. For art/pets/cat.svg, which lies in no
  // subfolder of an atlas packed by folder, the group is pets/_ and the icon group is
  // ui/_icons/pets/_.
  void AddArt(const fs::path& file, const fs::path& atlasFolder, const AtlasKind& atlas) {
    auto text = ReadFile(file);
    if (!text) return Fail(file, "cannot be read");
    fs::path inAtlas = file.lexically_relative(atlasFolder);
    std::string folder = Slashed(inAtlas.parent_path());
    if (folder.empty()) folder = "_";
    Source source{file, Slashed(file.lexically_relative(_options.assets)), std::move(*text)};
    source.hash = HashOf(source.text);
    source.atlas = &atlas;
    source.group =
        fmt::format("{}/{}", atlas.name, atlas.perFile ? Slashed(fs::path(inAtlas).replace_extension()) : folder);
    source.iconGroup = fmt::format("{}/_icons/{}/{}", kIconAtlas, atlas.name, folder);
    Group& group = GroupOf(source.group, atlas.name, false);
    Group& icons = GroupOf(source.iconGroup, kIconAtlas, true);
    // A drawing in art/ui/_icons/pets/_ would get the group key ui/_icons/pets/_, the same as the
    // icons of pets. Whichever came first set the flag, so both groups are tested, and before the
    // file joins either.
    if (group.icons || !icons.icons)
      return Fail(file, "lies in a folder whose pages would clash with the icons' pages");
    for (Group* each : {&group, &icons}) {
      each->files.push_back(_sources.size());
      each->hashes[source.key] = source.hash;
    }
    _sources.push_back(std::move(source));
  }

  void ScanAudio() {
    for (bool music : {true, false}) {
      fs::path folder = _options.assets / (music ? "music" : "sounds");
      for (const fs::path& file : FilesBelow(folder, music ? ".abc" : ".sound")) {
        auto text = ReadFile(file);
        if (!text) {
          Fail(file, "cannot be read");
          continue;
        }
        AudioJob job{file, Slashed(file.lexically_relative(_options.assets)), HashOf(*text)};
        job.output = Slashed(fs::path(music ? "music" : "sounds") /
                             fs::path(file.lexically_relative(folder)).replace_extension(".ogg"));
        job.music = music;
        _audio.push_back(std::move(job));
      }
    }
  }

  // The hashes are keyed by file, so an added, removed or renamed source counts as a change just
  // as an edited one does. So does a page that has vanished from the output folder.
  bool GroupChanged(const Group& group) const {
    auto old = _old.groups.find(group.key);
    if (old == _old.groups.end() || old->second.sources != group.hashes) return true;
    std::error_code code;
    for (const AtlasPage& page : old->second.sprites.pages)
      if (!fs::exists(_atlases / page.file, code)) return true;
    return false;
  }

  bool AudioChanged(const AudioJob& job) const {
    auto old = _old.audio.find(job.key);
    std::error_code code;
    return old == _old.audio.end() || old->second.hash != job.hash || old->second.output != job.output ||
           !fs::exists(_options.out / job.output, code);
  }

  // The number keeps jobs with the same stem apart: music/rain.abc and sounds/rain.sound may get
  // rain-0 and rain-1. It is atomic because several tasks can ask at the same time.
  fs::path WorkFolder(std::string_view name) {
    fs::path work = _options.out / ".work" / fmt::format("{}-{}", name, _workNumber++);
    std::error_code code;
    fs::create_directories(work, code);
    return work;
  }

  void BakeAudio(AudioJob& job) {
    fs::path work = WorkFolder(job.path.stem().string());
    std::string error;
    if (job.music) {
      job.done = MusicBaker::Bake(job.path, _options.out / job.output, work, error);
    } else if (auto text = ReadFile(job.path)) {
      auto recipe = SoundRecipe::Parse(*text, error);
      job.done = recipe && recipe->Bake(_options.out / job.output, work, error);
    }
    if (!job.done) Fail(job.path, error.empty() ? "cannot be read" : error);
    std::error_code code;
    fs::remove_all(work, code);
  }

  // Draws what one file gives its dirty groups; the last file of a group to finish hands the group to packing.
  void Draw(size_t index, ThreadPool& pool) {
    const Source& file = _sources[index];
    Group& group = *_groups.at(file.group);
    Group& icons = *_groups.at(file.iconGroup);
    std::string error;
    auto source = SvgSource::Parse(file.text, file.path.stem().string(), error);
    if (!source) {
      Fail(file.path, error);
      // Without a parsed file neither group can be complete, so both are given up; the counting at
      // the end still runs.
      group.failed = icons.failed = true;
    }
    if (source && group.dirty) {
      auto drawn = SpriteDrawer::Sprites(*source, file.atlas->unit, error);
      if (drawn) {
        group.drawn[Slot(group, index)] = std::move(*drawn);
        group.animations[Slot(group, index)] = source->Animations();
      } else {
        Fail(file.path, error);
        group.failed = true;
      }
    }
    if (source && icons.dirty && !source->Icon().empty()) {
      auto icon = SpriteDrawer::Icon(*source, error);
      if (icon) {
        // An alias is a full copy under another name and takes its own place on the page. The
        // copies are made first because the original is moved away afterwards.
        for (const std::string& alias : source->IconAliases()) {
          DrawnSprite again = *icon;
          again.name = alias;
          icons.drawn[Slot(icons, index)].push_back(std::move(again));
        }
        icons.drawn[Slot(icons, index)].push_back(std::move(*icon));
      } else {
        Fail(file.path, error);
        icons.failed = true;
      }
    }
    // Counts down after a failure too. The decrement is atomic, so exactly one task sees zero, and
    // by then each file of the group is done with its slot. Clean groups are skipped: they need no
    // packing and may not get a task from each of their files.
    for (Group* each : {&group, &icons})
      if (each->dirty && --each->waiting == 0) pool.Submit([this, each] { Pack(*each); });
  }

  // The source must be one of the group's files, or the result points past the last slot.
  static size_t Slot(const Group& group, size_t source) {
    return size_t(std::find(group.files.begin(), group.files.end(), source) - group.files.begin());
  }

  // Runs after the group's last Draw, so it reads the slots without a lock. The record is set as
  // the very last step; a failure leaves it unset, and Record then falls back on the old pages.
  void Pack(Group& group) {
    if (group.failed) return;
    GroupRecord record;
    record.sources = group.hashes;
    record.sprites.name = group.atlas;
    std::vector<const DrawnSprite*> sprites;
    std::vector<PackSize> sizes;
    for (size_t slot = 0; slot < group.files.size(); ++slot) {
      const std::string& origin = _sources[group.files[slot]].key;
      for (const DrawnSprite& sprite : group.drawn[slot]) {
        auto [known, added] = record.origins.emplace(sprite.name, origin);
        if (!added) return Duplicate(group, sprite.name, known->second, origin);
        // sprites and sizes grow in step, so placement i belongs to sprites[i]. The pointers hold
        // because the slots no longer change.
        sprites.push_back(&sprite);
        sizes.push_back({sprite.image.Width(), sprite.image.Height()});
      }
      for (const SvgAnimation& animation : group.animations[slot])
        record.sprites.animations[animation.name] = animation.frames;
    }
    std::string error;
    auto packed = AtlasPacker::Pack(sizes, error);
    if (!packed) {
      group.failed = true;
      return Fail(fmt::format("{}: {}", group.key, error));
    }
    std::vector<Image> pages;
    for (const PackSize& size : packed->pages) pages.emplace_back(size.width, size.height);
    for (size_t i = 0; i < sprites.size(); ++i) {
      const PackPlacement& at = packed->placements[i];
      // Repeats the sprite's border pixels kPadding deep around it, so that smoothing at the edges
      // picks up its own colours.
      pages[size_t(at.page)].Blit(sprites[i]->image, at.x, at.y, AtlasPacker::kPadding);
      AtlasSprite sprite = sprites[i]->sprite;
      sprite.page = at.page;
      sprite.x = at.x;
      sprite.y = at.y;
      sprite.w = sprites[i]->image.Width();
      sprite.h = sprites[i]->image.Height();
      record.sprites.sprites[sprites[i]->name] = sprite;
    }
    for (size_t i = 0; i < pages.size(); ++i) {
      std::string file = PageFile(group.key, i);
      if (!pages[i].WritePng(_atlases / file, error)) {
        group.failed = true;
        return Fail(error);
      }
      record.sprites.pages.push_back({file, pages[i].Width(), pages[i].Height()});
    }
    group.record = std::move(record);
  }

  void Duplicate(Group& group, const std::string& sprite, const std::string& first, const std::string& second) {
    group.failed = true;
    Fail(_options.assets / second,
         fmt::format("makes the sprite {}, which {} makes too", sprite, (_options.assets / first).string()));
  }

  // The manifest of this bake: fresh records for what was baked, the old ones for what was not touched. A group
  // that failed keeps its old pages on record but no sources, so the next bake tries it again.
  void Record(Manifest& next) {
    // A dirty group that failed and has no old record is left out, which makes the next bake see
    // it as changed.
    for (auto& [key, group] : _groups) {
      auto old = _old.groups.find(key);
      if (!group->dirty && old != _old.groups.end()) {
        next.groups[key] = old->second;
      } else if (group->record) {
        next.groups[key] = std::move(*group->record);
        ++_report.baked;
      } else if (old != _old.groups.end()) {
        next.groups[key] = old->second;
        next.groups[key].sources.clear();
      }
    }
    for (const AudioJob& job : _audio) {
      auto old = _old.audio.find(job.key);
      if (!job.dirty && old != _old.audio.end()) next.audio[job.key] = old->second;
      // A failed job gets no record, so the next bake tries it again, while RemoveLeftovers spares
      // an earlier Ogg because the job still claims that output.
      if (job.done) {
        next.audio[job.key] = {job.hash, job.output};
        ++_report.baked;
      }
    }
  }

  // Merges the records of every group of the atlas into its index and writes it when it reads differently.
  void WriteIndex(std::string_view atlas, const Manifest& next) {
    AtlasIndex index;
    index.name = atlas;
    std::map<std::string, std::string> origins;
    for (const auto& [key, group] : _groups) {
      if (group->atlas != atlas) continue;
      if (group->failed) return;  // its error is reported; the old index stays until it is mended
    }
    for (const auto& [key, record] : next.groups) {
      if (record.sprites.name != atlas) continue;
      if (!_groups.count(key)) continue;  // its sources are gone
      // Page numbers start at 0 in each group: after a group with two pages, page 0 of the next
      // becomes page 2.
      int offset = int(index.pages.size());
      index.pages.insert(index.pages.end(), record.sprites.pages.begin(), record.sprites.pages.end());
      for (const auto& [name, sprite] : record.sprites.sprites) {
        const std::string& origin = record.origins.count(name) ? record.origins.at(name) : key;
        auto [known, added] = origins.emplace(name, origin);
        // Pack catches repeats inside a group; this catches them across groups. The index is
        // rebuilt from the records on each run, so a clash is reported again even when nothing is
        // redrawn.
        if (!added) {
          Fail(_options.assets / origin, fmt::format("makes the sprite {}, which {} makes too", name,
                                                     (_options.assets / known->second).string()));
          return;
        }
        AtlasSprite placed = sprite;
        placed.page += offset;
        index.sprites[name] = placed;
      }
      index.animations.insert(record.sprites.animations.begin(), record.sprites.animations.end());
    }
    std::string text = IndexText(index), error;
    fs::path file = _atlases / (std::string(atlas) + ".json");
    if (ReadFile(file) != text && !WriteFile(file, text, error)) Fail(error);
  }

  // Pages and sounds that no source makes any more.
  void RemoveLeftovers(const Manifest& next) {
    std::set<std::string> pages;
    for (const auto& [key, record] : next.groups)
      if (_groups.count(key))
        for (const AtlasPage& page : record.sprites.pages) pages.insert(page.file);
    std::error_code code;
    // A group that shrank from three pages to two loses its -2.png here, and one whose sources are
    // gone loses all its pages. Failed groups are spared, since next still lists their old pages.
    for (const auto& [key, record] : _old.groups)
      for (const AtlasPage& page : record.sprites.pages)
        if (!pages.count(page.file)) fs::remove(_atlases / page.file, code);
    std::set<std::string> sounds;
    for (const AudioJob& job : _audio) sounds.insert(job.output);
    for (const auto& [key, record] : _old.audio)
      if (!sounds.count(record.output)) fs::remove(_options.out / record.output, code);
  }

  const BakeOptions& _options;
  fs::path _atlases;
  Manifest _old;
  std::vector<Source> _sources;
  // The atomics make Group neither copyable nor movable, so the map holds pointers. References
  // from GroupOf stay valid while more groups are added.
  std::map<std::string, std::unique_ptr<Group>> _groups;
  std::vector<AudioJob> _audio;
  std::atomic<int> _workNumber = 0;
  std::mutex _mutex;
  BakeReport _report;
};

}  // namespace

BakeReport Baker::Run(const BakeOptions& options) { return Bake(options).Run(); }

}  // namespace gh::bake
