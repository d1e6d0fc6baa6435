#include "engine/render/renderer.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/render/image_file.h"
#include "engine/render/image_resampler.h"
#include "engine/render/mesh.h"
#include "engine/render/shape_mesh.h"
#include "engine/render/sprite_mesh.h"
#include "engine/text/text_engine.h"

namespace gh {
namespace {

struct Page {
  SDL_Texture* texture = nullptr;
  Vec2 pixels;  // the size of the image file, which sprite rectangles refer to
  uint64_t lastUsed = 0;
  bool failed = false;
};

struct Atlas {
  std::string name;
  AtlasDef def;
  std::unordered_map<std::string, size_t> byName;
  std::vector<Page> pages;
  // For each sprite, once its page is loaded: whether the middle of it (all of a plain one, the stretching cell of a
  // nine-slice) is opaque together with the texels around it that smoothing reads.
  std::vector<bool> solid;
};

// Whether the sprite's middle, in the page image as uploaded, is wholly opaque.
bool SolidMiddle(const SpriteDef& sprite, Vec2 filePixels, const Image& image) {
  if (sprite.size.x <= 0 || sprite.size.y <= 0 || filePixels.x <= 0 || filePixels.y <= 0) return false;
  const float fx = static_cast<float>(image.width) / filePixels.x, fy = static_cast<float>(image.height) / filePixels.y;
  const float perUnitX = static_cast<float>(sprite.width) / sprite.size.x * fx,
              perUnitY = static_cast<float>(sprite.height) / sprite.size.y * fy;
  // The page's rows run down, the borders' top and bottom up.
  const float x0 = static_cast<float>(sprite.x) * fx, x1 = static_cast<float>(sprite.x + sprite.width) * fx;
  const float y0 = static_cast<float>(sprite.y) * fy, y1 = static_cast<float>(sprite.y + sprite.height) * fy;
  const int left =
      std::max(static_cast<int>(std::floor(x0 + sprite.slices.left * perUnitX)) - 1, static_cast<int>(std::floor(x0)));
  const int right =
      std::min(static_cast<int>(std::ceil(x1 - sprite.slices.right * perUnitX)) + 1, static_cast<int>(std::ceil(x1)));
  const int top =
      std::max(static_cast<int>(std::floor(y0 + sprite.slices.top * perUnitY)) - 1, static_cast<int>(std::floor(y0)));
  const int bottom =
      std::min(static_cast<int>(std::ceil(y1 - sprite.slices.bottom * perUnitY)) + 1, static_cast<int>(std::ceil(y1)));
  if (left < 0 || top < 0 || right > image.width || bottom > image.height || left >= right || top >= bottom)
    return false;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (image.At(x, y)[3] != 255) return false;
  return true;
}

// A page's picture made ready for its texture: read, and resized to the target's scale. It touches nothing shared,
// so that several pages are made side by side.
struct PreparedPage {
  Image image;
  Vec2 filePixels;    // what the sprite rectangles refer to
  std::string error;  // why there is no image
};

PreparedPage PreparePage(const std::string& path, bool premultiplied, float factor) {
  std::optional<Image> file = ImageFile::Load(path);
  if (!file) return {{}, {}, SDL_GetError()};
  PreparedPage page{std::move(*file), {}, {}};
  Image& image = page.image;
  page.filePixels = {static_cast<float>(image.width), static_cast<float>(image.height)};
  int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(image.width) * factor)));
  int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(image.height) * factor)));
  if (width != image.width || height != image.height) {
    if (!premultiplied) ImageResampler::Premultiply(image);
    image = ImageResampler::Resize(image, width, height);
    premultiplied = true;
  }
  // SDL blends straight alpha on every renderer, the software one included.
  if (premultiplied) ImageResampler::Unpremultiply(image);
  return page;
}

// A page being made ready off the drawing: whichever thread claims it first makes it, and the drawing takes the result.
struct PageJob {
  std::string path;
  bool premultiplied = false;
  float scale = 1;
  std::atomic<bool> claimed = false;
  std::promise<PreparedPage> promise;
  std::future<PreparedPage> result = promise.get_future();

  void Run() {
    if (!claimed.exchange(true)) promise.set_value(PreparePage(path, premultiplied, scale));
  }
};

// A thread that works through a batch of jobs, with the others of its batch, and is then done.
struct PageWorker {
  std::shared_ptr<std::atomic<bool>> done = std::make_shared<std::atomic<bool>>(false);
  std::jthread thread;
};

SDL_Color ToSdl(Color c) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace

struct Renderer::Impl {
  SDL_Renderer* sdl = nullptr;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // the offscreen image, when there is no window
  bool accelerated = false;
  RendererOptions options;
  ViewMapping view;
  std::unique_ptr<TextEngine> text;
  std::vector<std::unique_ptr<Atlas>> atlases;
  std::map<std::string, int, std::less<>> atlasIds;
  std::set<std::string, std::less<>> reported;

  // The frame's drawing is held until it is sent (EndFrame, a capture, a glyph cache about to be emptied), so that
  // what an opaque fill drawn later hides wholly is left out: the room behind a full-screen panel costs no fill.
  // Each piece is one draw call's triangles, with the pixels it can touch cut to its clip.
  struct Piece {
    SDL_Texture* texture;
    int clip;  // into frameClips
    size_t firstIndex, indexCount;
    float left, top, right, bottom;
  };
  // Whole pixels that an opaque fill paints over completely, hiding the pieces before `piece`.
  struct Cover {
    size_t piece;
    int left, top, right, bottom;
  };
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<Piece> pieces;
  std::vector<Cover> covers;
  std::vector<PixelRect> frameClips;  // the clips the held pieces were drawn under
  std::vector<int> batch;             // the indices of one SDL call
  int sentClip = -1;                  // the clip SDL has, of frameClips
  std::vector<PixelRect> clips;
  bool clipEmpty = false;
  std::vector<float> alphas;
  float alpha = 1;
  uint64_t frame = 0;
  RenderStats stats;
  Mesh scratch;
  // A drawing can first be looked through for the pages it needs (LoadPagesFor): nothing is drawn, and each page is
  // noted with the last draw call that takes from it, and the last fill that hides the whole view before it.
  using PageKey = std::pair<Atlas*, int>;
  struct Wanted {
    PageKey page;
    int lastCall;
  };
  bool gathering = false;
  std::vector<Wanted> wanted;
  int cover = -1;
  // Draw calls of the frame so far; the drawing that follows a look-through skips pages not loaded yet for calls
  // before this one, which its cover hides.
  int drawCalls = 0;
  int coveredBefore = 0;
  std::map<PageKey, std::shared_ptr<PageJob>> pending;
  std::vector<PageWorker> workers;

  ~Impl() {
    text.reset();
    for (auto& atlas : atlases)
      for (Page& page : atlas->pages)
        if (page.texture) SDL_DestroyTexture(page.texture);
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
  }

  void ReportOnce(const std::string& key, const std::string& line) {
    if (reported.insert(key).second) WriteLog(LogLevel::Warning, line);
  }

  void SyncSize() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdl, &width, &height);
    if (static_cast<float>(width) == view.PixelSize().x && static_cast<float>(height) == view.PixelSize().y) return;
    view = ViewMapping(width, height);
    text->SetPixelsPerUnit(view.PixelsPerUnit());
    // Pages were resampled for the old scale.
    for (auto& atlas : atlases) {
      for (Page& page : atlas->pages) {
        if (page.texture) SDL_DestroyTexture(page.texture);
        page.texture = nullptr;
      }
    }
  }

  bool Hidden(const Piece& piece, size_t index) const {
    for (const Cover& cover : covers)
      if (cover.piece > index && piece.left >= static_cast<float>(cover.left) &&
          piece.right <= static_cast<float>(cover.right) && piece.top >= static_cast<float>(cover.top) &&
          piece.bottom <= static_cast<float>(cover.bottom))
        return true;
    return false;
  }

  // A large piece that a later cover hides in good part is sent on its own, clipped in turn to each of the bands
  // around that cover: the pixels it draws are exactly those it drew before, less those the cover paints over.
  bool SendAround(const Piece& piece, size_t index, SDL_Texture* pending) {
    constexpr int kSavedPixels = 65536;
    const PixelRect& area = frameClips[static_cast<size_t>(piece.clip)];
    const int left = std::max(area.x, static_cast<int>(std::floor(piece.left)));
    const int top = std::max(area.y, static_cast<int>(std::floor(piece.top)));
    const int right = std::min(area.x + area.width, static_cast<int>(std::ceil(piece.right)));
    const int bottom = std::min(area.y + area.height, static_cast<int>(std::ceil(piece.bottom)));
    const Cover* best = nullptr;
    int saved = kSavedPixels;
    for (const Cover& cover : covers) {
      if (cover.piece <= index) continue;
      const int overlap = std::max(0, std::min(right, cover.right) - std::max(left, cover.left)) *
                          std::max(0, std::min(bottom, cover.bottom) - std::max(top, cover.top));
      if (overlap > saved) best = &cover, saved = overlap;
    }
    if (!best) return false;
    SendBatch(pending);
    batch.assign(indices.begin() + static_cast<std::ptrdiff_t>(piece.firstIndex),
                 indices.begin() + static_cast<std::ptrdiff_t>(piece.firstIndex + piece.indexCount));
    const int innerTop = std::max(top, best->top), innerBottom = std::min(bottom, best->bottom);
    const SDL_Rect bands[4] = {
        {left, top, right - left, innerTop - top},
        {left, innerBottom, right - left, bottom - innerBottom},
        {left, innerTop, std::max(left, best->left) - left, innerBottom - innerTop},
        {std::min(right, best->right), innerTop, right - std::min(right, best->right), innerBottom - innerTop}};
    for (const SDL_Rect& band : bands) {
      if (band.w <= 0 || band.h <= 0) continue;
      SDL_RenderSetClipRect(sdl, &band);
      SDL_RenderGeometry(sdl, piece.texture, vertices.data(), static_cast<int>(vertices.size()), batch.data(),
                         static_cast<int>(batch.size()));
      ++stats.batches;
      stats.triangles += static_cast<int>(batch.size() / 3);
    }
    batch.clear();
    return true;
  }

  void SendBatch(SDL_Texture* texture) {
    if (batch.empty()) return;
    SDL_RenderGeometry(sdl, texture, vertices.data(), static_cast<int>(vertices.size()), batch.data(),
                       static_cast<int>(batch.size()));
    ++stats.batches;
    stats.triangles += static_cast<int>(batch.size() / 3);
    batch.clear();
  }

  // Sends the held pieces that nothing later hides, consecutive ones of one texture and clip as one call.
  void Flush() {
    if (pieces.empty()) return;
    SDL_Texture* texture = nullptr;
    int clip = sentClip;
    for (size_t i = 0; i < pieces.size(); ++i) {
      const Piece& piece = pieces[i];
      if (Hidden(piece, i)) continue;
      if (accelerated && SendAround(piece, i, texture)) {
        texture = nullptr;
        clip = -1;
        continue;
      }
      if (piece.texture != texture || piece.clip != clip) {
        SendBatch(texture);
        texture = piece.texture;
        if (piece.clip != clip) {
          clip = piece.clip;
          const PixelRect& area = frameClips[static_cast<size_t>(clip)];
          SDL_Rect rect{area.x, area.y, std::max(area.width, 0), std::max(area.height, 0)};
          SDL_RenderSetClipRect(sdl, &rect);
        }
      }
      batch.insert(batch.end(), indices.begin() + static_cast<std::ptrdiff_t>(piece.firstIndex),
                   indices.begin() + static_cast<std::ptrdiff_t>(piece.firstIndex + piece.indexCount));
    }
    SendBatch(texture);
    vertices.clear();
    indices.clear();
    pieces.clear();
    covers.clear();
    // The clip in force is the first of those to come.
    frameClips.assign(1, clips.back());
    sentClip = -1;
  }

  // The pixels a rectangle in the transform's units can touch, cut to the clip; empty when it falls wholly outside,
  // so that none of its pixels would be drawn: a row scrolled out of its list, a window slid off the screen. Its
  // triangles are then not sent at all.
  std::optional<Piece> Touches(const Transform2D& transform, const Rect& local, Vec2 nudge = {}) const {
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (Vec2 corner : {Vec2{local.x, local.y}, Vec2{local.Right(), local.y}, Vec2{local.x, local.Top()},
                        Vec2{local.Right(), local.Top()}}) {
      Vec2 p = view.ToPixels(transform.Apply(corner)) + nudge;
      left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y),
      bottom = std::max(bottom, p.y);
    }
    constexpr float kSlack = 2;  // pixels, for the snapping and the smoothed edges
    const PixelRect& clip = clips.back();
    Piece piece{nullptr,
                0,
                0,
                0,
                std::max(left - kSlack, static_cast<float>(clip.x)),
                std::max(top - kSlack, static_cast<float>(clip.y)),
                std::min(right + kSlack, static_cast<float>(clip.x + clip.width)),
                std::min(bottom + kSlack, static_cast<float>(clip.y + clip.height))};
    if (piece.left > piece.right || piece.top > piece.bottom) return std::nullopt;
    return piece;
  }
  bool Outside(const Transform2D& transform, const Rect& local, Vec2 nudge = {}) const {
    return !Touches(transform, local, nudge);
  }

  // An opaque fill, upright and unfaded, hides what was drawn before it inside its solid part: the whole pixels
  // within the rectangle less its rounded corners, kept a pixel clear of its smoothed edge.
  void NoteCover(const Transform2D& transform, const Rect& rect, float radius, Color color) {
    if (color.a < 1 || alpha < 1 || pieces.empty() || !transform.IsAxisAligned()) return;
    radius = std::clamp(radius, 0.f, std::min(rect.width, rect.height) / 2);
    AddCover(transform, {rect.x, rect.y + radius, rect.width, rect.height - 2 * radius}, 1);
    if (radius > 0) AddCover(transform, {rect.x + radius, rect.y, rect.width - 2 * radius, rect.height}, 1);
  }

  // The last piece covers the whole pixels of `solid` (in the transform's units) that lie `inset` pixels inside it.
  void AddCover(const Transform2D& transform, const Rect& solid, float inset) {
    const Vec2 a = view.ToPixels(transform.Apply({solid.x, solid.y}));
    const Vec2 b = view.ToPixels(transform.Apply({solid.Right(), solid.Top()}));
    const PixelRect& clip = clips.back();
    Cover cover{pieces.size() - 1, std::max(clip.x, static_cast<int>(std::ceil(std::min(a.x, b.x) + inset))),
                std::max(clip.y, static_cast<int>(std::ceil(std::min(a.y, b.y) + inset))),
                std::min(clip.x + clip.width, static_cast<int>(std::floor(std::max(a.x, b.x) - inset))),
                std::min(clip.y + clip.height, static_cast<int>(std::floor(std::max(a.y, b.y) - inset)))};
    if (cover.right - cover.left >= kCoverPixels && cover.bottom - cover.top >= kCoverPixels) covers.push_back(cover);
  }

  // An upright, unfaded, untinted sprite whose middle is opaque hides what lies under that middle. Where the middle
  // reaches the sprite's own edge, smoothing there reads texels beyond it: the cover keeps a texel's width clear.
  void NoteSpriteCover(const Transform2D& transform, const Atlas& atlas, const SpriteRef& sprite,
                       const SpriteDraw& draw) {
    const SpriteDef& def = *sprite.Def();
    const size_t index = static_cast<size_t>(&def - atlas.def.sprites.data());
    if (index >= atlas.solid.size() || !atlas.solid[index]) return;
    if (draw.color.a < 1 || alpha < 1 || pieces.empty() || !transform.IsAxisAligned() || draw.flipX || draw.flipY)
      return;
    std::optional<Rect> middle = SpriteMesh::Middle(def, draw);
    if (!middle) return;
    const bool bordered = draw.mode == SpriteMode::Sliced && def.slices.left > 0 && def.slices.right > 0 &&
                          def.slices.top > 0 && def.slices.bottom > 0;
    const float pixelsPerUnit =
        std::sqrt(std::abs(transform.a * transform.d - transform.b * transform.c)) * view.PixelsPerUnit();
    const Vec2 size = draw.size.x > 0 || draw.size.y > 0 ? draw.size : def.size;
    const float texels = static_cast<float>(std::min(def.width, def.height)) * PageScale();
    const float pixelsPerTexel = texels > 0 ? std::max(size.x, size.y) * pixelsPerUnit / texels : 1e9f;
    AddCover(transform, *middle, bordered ? 1 : pixelsPerTexel + 1);
  }
  // Smaller fills are not worth looking through for what they hide.
  static constexpr int kCoverPixels = 16;

  // Pages and glyphs that a drawing needs are made ready before it comes here, also when it is then left out as
  // outside the clip, so that what is loaded and kept does not depend on where things are scrolled.
  void Submit(SDL_Texture* texture, const Mesh& mesh, const Transform2D& transform, Vec2 nudge = {}) {
    if (clipEmpty || alpha <= 0 || mesh.indices.empty()) return;
    std::optional<Piece> piece = Touches(transform, mesh.Bounds(), nudge);
    if (!piece) return;
    piece->texture = texture;
    piece->clip = static_cast<int>(frameClips.size()) - 1;
    piece->firstIndex = indices.size();
    piece->indexCount = mesh.indices.size();
    pieces.push_back(*piece);
    int base = static_cast<int>(vertices.size());
    // The software rasteriser can leave a hairline between pieces that meet at a fraction of a pixel (the cells of
    // a nine-slice): upright pictures put their corners on whole pixels, so neighbours share their edges exactly.
    const bool snap = !accelerated && texture && transform.IsAxisAligned() && nudge == Vec2{};
    for (const MeshVertex& v : mesh.vertices) {
      Vec2 p = view.ToPixels(transform.Apply(v.position)) + nudge;
      if (snap) p = {std::round(p.x), std::round(p.y)};
      Color colour = v.color;
      colour.a *= alpha;
      vertices.push_back({{p.x, p.y}, ToSdl(colour), {v.uv.x, v.uv.y}});
    }
    size_t firstIndex = indices.size();
    for (int index : mesh.indices) indices.push_back(base + index);
    if (!accelerated && texture) SplitRectanglesForSoftware(firstIndex);
  }

  // SDL's software renderer draws a textured rectangle whose triangles meet along the top-right to bottom-left
  // diagonal one texel short, repeating a column. Each such rectangle is split along the other diagonal instead.
  void SplitRectanglesForSoftware(size_t firstIndex) {
    for (size_t i = firstIndex; i + 6 <= indices.size(); i += 6) {
      int* q = &indices[i];
      if (q[3] != q[0] || q[4] != q[2]) continue;
      const SDL_FPoint &a = vertices[q[0]].position, &b = vertices[q[1]].position, &c = vertices[q[2]].position,
                       &d = vertices[q[5]].position;
      bool rectangle = (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y) ||
                       (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x);
      if (!rectangle || (a.x - c.x) * (a.y - c.y) >= 0) continue;
      int corners[4] = {q[1], q[2], q[5], q[0]};
      q[0] = corners[0], q[1] = corners[1], q[2] = corners[2], q[3] = corners[0], q[4] = corners[2], q[5] = corners[3];
    }
  }

  void ApplyClip() {
    const PixelRect& top = clips.back();
    clipEmpty = top.width <= 0 || top.height <= 0;
    frameClips.push_back(top);
  }

  // The page's texture, loaded now when it is not yet (or taken from the thread that made it ready).
  SDL_Texture* PageTexture(Atlas& atlas, int index) {
    if (index < 0 || index >= static_cast<int>(atlas.pages.size())) return nullptr;
    Page& page = atlas.pages[static_cast<size_t>(index)];
    page.lastUsed = frame;
    if (page.texture || page.failed) return page.texture;
    const uint64_t start = SDL_GetPerformanceCounter();
    if (pending.contains({&atlas, index}))
      Finish({&atlas, index});
    else
      UploadPage(atlas, index, PreparePage(PagePath(atlas, index), atlas.def.premultiplied, PageScale()));
    stats.pageLoadMs += MillisecondsSince(start);
    return page.texture;
  }

  const std::string& PagePath(const Atlas& atlas, int index) const {
    return atlas.def.pages[static_cast<size_t>(index)];
  }
  float PageScale() const { return view.PixelsPerUnit() / options.bakedPixelsPerUnit; }
  static double MillisecondsSince(uint64_t start) {
    return double(SDL_GetPerformanceCounter() - start) * 1000.0 /
           double(std::max<uint64_t>(SDL_GetPerformanceFrequency(), 1));
  }

  void UploadPage(Atlas& atlas, int index, PreparedPage prepared) {
    Page& page = atlas.pages[static_cast<size_t>(index)];
    ++stats.pagesLoaded;
    const Image& image = prepared.image;
    if (prepared.error.empty()) {
      page.pixels = prepared.filePixels;
      atlas.solid.resize(atlas.def.sprites.size());
      for (size_t i = 0; i < atlas.def.sprites.size(); ++i)
        if (atlas.def.sprites[i].page == index) atlas.solid[i] = SolidMiddle(atlas.def.sprites[i], page.pixels, image);
      page.texture =
          SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
      if (page.texture) {
        SDL_UpdateTexture(page.texture, nullptr, image.rgba.data(), image.width * 4);
        SDL_SetTextureBlendMode(page.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(page.texture, SDL_ScaleModeLinear);
      } else {
        prepared.error = SDL_GetError();
      }
    }
    if (!page.texture) {
      page.failed = true;
      WriteLog(LogLevel::Error, fmt::format("Atlas {}: cannot load page \"{}\": {}", atlas.name, PagePath(atlas, index),
                                            prepared.error));
    }
  }

  // Jobs for the pages, started on up to `threads` new threads; pages already under way are left to their job.
  std::vector<std::shared_ptr<PageJob>> Start(const std::vector<PageKey>& pages, size_t threads) {
    std::vector<std::shared_ptr<PageJob>> jobs;
    for (const PageKey& key : pages) {
      if (pending.contains(key)) continue;
      auto job = std::make_shared<PageJob>();
      job->path = PagePath(*key.first, key.second);
      job->premultiplied = key.first->def.premultiplied;
      job->scale = PageScale();
      pending.emplace(key, job);
      jobs.push_back(std::move(job));
    }
    if (jobs.empty()) return jobs;
    ImageFile::ReadyForThreads();
    std::erase_if(workers, [](const PageWorker& worker) { return worker.done->load(); });
    try {
      for (size_t i = 0; i < std::min(threads, jobs.size()); ++i) {
        PageWorker& worker = workers.emplace_back();
        worker.thread = std::jthread([jobs, done = worker.done] {
          for (const auto& job : jobs) job->Run();
          done->store(true);
        });
      }
    } catch (const std::system_error&) {
      // No more threads to be had: the pages are made here when they are needed.
      if (!workers.empty() && !workers.back().thread.joinable()) workers.pop_back();
    }
    return jobs;
  }

  // Gives the page of a job its texture, making it here if no thread has started on it.
  void Finish(const PageKey& key) {
    auto found = pending.find(key);
    if (found == pending.end()) return;
    std::shared_ptr<PageJob> job = found->second;
    pending.erase(found);
    job->Run();
    PreparedPage prepared = job->result.get();
    // The window changed its scale meanwhile: the picture is made again for the new one.
    if (job->scale != PageScale()) prepared = PreparePage(job->path, job->premultiplied, PageScale());
    key.first->pages[static_cast<size_t>(key.second)].lastUsed = frame;
    UploadPage(*key.first, key.second, std::move(prepared));
  }

  // Pages made ready since the last frame get their textures now, a few a frame, so that nothing waits for them
  // later and no frame is held long by copying pictures.
  void FinishReady() {
    constexpr size_t kUploadsAFrame = 4;
    std::vector<PageKey> ready;
    for (const auto& [key, job] : pending)
      if (ready.size() < kUploadsAFrame && job->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        ready.push_back(key);
    for (const PageKey& key : ready) Finish(key);
    // With no thread left to make them (none could be had), the rest are made here, one a frame.
    std::erase_if(workers, [](const PageWorker& worker) { return worker.done->load(); });
    if (workers.empty() && !pending.empty()) Finish(pending.begin()->first);
  }

  // Is the fill an opaque one over the whole view, with nothing clipping it?
  bool CoversView(const Transform2D& transform, const Rect& rect, float radius, Color color) const {
    if (color.a < 1 || alpha < 1 || clipEmpty || !transform.IsAxisAligned()) return false;
    const PixelRect& all = view.Viewport();
    const PixelRect& clip = clips.back();
    if (clip.x > all.x || clip.y > all.y || clip.x + clip.width < all.x + all.width ||
        clip.y + clip.height < all.y + all.height)
      return false;
    // Inside its rounded corners.
    const Vec2 a = view.ToPixels(transform.Apply({rect.x + radius, rect.y + radius}));
    const Vec2 b = view.ToPixels(transform.Apply({rect.Right() - radius, rect.Top() - radius}));
    return std::min(a.x, b.x) <= static_cast<float>(all.x) && std::min(a.y, b.y) <= static_cast<float>(all.y) &&
           std::max(a.x, b.x) >= static_cast<float>(all.x + all.width) &&
           std::max(a.y, b.y) >= static_cast<float>(all.y + all.height);
  }

  void DropIdlePages() {
    for (auto& atlas : atlases) {
      for (Page& page : atlas->pages) {
        if (page.texture && frame - page.lastUsed > static_cast<uint64_t>(std::max(options.pageIdleFrames, 0))) {
          SDL_DestroyTexture(page.texture);
          page.texture = nullptr;
        }
      }
    }
  }
};

Renderer::Renderer(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {
  Impl& r = *_impl;
  SDL_SetRenderDrawBlendMode(r.sdl, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r.sdl, &info);
  r.accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  r.text = std::make_unique<TextEngine>(r.sdl, r.options.fonts);
  r.text->OnCacheFull([&r] { r.Flush(); });
  r.view = ViewMapping(0, 0);
  r.SyncSize();
  r.text->SetPixelsPerUnit(r.view.PixelsPerUnit());
}

Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window, const RendererOptions& options) {
  auto impl = std::make_unique<Impl>();
  impl->options = options;
  impl->window = window;
  Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  if (!options.software) impl->sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
  if (!impl->sdl) impl->sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vsync);
  if (!impl->sdl) {
    WriteLog(LogLevel::Error, fmt::format("Cannot draw into the window: {}", SDL_GetError()));
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

std::unique_ptr<Renderer> Renderer::Offscreen(int pixelWidth, int pixelHeight, const RendererOptions& options) {
  auto impl = std::make_unique<Impl>();
  impl->options = options;
  // The same pixel format as a window's surface, so that blending gives the same result.
  impl->surface =
      SDL_CreateRGBSurfaceWithFormat(0, std::max(pixelWidth, 1), std::max(pixelHeight, 1), 32, SDL_PIXELFORMAT_RGB888);
  if (impl->surface) impl->sdl = SDL_CreateSoftwareRenderer(impl->surface);
  if (!impl->sdl) {
    WriteLog(LogLevel::Error, fmt::format("Cannot make an offscreen image: {}", SDL_GetError()));
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

const ViewMapping& Renderer::View() const { return _impl->view; }
bool Renderer::Accelerated() const { return _impl->accelerated; }
TextEngine& Renderer::Text() { return *_impl->text; }
const RenderStats& Renderer::Stats() const { return _impl->stats; }

bool Renderer::HasAtlas(std::string_view name) const {
  return _impl->atlasIds.find(std::string(name)) != _impl->atlasIds.end();
}

int Renderer::AddAtlas(std::string name, AtlasDef def) {
  Impl& r = *_impl;
  if (auto found = r.atlasIds.find(name); found != r.atlasIds.end()) {
    WriteLog(LogLevel::Error, fmt::format("Atlas {} is already there; the second one is ignored", name));
    return found->second;
  }
  auto atlas = std::make_unique<Atlas>();
  atlas->name = name;
  atlas->def = std::move(def);
  atlas->pages.resize(atlas->def.pages.size());
  for (size_t i = 0; i < atlas->def.sprites.size(); ++i) atlas->byName.emplace(atlas->def.sprites[i].name, i);
  int id = static_cast<int>(r.atlases.size());
  r.atlases.push_back(std::move(atlas));
  r.atlasIds.emplace(std::move(name), id);
  return id;
}

SpriteRef Renderer::FindSprite(std::string_view atlasName, std::string_view name) {
  Impl& r = *_impl;
  auto id = r.atlasIds.find(atlasName);
  if (id == r.atlasIds.end()) {
    r.ReportOnce(fmt::format("{}\n", atlasName), fmt::format("No atlas {} (looking for sprite {})", atlasName, name));
    return {};
  }
  const Atlas& atlas = *r.atlases[static_cast<size_t>(id->second)];
  auto found = atlas.byName.find(std::string(name));
  if (found == atlas.byName.end()) {
    r.ReportOnce(fmt::format("{}\n{}", atlasName, name), fmt::format("No sprite {} in atlas {}", name, atlasName));
    return {};
  }
  return {id->second, &atlas.def.sprites[found->second]};
}

std::vector<SpriteRef> Renderer::Sprites(std::string_view atlasName) const {
  std::vector<SpriteRef> sprites;
  auto id = _impl->atlasIds.find(atlasName);
  if (id == _impl->atlasIds.end()) return sprites;
  for (const SpriteDef& def : _impl->atlases[static_cast<size_t>(id->second)]->def.sprites)
    sprites.emplace_back(id->second, &def);
  return sprites;
}

void Renderer::LoadPagesFor(const std::function<void()>& draw) {
  Impl& r = *_impl;
  if (r.gathering) return;
  r.Flush();
  r.FinishReady();
  const int firstCall = r.drawCalls;
  r.gathering = true;
  r.cover = -1;
  r.wanted.clear();
  draw();
  r.gathering = false;
  // What the drawing shows is loaded now, side by side; what its cover hides is made ready on other threads for the
  // frames to come.
  std::vector<Impl::PageKey> now, later;
  for (const Impl::Wanted& wanted : r.wanted) (wanted.lastCall > r.cover ? now : later).push_back(wanted.page);
  const size_t threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  r.Start(later, threads - 1);
  if (!now.empty()) {
    const uint64_t start = SDL_GetPerformanceCounter();
    for (const auto& job : r.Start(now, threads - 1)) job->Run();
    for (const Impl::PageKey& key : now) r.Finish(key);
    r.stats.pageLoadMs += Impl::MillisecondsSince(start);
  }
  r.drawCalls = firstCall;
  r.coveredBefore = std::max(r.cover, 0);
}

bool Renderer::PagesPending() const { return !_impl->pending.empty(); }

int Renderer::LoadedPages() const {
  int count = 0;
  for (const auto& atlas : _impl->atlases)
    for (const Page& page : atlas->pages) count += page.texture != nullptr;
  return count;
}

void Renderer::BeginFrame(Color clear) {
  Impl& r = *_impl;
  r.drawCalls = 0;
  r.coveredBefore = 0;
  r.SyncSize();
  r.stats = {};
  r.alphas.clear();
  r.alpha = 1;
  r.clips.assign(1, r.view.Viewport());
  r.pieces.clear();
  r.covers.clear();
  r.vertices.clear();
  r.indices.clear();
  r.frameClips.clear();
  r.sentClip = -1;
  SDL_RenderSetClipRect(r.sdl, nullptr);
  SDL_SetRenderDrawColor(r.sdl, 0, 0, 0, 255);
  SDL_RenderClear(r.sdl);
  SDL_Color fill = ToSdl(clear);
  SDL_SetRenderDrawColor(r.sdl, fill.r, fill.g, fill.b, 255);
  const PixelRect& view = r.view.Viewport();
  SDL_Rect area{view.x, view.y, view.width, view.height};
  SDL_RenderFillRect(r.sdl, &area);
  r.ApplyClip();
}

void Renderer::EndFrame() {
  Impl& r = *_impl;
  r.Flush();
  r.drawCalls = 0;
  r.coveredBefore = 0;
  r.DropIdlePages();
  ++r.frame;
  if (r.window) SDL_RenderPresent(r.sdl);
}

void Renderer::SetVSync(bool on) {
#if SDL_VERSION_ATLEAST(2, 0, 18)
  if (_impl->window) SDL_RenderSetVSync(_impl->sdl, on ? 1 : 0);
#else
  (void)on;
#endif
}

void Renderer::DrawSprite(const Transform2D& transform, const SpriteRef& sprite, const SpriteDraw& draw) {
  Impl& r = *_impl;
  if (!sprite || sprite.Atlas() < 0 || sprite.Atlas() >= static_cast<int>(r.atlases.size())) return;
  Atlas& atlas = *r.atlases[static_cast<size_t>(sprite.Atlas())];
  const int call = r.drawCalls++;
  const int index = sprite.Def()->page;
  if (index < 0 || index >= static_cast<int>(atlas.pages.size())) return;
  const Page& page = atlas.pages[static_cast<size_t>(index)];
  if (r.gathering) {
    if (page.texture || page.failed) return;
    const Impl::PageKey key{&atlas, index};
    auto found = std::find_if(r.wanted.begin(), r.wanted.end(), [&](const Impl::Wanted& w) { return w.page == key; });
    if (found == r.wanted.end())
      r.wanted.push_back({key, call});
    else
      found->lastCall = call;
    return;
  }
  // Hidden under the cover the look-through found: not worth waiting for.
  if (call < r.coveredBefore && !page.texture) return;
  SDL_Texture* texture = r.PageTexture(atlas, index);
  if (!texture) return;
  r.scratch.Clear();
  SpriteMesh::Build(*sprite.Def(), atlas.pages[static_cast<size_t>(sprite.Def()->page)].pixels, draw, r.scratch);
  const size_t before = r.pieces.size();
  r.Submit(texture, r.scratch, transform);
  if (r.pieces.size() > before) r.NoteSpriteCover(transform, atlas, sprite, draw);
}

void Renderer::FillRect(const Transform2D& transform, const Rect& rect, Color color) {
  FillRoundedRect(transform, rect, 0, color);
}

void Renderer::FillRoundedRect(const Transform2D& transform, const Rect& rect, float radius, Color color) {
  FillRoundedRing(transform, rect, radius, 0, color);
}

void Renderer::FillRoundedRing(const Transform2D& transform, const Rect& rect, float radius, float width, Color color) {
  Impl& r = *_impl;
  const int call = r.drawCalls++;
  if (r.gathering) {
    // A band has a hole: only a whole shape can hide the view.
    if (width <= 0 && r.CoversView(transform, rect, radius, color)) r.cover = call;
    return;
  }
  float pixelsPerUnit =
      std::sqrt(std::abs(transform.a * transform.d - transform.b * transform.c)) * r.view.PixelsPerUnit();
  if (pixelsPerUnit <= 0) return;
  // The shape's smoothed edge reaches a pixel beyond the rectangle.
  const float fringe = 1 / pixelsPerUnit;
  if (r.clipEmpty ||
      r.Outside(transform, {rect.x - fringe, rect.y - fringe, rect.width + 2 * fringe, rect.height + 2 * fringe}))
    return;
  int segments = std::clamp(static_cast<int>(std::lround(radius * pixelsPerUnit / 3)) + 2, 2, 16);
  r.scratch.Clear();
  if (width > 0)
    ShapeMesh::RoundedRing(rect, radius, width, 1 / pixelsPerUnit, segments, color, r.scratch);
  else
    ShapeMesh::RoundedRect(rect, radius, 1 / pixelsPerUnit, segments, color, r.scratch);
  const size_t before = r.pieces.size();
  r.Submit(nullptr, r.scratch, transform);
  if (width <= 0 && r.pieces.size() > before) r.NoteCover(transform, rect, radius, color);
}

void Renderer::DrawText(const Transform2D& transform, const TextLayout& layout, Color tint) {
  Impl& r = *_impl;
  ++r.drawCalls;
  if (layout.quads.empty() || r.clipEmpty || r.gathering) return;
  // An unscaled label is moved by less than a pixel so that its glyphs meet the pixel grid.
  Vec2 nudge;
  if (transform.IsTranslation() && std::abs(layout.pixelsPerUnit - r.view.PixelsPerUnit()) < 1e-4f) {
    Vec2 corner = r.view.ToPixels(transform.Apply({-layout.box.x / 2, layout.box.y / 2}));
    nudge = {std::round(corner.x) - corner.x, std::round(corner.y) - corner.y};
  }
  // Filling the cache can empty it midway; the glyphs are then looked up again in the fresh cache.
  for (int attempt = 0; attempt < 2; ++attempt) {
    int resets = r.text->CacheResets();
    r.scratch.Clear();
    for (const GlyphQuad& quad : layout.quads) {
      if (const GlyphSlot* slot = r.text->Glyph(quad.glyph))
        r.scratch.AddQuad(quad.rect, {slot->u, slot->v, slot->width, slot->height}, quad.color * tint);
    }
    if (resets == r.text->CacheResets()) break;
  }
  r.Submit(r.text->CacheTexture(), r.scratch, transform, nudge);
}

void Renderer::PushClip(const Transform2D& transform, const Rect& rect) {
  Impl& r = *_impl;
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
  for (Vec2 corner :
       {Vec2{rect.x, rect.y}, Vec2{rect.Right(), rect.y}, Vec2{rect.x, rect.Top()}, Vec2{rect.Right(), rect.Top()}}) {
    Vec2 p = r.view.ToPixels(transform.Apply(corner));
    left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  const PixelRect& outer = r.clips.back();
  int x0 = std::max(outer.x, static_cast<int>(std::lround(left)));
  int y0 = std::max(outer.y, static_cast<int>(std::lround(top)));
  int x1 = std::min(outer.x + outer.width, static_cast<int>(std::lround(right)));
  int y1 = std::min(outer.y + outer.height, static_cast<int>(std::lround(bottom)));
  r.clips.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
  r.ApplyClip();
}

void Renderer::PopClip() {
  Impl& r = *_impl;
  if (r.clips.size() <= 1) return;
  r.clips.pop_back();
  r.ApplyClip();
}

void Renderer::PushAlpha(float alpha) {
  Impl& r = *_impl;
  r.alphas.push_back(r.alpha);
  r.alpha *= std::clamp(alpha, 0.f, 1.f);
}

void Renderer::PopAlpha() {
  Impl& r = *_impl;
  if (r.alphas.empty()) return;
  r.alpha = r.alphas.back();
  r.alphas.pop_back();
}

Image Renderer::Capture() {
  Impl& r = *_impl;
  r.Flush();
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(r.sdl, &width, &height);
  Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  if (SDL_RenderReadPixels(r.sdl, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width * 4) != 0) {
    WriteLog(LogLevel::Error, fmt::format("Cannot read the frame: {}", SDL_GetError()));
    return {};
  }
  // A window's surface may carry no alpha; what is shown is opaque.
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

bool Renderer::SavePng(const std::string& path) { return ImageFile::SavePng(Capture(), path); }

}  // namespace gh
