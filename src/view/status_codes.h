// The statuses of a unit as short codes: the unit panel's "[毒][凍2]…" and
// the creature list's "状態:毒凍…", each broken into lines by a width count
// so that no code is cut at the edge, and the hint line of every status.
#pragma once

#include <QString>

namespace sorvane {

struct Tkst;

// "[毒][凍2]…" with line breaks ("\n") where the unit panel's width runs out.
QString statusCodes(const Tkst& unit);
// "状態:毒凍…" with line breaks where a list slot's width runs out.
QString listStatusCodes(const Tkst& unit);
// The code of the unit's first ailment, for the mark on its token; "" without one.
QString firstAilmentCode(const Tkst& unit);
// One hint line per status the unit has.
QString statusHints(const Tkst& unit);

}  // namespace sorvane
