// The layout group of a view, kept only by views whose screen carries a group.
#include "ui/ZorViewBase.h"

#include "platform/engine/GameObject.h"

namespace zorbalo {

void ZorViewBase::ViewLayoutGroup(ViewLayoutGroupType value) {
    if (gameObject() && gameObject()->GetComponent<ZorLayoutGroup>()) viewLayoutGroup = value;
}

} // namespace zorbalo
