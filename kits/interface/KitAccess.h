// SPDX-License-Identifier: MIT
// How the kit's own code, here and on the Qt side, reaches the cores behind the public classes:
// the Interface Kit's, and through AppAccess the Application Kit's.
#ifndef KIT_ACCESS_H
#define KIT_ACCESS_H

#include <TextView.h>
#include <View.h>
#include <Window.h>

#include "AppAccess.h"
#include "ViewCore.h"
#include "WindowCore.h"

namespace kit {

struct Access : AppAccess {
	using AppAccess::Core;
	static const std::shared_ptr<WindowCore>& Core(const BWindow& window) { return window.fCore; }
	static const std::shared_ptr<ViewCore>& Core(const BView& view) { return view.fCore; }

	template<class Core>
	static Core& CoreAs(const BView& view)
	{
		return static_cast<Core&>(*view.fCore);
	}

	static const std::vector<BView*>& Children(const BView& view) { return view.fChildren; }
	static const std::vector<BView*>& Children(const BWindow& window) { return window.fChildren; }

	static void TextChanged(BTextView& textView) { textView.TextChanged(); }
};

}  // namespace kit

#endif  // KIT_ACCESS_H
