// Key scripts for driving tools through the scripted console, written as text: plain
// characters stand for themselves, and braces name an extended key or Enter and Esc,
// with an optional repeat count: "{F10}{R3}{D}M{R2}{Enter}".
#pragma once

#include <string_view>

#include "support/editor_rig.h"

namespace vorlay::test {

// Names: L R U D Home End PgUp PgDn CtrlR F1 F2 F3 F9 F10 AltB Enter Esc.
void FeedKeyScript(EditorRig& rig, std::string_view script);

}  // namespace vorlay::test
