// The root of every screen's view: it holds only the layout group the screen is laid out for, so that code
// which needs nothing else of a view (the layouts' group spreading) can stay apart from ZorView.
#pragma once

#include "platform/engine/Component.h"
#include "ui/ZorLayoutGroup.h"

namespace zorbalo {

class ZorViewBase : public platform::Component {
public:
    using ViewLayoutGroupType = ZorLayoutGroup::ViewLayoutGroup;

    ViewLayoutGroupType ViewLayoutGroup() const { return viewLayoutGroup; }
    // Stored only when the view's own object carries a ZorLayoutGroup: a screen that does not adapt to the
    // orientation keeps Undefined, so its group never "changes".
    void ViewLayoutGroup(ViewLayoutGroupType value);

protected:
    ViewLayoutGroupType viewLayoutGroup = ViewLayoutGroupType::Undefined;
};

} // namespace zorbalo
