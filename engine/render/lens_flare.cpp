#include "engine/render/lens_flare.h"

namespace engine {

EnabledList<LensFlare>& LensFlare::Enabled() {
  static EnabledList<LensFlare> list;
  return list;
}

void LensFlare::OnEnable() { Enabled().Add(this); }
void LensFlare::OnDisable() { Enabled().Remove(this); }

}  // namespace engine
