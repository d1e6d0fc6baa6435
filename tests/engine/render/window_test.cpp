#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/text/text_engine.h"
#include "render_fixture.h"

namespace gh::testing {
namespace {

// With no display, SDL's dummy video driver still gives a window with a software surface: enough to check that a
// window and an offscreen image of the same size show the same frame.
TEST_F(RenderTest, AWindowShowsWhatTheOffscreenImageShows) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 540, 960, 0);
  ASSERT_TRUE(window) << SDL_GetError();
  {
    auto shown = Renderer::ForWindow(window, {.vsync = false, .bakedPixelsPerUnit = 1});
    ASSERT_TRUE(shown);
    shown->AddAtlas("test", Atlas());
    auto draw = [](Renderer& r) {
      r.BeginFrame(Color::Hex(0x3d7f7fff));
      r.FillRoundedRect({}, {-100, -50, 200, 100}, 20, Color::Hex(0x4cbb5cff));
      r.DrawSprite(Transform2D::Make({0, 0}, {3, 3}, 15), r.FindSprite("test", "Quad"));
      r.DrawText({}, r.Text().Layout("26.9 Kb", {.size = 30, .outlineWidth = 2}));
    };
    draw(*shown);
    Image fromWindow = shown->Capture();
    shown->EndFrame();
    draw(*renderer);
    Image offscreen = renderer->Capture();
    EXPECT_EQ(fromWindow.width, offscreen.width);
    EXPECT_EQ(fromWindow.rgba, offscreen.rgba);
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace gh::testing
