// Creating a view's widget and bringing it up to the view's core. GUI thread, window locked.
#ifndef KIT_VIEW_SYNC_H
#define KIT_VIEW_SYNC_H

#include <QWidget>

#include <memory>

#include "ViewCore.h"
#include "WindowCore.h"

namespace kit {

QWidget* CreateViewWidget(QWidget& parent, std::shared_ptr<WindowCore> window,
	std::shared_ptr<ViewCore> view);
void SyncViewWidget(ViewCore& view);

}  // namespace kit

#endif  // KIT_VIEW_SYNC_H
