/*
 * Copies the panel's depth to the particle widget at set-up and again at each showing, not in
 * between.
 */
#include "presentation/background/set_particle_sorting.h"

#include "engine/scene/node.h"
#include "engine/ui/panel.h"
#include "engine/ui/particle_widget.h"

namespace gh {

void SetParticleSorting::Apply() {
  if (!PanelSort) return;
  if (ParticleWidget* particles = node().Get<ParticleWidget>()) particles->SetDepth(PanelSort->depth());
}

}  // namespace gh
