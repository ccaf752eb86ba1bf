// SPDX-License-Identifier: MIT
#include "PeerFactory.h"

#include "ColumnListWidget.h"
#include "MenuBarWidget.h"
#include "ViewWidgets.h"

namespace kit {

// Makes the widget that mirrors a view, its class chosen by the view's kind, as a child of the
// given parent. The window and the view both move into the link that the new peer receives.
ViewPeer* CreatePeer(QWidget& parent, std::shared_ptr<WindowCore> window,
	std::shared_ptr<ViewCore> view)
{
	// Read before the move below, which leaves view empty.
	const ViewKind kind = view->kind;
	MirrorLink link(std::move(window), std::move(view));
	switch (kind) {
		case ViewKind::Plain:
			return new PlainViewWidget(&parent, std::move(link));
		case ViewKind::Button:
			return new ButtonWidget(&parent, std::move(link));
		case ViewKind::RadioButton:
			return new RadioWidget(&parent, std::move(link));
		case ViewKind::TextControl:
			return new TextControlWidget(&parent, std::move(link));
		case ViewKind::TextField: {
			auto* field = new FieldEdit(&parent, std::move(link));
			// Focus given to the parent goes on to the field inside it.
			parent.setFocusProxy(field);
			return field;
		}
		case ViewKind::TextArea:
			return new TextAreaWidget(&parent, std::move(link));
		case ViewKind::StringView:
			return new StringViewWidget(&parent, std::move(link));
		case ViewKind::MenuBar:
			return new MenuBarWidget(&parent, std::move(link));
		case ViewKind::ColumnListView:
			return new ColumnListWidget(&parent, std::move(link));
	}
	// Reached only when the kind matches no case above.
	return nullptr;
}

}  // namespace kit
