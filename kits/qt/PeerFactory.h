// SPDX-License-Identifier: MIT
// Creating a view's peer, the widget that mirrors it. GUI thread, window locked.
#ifndef KIT_PEER_FACTORY_H
#define KIT_PEER_FACTORY_H

#include <QWidget>

#include <memory>

#include "ViewCore.h"
#include "WindowCore.h"

namespace kit {

ViewPeer* CreatePeer(QWidget& parent, std::shared_ptr<WindowCore> window,
	std::shared_ptr<ViewCore> view);

}  // namespace kit

#endif  // KIT_PEER_FACTORY_H
