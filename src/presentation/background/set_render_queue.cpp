#include "presentation/background/set_render_queue.h"

#include "engine/scene/node.h"
#include "engine/ui/particle_widget.h"
#include "engine/ui/widget.h"

namespace gh {

void SetRenderQueue::Reset() {
  if (!node().Get<Widget>()) return;
  // The previous copy goes as the new one takes its place.
  auto copy = std::make_unique<RenderMaterial>(mMat ? *mMat : RenderMaterial{});
  copy->renderQueue = renderQueue;
  mMat = std::move(copy);
}

}  // namespace gh
