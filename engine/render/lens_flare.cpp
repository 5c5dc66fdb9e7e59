/*
 * Enters a flare in its world's list on enable, removes it on disable.
 */
#include "engine/render/lens_flare.h"

namespace engine {

void LensFlare::OnEnable() { EnabledList<LensFlare>::Of(gameObject()->world()).Add(this); }
void LensFlare::OnDisable() { EnabledList<LensFlare>::Of(gameObject()->world()).Remove(this); }

}  // namespace engine
