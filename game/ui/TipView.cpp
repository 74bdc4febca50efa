#include "game/ui/TipView.h"

namespace flankfist {

void TipView::OnLoad(ViewCallback /*callback*/) { UIView::OnLoad(nullptr); }

}  // namespace flankfist
