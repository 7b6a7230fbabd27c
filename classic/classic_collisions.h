#pragma once

#include "classic/classic_state.h"

namespace classic {

// A contact the classic bird began, by what it met: a ring edge crashes the
// bird and ends the run inside the contact event; gates pay 10 ms after
// their contact and fruit 1 ms after, into the bonus; the ground kicks the
// bird up.
void dispatchContact(ClassicState& state, const engine::ObjectPtr& other, int die);

}  // namespace classic
