// Reading `tmux capture-pane -p -e` output back into cells: UTF-8 glyphs with the SGR
// colours and attributes tmux puts between them (its attribute state runs on from
// one row to the next).
#pragma once

#include <string_view>
#include <vector>

#include "support/tmux_session.h"

namespace vorlay::e2e {

// Rows of cells; a row holds only the cells tmux printed (trailing blanks are cut).
std::vector<std::vector<TermCell>> ParseCapture(std::string_view capture);

}  // namespace vorlay::e2e
